#include "print/handicap_pages.h"

#include "handicap/engine.h"
#include "handicap/matchups.h"
#include "scores/scores.h"

namespace o97 {

const QString kSpreadNote = QStringLiteral("Results do not include 'pushes,' or games 'off the board'.");
const QString kPicksNote =
    QStringLiteral("'best' = a strong pick, 'good' = an average pick, 'close' = too close to call.");

double page_unit(const QString& letter) { return text_width_twips(letter, PageFont{}); }

namespace {

// The page's grid: 12-point Times New Roman, u, x0 = (page width - table width) / 2, the
// column starts x0 + offsets[i] u and the rules' end x0 + rule_end u.
struct Columns {
    double u = 0, x0 = 0;
    std::vector<double> starts;
};

Columns set_columns(PageWriter& w, const QString& letter, double table_units, double table_extra,
                    double rule_units, const std::vector<double>& offsets) {
    Columns c;
    w.set_font(PageFont{});
    c.u = w.char_unit(letter);
    c.x0 = w.set_table_width(table_units * c.u + table_extra);
    w.set_rule_end(c.x0 + rule_units * c.u);
    for (double o : offsets) c.starts.push_back(c.x0 + o * c.u);
    return c;
}

// The header style, the headings at the column starts, a rule and 100 twips down.
void headings(PageWriter& w, const Columns& c, const std::vector<QString>& texts) {
    w.set_header_style();
    w.print_cells(c.starts, texts);
    w.rule();
    w.move_down(100);
}

// The top of a table page: (a blank line,) the title block, a blank line, the columns,
// the headings and the body style.
Columns table_top(PageWriter& w, bool blank_before, const QString& title, const QString& letter, double table_units,
                  double table_extra, double rule_units, const std::vector<double>& offsets,
                  const std::vector<QString>& heads) {
    if (blank_before) w.empty_line();
    w.print_program_name(title);
    w.empty_line();
    const Columns c = set_columns(w, letter, table_units, table_extra, rule_units, offsets);
    headings(w, c, heads);
    w.set_body_style();
    return c;
}

const std::vector<std::vector<QString>>& rows_of(const ScreenView& v, const QString& grid) {
    static const std::vector<std::vector<QString>> none;
    const ViewGrid* g = v.grid(grid);
    return g ? g->rows : none;
}

// Columns cols of a row (missing cells print nothing).
std::vector<QString> cells(const std::vector<QString>& row, const std::vector<int>& cols) {
    std::vector<QString> r;
    for (int c : cols) r.push_back(c < int(row.size()) ? row[c] : QString());
    return r;
}

// The rows of grids, each after 100 twips down and followed by a rule.
void ruled_rows(PageWriter& w, const Columns& c, const ScreenView& v, const std::vector<QString>& grids,
                const std::vector<int>& cols, int rows_each) {
    for (const QString& g : grids) {
        const auto& rows = rows_of(v, g);
        for (int r = 0; r < rows_each && r < int(rows.size()); ++r) {
            w.row_step();
            w.print_cells(c.starts, cells(rows[r], cols));
            w.rule();
        }
    }
}

}  // namespace

bool print_spread(Season&, Platform&, const ScreenView& v, PageWriter& w) {
    const Columns c = table_top(w, false, QStringLiteral("Teams vs. Spread"), QStringLiteral("A"), 34, 0, 34,
                                {0, 14, 19, 24, 29},
                                {QStringLiteral("Team"), QStringLiteral("All"), QStringLiteral("+500"),
                                 QStringLiteral("-500"), QStringLiteral("Last 4")});
    ruled_rows(w, c, v, {QStringLiteral("spread_grid1"), QStringLiteral("spread_grid2")}, {0, 1, 2, 3, 4}, 15);
    w.set_header_style();
    w.set_font_size(10);
    w.empty_line();
    w.print_centred(kSpreadNote);
    return w.end_page();
}

bool print_standings(Season&, Platform&, const ScreenView& v, PageWriter& w) {
    w.empty_line();
    w.print_program_name(QStringLiteral("NFL Standings"));
    w.empty_line();
    w.empty_line();
    const Columns c = set_columns(w, QStringLiteral("A"), 52, 0, 52, {0, 14, 17, 20, 29, 43, 46, 49});
    w.print_at(c.x0 + 10 * c.u, QStringLiteral("NFC"));
    w.print_at(c.x0 + 39 * c.u, QStringLiteral("AFC"));
    w.end_line();
    w.set_line_width(3);
    w.rule();
    const struct {
        const char* name;
        const char* nfc;
        const char* afc;
    } divisions[] = {{"EAST", "nfcegrd", "afcegrd"}, {"CENTRAL", "nfccgrd", "afccgrd"}, {"WEST", "nfcwgrd", "afcwgrd"}};
    for (const auto& d : divisions) {
        w.empty_line();
        w.print_centred(QString::fromLatin1(d.name));
        w.set_body_style();
        w.rule();
        w.end_line();
        const auto& nfc = rows_of(v, QString::fromLatin1(d.nfc));
        const auto& afc = rows_of(v, QString::fromLatin1(d.afc));
        for (int r = 0; r < 5; ++r) {
            std::vector<QString> line =
                r < int(nfc.size()) ? cells(nfc[r], {0, 1, 2, 3}) : std::vector<QString>(4);
            const std::vector<QString> right =
                r < int(afc.size()) ? cells(afc[r], {0, 1, 2, 3}) : std::vector<QString>(4);
            line.insert(line.end(), right.begin(), right.end());
            w.print_cells(c.starts, line);
        }
    }
    return w.end_page();
}

QString score_result(const Rgb& back) {
    if (back == kUpsetRed) return QStringLiteral("Upset");
    if (back == kCoverGreen) return QStringLiteral("Covered");
    return QString();
}

bool print_scores(Season& s, Platform&, const ScreenView& v, PageWriter& w) {
    count_byes(s);
    const Columns c = table_top(w, true, QStringLiteral("NFL Scores"), QStringLiteral("W"), 28, 0, 28, {0, 14, 17, 20},
                                {QStringLiteral("Team"), QStringLiteral("Line"), QStringLiteral("Pts"),
                                 QStringLiteral("Result")});
    const ViewGrid* g = v.grid(kScoreGrid);
    const int rows = g ? int(g->rows.size()) : 0;
    auto line = [&](int i) {
        const auto& row = g->rows[i];
        const auto back = g->cell_back.find({i, kNameCol});
        std::vector<QString> out = cells(row, {kNameCol, kLineCol, kScoreCol});
        out.push_back(back == g->cell_back.end() ? QString() : score_result(back->second));
        w.print_cells(c.starts, out);
    };
    for (int i = 0; i + 1 < rows; i += 2) {
        w.row_step();
        line(i);
        line(i + 1);
        w.move_down(100);
        w.rule();
    }
    return w.end_page();
}

bool print_ranks(Season&, Platform&, const ScreenView& v, PageWriter& w) {
    const Columns c = table_top(w, true, QStringLiteral("NFL 97 Power Rankings"), QStringLiteral("A"), 22, 12, 22,
                                {0, 3, 17}, {QStringLiteral("Rnk"), QStringLiteral("Team"), QStringLiteral("Index")});
    ruled_rows(w, c, v, {QStringLiteral("rank1grd"), QStringLiteral("rank2grd")}, {0, 1, 2}, 15);
    return w.end_page();
}

bool print_matchups(Season& s, Platform&, const ScreenView& v, PageWriter& w) {
    count_byes(s);
    const Columns c =
        table_top(w, true, QStringLiteral("NFL Matchups"), QStringLiteral("A"), 62, 0, 66,
                  {0, 14, 17, 20, 25, 29, 34, 38, 43, 47, 50, 54, 58, 62},
                  {QStringLiteral("Team"), QStringLiteral("odds"), QStringLiteral("rnk"), QStringLiteral("field"),
                   QStringLiteral("+500"), QStringLiteral("mar"), QStringLiteral("-500"), QStringLiteral("mar"),
                   QStringLiteral("last4"), QStringLiteral("last"), QStringLiteral("grass"), QStringLiteral("turf"),
                   QStringLiteral("home"), QStringLiteral("road")});
    const int games = 15 - s.bye_count / 2;
    for (int g = 0; g < games; ++g) {
        const auto& rows = rows_of(v, matchup_grid_name(g));
        if (rows.size() < 2) continue;  // a game the screen did not show
        for (int r = 0; r < 2; ++r) w.print_cells(c.starts, rows[r]);
        w.rule();
        w.move_down(100);
    }
    return w.end_page();
}

bool print_office_picks(Season&, Platform&, const ScreenView& v, PageWriter& w) {
    const Columns c =
        table_top(w, true, QStringLiteral("NFL Office Pool Picks"), QStringLiteral("A"), 29, 12, 29, {0, 12, 17},
                  {QStringLiteral("Favorite"), QStringLiteral("Pick"), QStringLiteral("Underdog")});
    const auto& rows = rows_of(v, QStringLiteral("picks_grid"));
    ruled_rows(w, c, v, {QStringLiteral("picks_grid")}, {1, 2, 4}, int(rows.size()));
    w.empty_line();
    w.set_font({QStringLiteral("Times New Roman"), 10, false, true});
    w.print_centred(kPicksNote);
    return w.end_page();
}

}  // namespace o97
