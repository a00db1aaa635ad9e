#include "print/pool_pages.h"

#include "pool/season_screen.h"

#include <cmath>

namespace o97 {

namespace {

// left_edge of a table of table_width twips, centred and rounded to whole twips.
double centre_table(PageWriter& w, double table_width) {
    const double edge = std::nearbyint((w.page_width() - table_width) / 2);
    w.set_left_edge(edge);
    return edge;
}

std::vector<double> columns(double left, double unit, std::initializer_list<int> units) {
    std::vector<double> x;
    for (int n : units) x.push_back(left + n * unit);
    return x;
}

// The rows of a result table (the week and season pages): grid rows 0 to last, the
// header in the header style, the entries in the body style, each after a row step and
// over a rule, the page broken after rows 30, 60 and 90 and wherever the next row would
// reach the footer, under running_title.
void print_table_rows(PageWriter& w, const std::vector<std::vector<QString>>& rows, int last,
                      const std::vector<double>& x, const QString& running_title) {
    for (int r = 0; r <= last; ++r) {
        w.row_step();
        w.set_x(w.left_edge());
        if (r == 1) w.set_body_style();
        w.print_cells(x, r < static_cast<int>(rows.size()) ? rows[r] : std::vector<QString>());
        w.page_break(r, running_title, r < last);
        w.rule();
    }
}

ScreenRedraw& screen_redraw() {
    static ScreenRedraw r;
    return r;
}

}  // namespace

void set_screen_redraw(ScreenRedraw redraw) { screen_redraw() = std::move(redraw); }

QString shortened_range(const QString& text) {
    if (!text.startsWith(QLatin1String("more than "))) return text;
    return QStringLiteral(">") + text.mid(9);
}

bool print_monday(Season&, Platform&, const ScreenView& shown, PageWriter& w) {
    if (shown.final_msg || !shown.grid(QStringLiteral("monday_grid"))) return false;
    ScreenView v = shown;
    ViewGrid* g = v.grid(QStringLiteral("monday_grid"));
    w.print_program_name(QStringLiteral("NFL Monday Matchups"));
    w.print_dollars(v.label(QStringLiteral("Paid_lbl")).value_or(QString()));
    w.set_header_style();
    w.set_font_size(12);  // the header row prints in 12-point italic
    const double u = w.char_unit(QStringLiteral("W"));
    const double left = centre_table(w, 46 * u + 300);
    const auto x = columns(left, u, {0, 14, 19, 24, 30, 40, 50});
    w.set_rule_end(left + 50 * u + 300);
    for (int r = 0; r < static_cast<int>(g->rows.size()); ++r) {
        auto& cells = g->rows[r];
        w.row_step();
        w.set_x(left);
        if (r == 1) w.set_body_style();
        for (int c : {4, 5})
            if (c < static_cast<int>(cells.size())) cells[c] = shortened_range(cells[c]);
        std::vector<QString> printed = cells;
        if (r == 0 && !printed.empty()) printed[0] = QStringLiteral("Player");
        w.print_cells(x, printed);
        w.page_break(r, QStringLiteral("Monday Matchups - Week "), r + 1 < static_cast<int>(g->rows.size()));
        w.rule();
    }
    if (screen_redraw()) screen_redraw()(v.screen, v);
    return w.end_page();
}

bool print_week(Season& s, Platform&, const ScreenView& v, PageWriter& w) {
    const int paid_count = s.paid_count;
    if (v.final_msg) return false;
    // With no paid entry the screen hides the week table; its header is still printed.
    const ViewGrid* g = v.grid(QStringLiteral("season_grid(0)"));
    const std::vector<std::vector<QString>> header_only{week_table_header()};
    const auto& rows = g ? g->rows : header_only;
    w.print_program_name(QStringLiteral("Pool Results"));
    w.print_dollars(v.label(QStringLiteral("Label9(0)")).value_or(QString()));
    w.set_font_size(12);
    const double u = w.char_unit(QStringLiteral("W"));
    const double left = centre_table(w, 38 * u);
    w.set_rule_end(left + 40 * u);
    w.set_header_style();
    const int last = std::min(paid_count, static_cast<int>(rows.size()) - 1);
    print_table_rows(w, rows, last, columns(left, u, {0, 3, 17, 22, 27, 32, 36}), QStringLiteral("Pool Results - Week "));
    return w.end_page();
}

bool print_season(Season&, Platform&, const ScreenView& v, PageWriter& w) {
    const ViewGrid* g = v.grid(QStringLiteral("season_grid(1)"));
    if (v.final_msg || !g) return false;
    w.print_program_name(QStringLiteral("Pool Season Standings"));
    w.empty_line();  // in place of a money line
    w.set_font_size(12);
    const double u = w.char_unit(QStringLiteral("W"));
    const double left = centre_table(w, 30 * u);
    w.set_rule_end(left + 30 * u);
    w.set_header_style();
    print_table_rows(w, g->rows, static_cast<int>(g->rows.size()) - 1, columns(left, u, {0, 3, 17, 22, 27}),
                     QStringLiteral("Season Standings - Week "));
    return w.end_page();
}

bool print_picks(Season&, Platform&, const ScreenView& v, PageWriter& w) {
    const ViewGrid* g = v.grid(QStringLiteral("week_grid"));
    if (v.final_msg || !g) return false;
    w.print_program_name(QStringLiteral("Pool Players' Picks"));
    w.print_dollars(v.label(QStringLiteral("Pooldol_lbl")).value_or(QString()));
    w.empty_line();
    w.set_font_size(10);
    const double u = w.char_unit(QStringLiteral("A"));
    const double left = centre_table(w, 69 * u + 12);
    w.set_rule_end(left + 76 * u + 200);
    // Row 0 (the name) at the left edge, row k (1 to 16) at 12 + 4 (k - 1) units.
    std::vector<double> x{left};
    for (int k = 1; k <= 16; ++k) x.push_back(left + (12 + 4 * (k - 1)) * u);
    w.rule();
    w.set_body_style();
    const int cols = g->rows.empty() ? 0 : static_cast<int>(g->rows[0].size());
    for (int c = 1; c < cols; ++c) {
        w.row_step();
        w.set_x(left);
        w.set_bold(false);
        w.set_line_width(1);
        w.set_line_style(LineStyle::Dotted);
        std::vector<QString> line;
        for (int r = 0; r <= 16 && r < static_cast<int>(g->rows.size()); ++r) line.push_back(g->rows[r][c]);
        w.print_cells(x, line);
        w.page_break(c, QStringLiteral("Pool Players' Picks - Week "), c + 1 < cols);
        w.rule();
    }
    return w.end_page();
}

}  // namespace o97
