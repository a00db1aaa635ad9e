#include "pool/week_screen.h"

#include "handicap/engine.h"
#include "handicap/screen_util.h"
#include "pool/players.h"
#include "pool/results.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace o97 {

namespace {

// The abbreviation of a team identifier through the built-in table; none when the
// identifier is not in it.
QString abbrev_of(const QString& ident) {
    const auto row = find_table_row(ident);
    return row ? team_abbrev(*row) : QString();
}

}  // namespace

std::vector<int> sorted_player_rows(const Season& s) {
    const int n = player_count(s);
    std::vector<int> rows(n);
    std::iota(rows.begin(), rows.end(), 0);
    // Names of plain ASCII (the usual case) order by their lower-case bytes, as the
    // comparison of texts with letter case ignored orders them; with any other name the
    // texts themselves are compared.
    std::vector<std::string> keys(n);
    bool ascii = true;
    for (int p = 0; p < n && ascii; ++p) {
        const QString& name = s.users[p];
        keys[p].resize(name.size());
        for (qsizetype i = 0; i < name.size(); ++i) {
            const char16_t c = name[i].unicode();
            if (c >= 0x80) {
                ascii = false;
                break;
            }
            keys[p][i] = static_cast<char>(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
        }
    }
    if (ascii)
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return QString::compare(s.users[a], s.users[b], Qt::CaseInsensitive) < 0;
        });
    return rows;
}

ScreenView show_week(Season& s, Platform&) {
    using namespace week_layout;
    if (season_complete(s)) return ScreenView::message(completion_message(s));
    count_players(s);
    if (s.entry_count == 0) return ScreenView::message(QStringLiteral("No players yet!"));

    return guarded_screen([&] {
        ScreenView v;
        v.screen = kWeekScreen;
        count_byes(s);
        const int gw = s.cur_week + 1;
        const int w = s.cur_week;
        const int entries = s.entry_count;

        // Size and scroll bar.
        const int row_height = kResultRowHeight;
        int width = kCol0Width + entries * (kPlayerColWidth + 15);
        int height = 0;
        bool scrollbar = false;
        if (width <= kMaxWidth) {
            height = row_height * kRows + 255;
            width += 60;
        } else {
            scrollbar = true;
            height = row_height * 18 + 240;
            width = kMaxWidth;
        }
        v.hints[QStringLiteral("week_grid.width")] = width;
        v.hints[QStringLiteral("week_grid.height")] = height;
        v.hints[QStringLiteral("week_grid.left")] = (kPanelWidth - width) / 2;
        v.hints[QStringLiteral("week_grid.scrollbar")] = scrollbar ? 1 : 0;
        v.hints[QStringLiteral("week_grid.cols")] = entries + 1;
        v.hints[QStringLiteral("week_grid.col0_width")] = kCol0Width;
        v.hints[QStringLiteral("week_grid.col_width")] = kPlayerColWidth;
        v.hints[QStringLiteral("week_grid.row_height")] = row_height;

        ViewGrid& g = v.add_grid(QStringLiteral("week_grid"));
        g.rows.assign(kRows, std::vector<QString>(entries + 1));

        // First column: the games, the Monday-night game in row 15 and "TieBreaker" below;
        // the other games fill the rows from 1 in home-team order. A side whose identifier
        // names no team of the built-in table has no abbreviation.
        auto label_of = [&](const Game& game) {
            return abbrev_of(s.teams[game.home]) + QStringLiteral("/") + abbrev_of(s.matchups(game.home, gw));
        };
        const WeekPickRows games = pick_rows(s, gw);
        for (int r = 0; r < static_cast<int>(games.rows.size()) && r + 1 < kRows; ++r)
            g.rows[r + 1][0] = label_of(games.rows[r]);
        if (games.monday) {
            g.rows[15][0] = label_of(*games.monday);
            g.rows[16][0] = QStringLiteral("TieBreaker");
        }

        // Player columns, in the order of the sorted list.
        // The week's picks repeat a few dozen texts over all entries: each is made once.
        const int pick_rows_shown = pick_row_count(s);
        PickTexts texts;
        int col = 0;
        for (int p : sorted_player_rows(s)) {
            if (!has_entry(s, p, w) || col >= entries) continue;
            ++col;
            const auto& picks = s.picks[p];
            g.rows[0][col] = s.users[p];
            for (int r = 1; r <= pick_rows_shown; ++r) g.rows[r][col] = texts.text(picks[field::game_pick + r - 1][w]);
            g.rows[15][col] = texts.text(picks[field::monday_pick][w]);
            g.rows[16][col] = texts.text(picks[field::tiebreak_total][w]);
        }

        v.add_label(QStringLiteral("playcnt_lbl"), QString::number(col) + QStringLiteral(" players."));
        get_paid(s);
        const TaggedValue& fee = week_fee_cell(s, w);
        v.add_label(QStringLiteral("Pooldol_lbl"), QStringLiteral("$") + fee_times(fee, col) +
                                                       QStringLiteral(" committed / $") +
                                                       fee_times(fee, s.paid_count) + QStringLiteral(" paid"));
        return v;
    });
}

}  // namespace o97
