#include "pool/monday.h"

#include "data/format.h"
#include "handicap/engine.h"
#include "handicap/screen_util.h"
#include "pool/players.h"
#include "pool/results.h"

#include <algorithm>

namespace o97 {

namespace {

const QString kOut = QStringLiteral("out");
const QString kWinner = QStringLiteral("winner");
const QString kBlank = QStringLiteral(" ");

// Pick-table columns as this screen fills them.
enum Col { Name = 0, Wins = 1, Pick = 2, Points = 3, Margin = 5 };

// Grid columns.
enum GridCol { GName = 0, GWins, GPick, GPoints, GFateA, GFateB, GDif };

int wins_of(const PickTable& t, int r) { return static_cast<int>(t.rows[r][Wins].number()); }
const QString& pick_of(const PickTable& t, int r) { return t.rows[r][Pick].raw_text(); }
double points_of(const PickTable& t, int r) { return leading_number(t.rows[r][Points].raw_text()); }

// The other team of the Monday-night game seen from the team whose abbreviation is a:
// the opponent in matchups of the first table row with that abbreviation, by its
// abbreviation. Empty when a names no team or its opponent is not in the table.
QString other_team(const Season& s, const QString& a) {
    for (int r = 0; r < kTeams; ++r) {
        if (team_abbrev(r) != a) continue;
        const auto opp = find_table_row(s.matchups(r + 1, s.cur_week + 1));
        return opp ? team_abbrev(*opp) : QString();
    }
    return QString();
}

enum class Fate { None, Winner, Out, Points };

}  // namespace

std::vector<QString> point_ranges(const std::vector<double>& totals) {
    std::vector<double> sorted = totals;
    std::sort(sorted.begin(), sorted.end());
    const int m = static_cast<int>(sorted.size());
    std::vector<QString> out;
    out.reserve(totals.size());
    for (double t : totals) {
        int i = m - 1;
        while (i >= 0 && sorted[i] != t) --i;  // the last position at which t stands
        QString text;
        if (i == m - 1)
            text = QStringLiteral("more than ") + plain_number(t - 1);
        else if (sorted[i + 1] == t + 1)
            text = plain_number(t);
        else
            text = plain_number(t) + QStringLiteral(" to ") + plain_number(sorted[i + 1] - 1);
        out.push_back(text + QStringLiteral(" pts"));
    }
    return out;
}

int monday_grid_height(int paid) { return std::min(15 * (paid + 2) + 225 * (paid + 1), monday_layout::kMaxHeight); }

ScreenView show_monday(Season& s, Platform&) {
    count_players(s);
    get_paid(s);
    list_week_winners(s);
    if (season_complete(s)) return ScreenView::message(completion_message(s));
    if (s.paid_count == 0) return ScreenView::message(QStringLiteral("No players or scores yet!"));

    return guarded_screen([&] {
        const int w = s.cur_week;

        // The paid entries in list order.
        PickTable t;
        t.clear();
        int n = 0;
        const int players = player_count(s);
        const WeekWinners winners(s);
        PickTexts texts;
        for (int p = 0; p < players && p < kPlayerSlots; ++p) {
            if (!(pick_number(s, p, field::tiebreak_total, w) > 0 && pick_number(s, p, field::entry_paid, w) > 0))
                continue;
            auto& row = t.rows[n++];
            row[Name] = TaggedValue::text(s.users[p]);
            row[Wins] = TaggedValue::int16(static_cast<std::int16_t>(winners.count(s, p, 0, field::game_pick_last)));
            row[Pick] = TaggedValue::text(texts.text(s.picks[p][field::monday_pick][w]));
            row[Points] = TaggedValue::text(texts.text(s.picks[p][field::tiebreak_total][w]));
            row[Margin] = TaggedValue::dbl(predicted_margin(s, p, w));
        }
        const int last = n - 1;
        {
            // By wins, then Monday pick, then points: the passes read each row's keys.
            std::vector<int> wins(n);
            std::vector<std::uint64_t> pick(n);
            std::vector<double> points(n);
            for (int r = 0; r < n; ++r) {
                wins[r] = wins_of(t, r);
                pick[r] = pick_key(pick_of(t, r));
                points[r] = points_of(t, r);
            }
            RowOrder ord(n);
            auto swap = [&](int i, int j) { ord.exchange(i, j); };
            auto W = [&](int i) { return wins[ord.at[i]]; };
            auto P = [&](int i) { return pick[ord.at[i]]; };
            exchange_pass_greater_first(ord, wins);
            exchange_pass(0, last, [&](int i, int j) { return W(i) == W(j) && P(i) > P(j); }, swap);
            exchange_pass(0, last, [&](int i, int j) {
                return W(i) == W(j) && P(i) == P(j) && points[ord.at[i]] > points[ord.at[j]];
            }, swap);
            ord.apply(t.rows);
        }

        ScreenView v;
        v.screen = kMondayScreen;
        v.hints[QStringLiteral("monday_grid.rows")] = n + 1;
        v.hints[QStringLiteral("monday_grid.height")] = monday_grid_height(n);
        ViewGrid& g = v.add_grid(QStringLiteral("monday_grid"));
        g.rows.assign(n + 1, std::vector<QString>(monday_layout::kCols));
        auto write_row = [&](int r, bool out) {
            auto& cells = g.rows[r + 1];
            cells[GName] = t.rows[r][Name].raw_text();
            cells[GWins] = plain_number(t.rows[r][Wins].number());
            cells[GPick] = pick_of(t, r);
            cells[GPoints] = t.rows[r][Points].raw_text();
            cells[GDif] = out ? kBlank : plain_number(t.rows[r][Margin].number());
        };
        for (int r = 0; r < n; ++r) write_row(r, false);

        // The leader group, the contender candidate and group, team B.
        const int c_wins = wins_of(t, 0);
        const QString team_a = pick_of(t, 0);
        int a = 0;
        while (a < n && wins_of(t, a) == c_wins && pick_of(t, a) == team_a) ++a;
        int cand = 1;
        while (cand < n && pick_of(t, cand) == team_a) ++cand;
        const bool contenders = cand < n && wins_of(t, cand) >= c_wins - 1;
        int x_wins = 0;
        int b = 0;
        QString team_b;
        if (contenders) {
            x_wins = wins_of(t, cand);
            team_b = pick_of(t, cand);
            while (cand + b < n && wins_of(t, cand + b) == x_wins && pick_of(t, cand + b) == team_b) ++b;
        } else {
            team_b = other_team(s, team_a);
        }
        // Live entries are exactly the two groups; every other entry is out (an entry on A
        // with fewer than C wins, on B with fewer than X, or on B with no contender group).
        std::vector<bool> out(n);
        for (int r = 0; r < n; ++r) out[r] = !(r < a || (contenders && r >= cand && r < cand + b));

        g.rows[0][GWins] = QStringLiteral("Wins");
        g.rows[0][GPick] = QStringLiteral("Pick");
        g.rows[0][GPoints] = QStringLiteral("Points");
        g.rows[0][GFateA] = QStringLiteral("If ") + team_a + QStringLiteral(" wins");
        g.rows[0][GFateB] = QStringLiteral("If ") + team_b + QStringLiteral(" wins");
        g.rows[0][GDif] = QStringLiteral("dif");

        for (int r = 0; r < n; ++r)
            if (out[r]) {
                g.rows[r + 1][GPoints] = kOut;
                g.rows[r + 1][GDif] = kBlank;
            }

        if (a == 1 && !contenders) {
            // Nobody but the first entry is live: it wins whoever wins on Monday night.
            g.rows[1][GFateA] = kWinner;
            g.rows[1][GFateB] = kWinner;
        } else {
            // Live entries to the top: the leaders, then the contenders, then the out ones.
            for (int r = 0; r < n; ++r) t.rows[r][Points] = TaggedValue::text(g.rows[r + 1][GPoints]);
            {
                std::vector<char> is_out(n);
                for (int r = 0; r < n; ++r) is_out[r] = t.rows[r][Points].raw_text() == kOut;
                RowOrder ord(n);
                exchange_pass(0, last, [&](int i, int) { return is_out[ord.at[i]] != 0; },
                              [&](int i, int j) { ord.exchange(i, j); });
                ord.apply(t.rows);
            }
            for (int r = 0; r < n; ++r) {
                out[r] = t.rows[r][Points].raw_text() == kOut;
                write_row(r, out[r]);
            }

            // Fates: leaders are rows 0..a-1, contenders a..a+b-1.
            Fate lead_a = Fate::Points, lead_b = Fate::Points, cont_a = Fate::None, cont_b = Fate::None;
            if (contenders && x_wins == c_wins) {
                lead_a = a == 1 ? Fate::Winner : Fate::Points;
                lead_b = Fate::Out;
                cont_a = Fate::Out;
                cont_b = b == 1 ? Fate::Winner : Fate::Points;
            } else if (contenders) {  // X = C - 1
                lead_a = a == 1 ? Fate::Winner : Fate::Points;
                lead_b = Fate::Points;
                cont_a = Fate::Out;
                cont_b = Fate::Points;
            }
            std::vector<Fate> fate_a(n, Fate::None), fate_b(n, Fate::None);
            for (int r = 0; r < a; ++r) {
                fate_a[r] = lead_a;
                fate_b[r] = lead_b;
            }
            for (int r = a; r < a + b; ++r) {
                fate_a[r] = cont_a;
                fate_b[r] = cont_b;
            }
            for (int r = 0; r < n; ++r) {
                if (fate_a[r] == Fate::Winner) g.rows[r + 1][GFateA] = kWinner;
                if (fate_a[r] == Fate::Out) g.rows[r + 1][GFateA] = kOut;
                if (fate_b[r] == Fate::Winner) g.rows[r + 1][GFateB] = kWinner;
                if (fate_b[r] == Fate::Out) g.rows[r + 1][GFateB] = kOut;
            }
            if (contenders && x_wins == c_wins && a == 1 && b == 1) {
                g.rows[1][GDif] = kBlank;
                g.rows[2][GDif] = kBlank;
            }

            // Point ranges, column by column.
            for (int col : {GFateA, GFateB}) {
                const auto& fates = col == GFateA ? fate_a : fate_b;
                std::vector<int> marked;
                std::vector<double> totals;
                for (int r = 0; r < n; ++r)
                    if (fates[r] == Fate::Points) {
                        marked.push_back(r);
                        totals.push_back(points_of(t, r));
                    }
                const auto ranges = point_ranges(totals);
                for (size_t i = 0; i < marked.size(); ++i) g.rows[marked[i] + 1][col] = ranges[i];
            }
        }

        for (int r = 0; r < n; ++r)
            if (out[r]) {
                g.rows[r + 1][GFateA].clear();
                g.rows[r + 1][GFateB].clear();
                g.rows[r + 1][GDif].clear();
            }

        v.add_label(QStringLiteral("Paid_lbl"), QString::number(s.paid_count) + QStringLiteral(" Paid Entries ($") +
                                                    fee_times(week_fee_cell(s, w), s.paid_count) + QStringLiteral(")"));
        return v;
    });
}

}  // namespace o97
