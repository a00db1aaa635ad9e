#include "pool/season_screen.h"

#include "data/format.h"
#include "handicap/engine.h"
#include "handicap/screen_util.h"
#include "pool/players.h"
#include "pool/results.h"

#include <algorithm>
#include <cmath>

namespace o97 {

namespace {

// Pick-table columns.
enum Col { Name = 0, Wins = 1, Pick = 2, Points = 3, Games = 4, Margin = 5 };
// Leader-table columns.
enum LCol { LName = 0, LDiff = 1, LWins = 2, LPick = 3, LPoints = 4, LMargin = 5 };

const QString kBlank = QStringLiteral(" ");

// "+" in front of a value that reads 0 or more: an exact prediction shows +0.
QString signed_text(double v) { return (v >= 0 ? QStringLiteral("+") : QString()) + plain_number(v); }

// won / played in "#.000". Whole counts with 0 <= won <= played are rounded half up from
// the exact quotient, which for such small denominators is what rounding its 15-digit
// decimal gives; anything else goes through the number format.
QString share_text(double won, double played) {
    if (won >= 0 && played > 0 && won <= played && played < 1e9 && won == std::trunc(won) &&
        played == std::trunc(played)) {
        const auto w = static_cast<long long>(won), p = static_cast<long long>(played);
        const long long q = (2000 * w + p) / (2 * p);  // thousandths, a half rounded up
        char text[8];
        int n = 0;
        if (q >= 1000) text[n++] = '1';  // q is at most 1000
        text[n++] = '.';
        text[n++] = static_cast<char>('0' + q / 100 % 10);
        text[n++] = static_cast<char>('0' + q / 10 % 10);
        text[n++] = static_cast<char>('0' + q % 10);
        return QString::fromLatin1(text, n);
    }
    return format_fixed(won / played, QStringLiteral("#.000"));
}

}  // namespace

std::optional<MondayResult> monday_result(const Season& s) {
    const int gw = s.cur_week + 1;
    auto result_of = [&](int home) -> std::optional<MondayResult> {
        const auto opp = find_team(s, s.matchups(home, gw));
        if (!opp) return std::nullopt;
        MondayResult r;
        r.home = home;
        r.opponent = *opp;
        const double a = s.scores(home, gw), b = s.scores(*opp, gw);
        r.total = a + b;
        r.margin = std::abs(a - b);
        return r;
    };
    for (int t = 1; t <= kTeams; ++t)
        if (s.days(t, gw) == QLatin1String("mon")) return result_of(t);
    // A week without a Monday game: its last game is the tiebreaker game, as on the entry screen.
    if (const WeekPickRows games = pick_rows(s, gw); games.last_game_tiebreak && games.monday)
        return result_of(games.monday->home);
    return std::nullopt;
}

namespace {

// An entry the week's results count: a tiebreaker above 0, and paid.
bool is_scored_entry(const Season& s, int p, int w) {
    return pick_number(s, p, field::tiebreak_total, w) > 0 && pick_number(s, p, field::entry_paid, w) > 0;
}

}  // namespace

std::vector<int> score_week(Season& s) {
    const int w = s.cur_week;
    const int n = std::min(player_count(s), kPlayerSlots);
    const int games = games_of_week(s);
    std::vector<int> wins(n, 0);
    for (int p = 0; p < n; ++p) {
        wins[p] = count_week_wins(s, p, 0, field::monday_pick);
        if (is_scored_entry(s, p, w)) {
            set_pick_number(s, p, field::week_wins, w, wins[p]);
            set_pick_number(s, p, field::week_games, w, games);
        } else {
            set_pick_text(s, p, field::week_wins, w, QStringLiteral("0"));
            set_pick_text(s, p, field::week_games, w, QStringLiteral("0"));
        }
    }
    return wins;
}

std::vector<QString> week_table_header() {
    return {QStringLiteral("#"),    QStringLiteral("Player"), QStringLiteral("Won"), QStringLiteral("Lost"),
            QStringLiteral("pick"), QStringLiteral("+/-"),   QStringLiteral("dif")};
}

ScreenView show_season(Season& s, Platform&) {
    count_players(s);
    list_week_winners(s);
    return guarded_screen([&] {
        using namespace season_layout;
        const int w = s.cur_week;
        // A fee that is no number stops the fill before anything is scored.
        (void)week_fee_cell(s, w).number();
        ScreenView v;
        v.screen = kSeasonScreen;

        PickTable t;
        t.clear();
        const int n = std::min(player_count(s), kPlayerSlots);
        const int season_rows = n < 15 ? 15 : n + 1;
        get_paid(s);
        v.add_label(QStringLiteral("Label7(1)"),
                    s.paid_count > 0 ? s.week_text : QStringLiteral("No Players Last Week"));
        LeaderTable leaders;

        const std::vector<int> scored = score_week(s);
        const int games = games_of_week(s);
        int k = 0;
        for (int p = 0; p < n; ++p) {
            // A paid player without an entry this week has no place in the week's results.
            if (!is_scored_entry(s, p, w)) continue;
            auto& row = t.rows[k++];
            row[Name] = TaggedValue::text(s.users[p]);
            row[Wins] = TaggedValue::int16(static_cast<std::int16_t>(scored[p]));
            row[Pick] = TaggedValue::text(pick_text(s, p, field::monday_pick, w));
            row[Points] = TaggedValue::text(pick_text(s, p, field::tiebreak_total, w));
            row[Margin] = TaggedValue::dbl(predicted_margin(s, p, w));
        }

        const int week_rows = std::max(s.paid_count <= 14 ? 15 : s.paid_count + 1, k + 1);
        std::vector<std::vector<QString>> week(week_rows, std::vector<QString>(kWeekCols));
        week[0] = week_table_header();
        auto wins_of = [&](int r) { return static_cast<int>(t.rows[r][Wins].number()); };
        auto points_of = [&](int r) { return leading_number(t.rows[r][Points].raw_text()); };

        // Orders rows 0..count-1 of rows by wins, most first, by the exchange pass.
        auto order_by_wins = [&](int count) {
            std::vector<int> wins(count);
            for (int r = 0; r < count; ++r) wins[r] = wins_of(r);
            RowOrder ord(count);
            exchange_pass(0, count - 1, [&](int i, int j) { return wins[ord.at[i]] < wins[ord.at[j]]; },
                          [&](int i, int j) { ord.exchange(i, j); });
            ord.apply(t.rows);
        };

        if (k > 0) {
            order_by_wins(k);

            // Without a Monday-night game (or with an opponent that is no team) there is no
            // actual total or margin: the leaders keep the order by wins, nobody is marked
            // "tie" and the "+/-" and "dif" cells stay blank.
            const auto monday = monday_result(s);
            const int top = wins_of(0);
            int lead = 0;
            if (top > 0) {
                while (lead < k && wins_of(lead) == top) {
                    auto& l = leaders.rows[lead];
                    const auto& r = t.rows[lead];
                    l[LName] = r[Name];
                    l[LDiff] = TaggedValue::dbl((monday ? monday->total : 0) - points_of(lead));
                    l[LWins] = r[Wins];
                    l[LPick] = r[Pick];
                    l[LPoints] = r[Points];
                    l[LMargin] = r[Margin];
                    ++lead;
                }
            }
            auto copy_back = [&](int count) {
                for (int r = 0; r < count; ++r) {
                    const auto& l = leaders.rows[r];
                    auto& row = t.rows[r];
                    row[Name] = l[LName];
                    row[Wins] = l[LWins];
                    row[Pick] = l[LPick];
                    row[Points] = l[LPoints];
                    row[Margin] = l[LMargin];
                }
            };
            auto d = [&](int r) { return leaders.rows[r][LDiff].number(); };
            auto e = [&](int r) { return leaders.rows[r][LMargin].number() - monday->margin; };

            if (lead > 0 && monday) {
                // Exact predictions first, then those below the actual total, nearest first,
                // then those above it, nearest first.
                std::vector<double> dk(lead);
                for (int r = 0; r < lead; ++r) dk[r] = d(r);
                RowOrder ord(lead);
                auto D = [&](int i) { return dk[ord.at[i]]; };
                auto lswap = [&](int i, int j) { ord.exchange(i, j); };
                exchange_pass(0, lead - 1, [&](int i, int j) { return D(i) > D(j) && D(i) > 0; }, lswap);
                exchange_pass(0, lead - 1, [&](int i, int j) { return D(i) < D(j) && D(i) < 0; }, lswap);
                exchange_pass(0, lead - 1, [&](int i, int j) { return D(i) != 0 && D(j) == 0; }, lswap);
                ord.apply(leaders.rows);
                copy_back(lead);
            }
            for (int r = 1; r <= k; ++r) week[r][0] = QString::number(r);
            if (lead > 1 && monday && d(0) == d(1)) {
                // Leaders level on the total: exact margins first, then by margin error upward.
                int group = 1;
                while (group < lead && d(group) == d(0)) ++group;
                std::vector<double> ek(group);
                for (int r = 0; r < group; ++r) ek[r] = e(r);
                RowOrder ord(group);
                auto E = [&](int i) { return ek[ord.at[i]]; };
                auto lswap = [&](int i, int j) { ord.exchange(i, j); };
                exchange_pass(0, group - 1, [&](int i, int j) { return E(i) != 0 && E(j) == 0; }, lswap);
                exchange_pass(0, group - 1, [&](int i, int j) { return E(i) > E(j) && E(i) != 0; }, lswap);
                ord.apply(leaders.rows);
                copy_back(group);
            }
            for (int r = 0; r < k; ++r) {
                auto& cells = week[r + 1];
                cells[1] = t.rows[r][Name].raw_text();
                cells[2] = plain_number(wins_of(r));
                cells[3] = plain_number(games - wins_of(r));
                cells[4] = t.rows[r][Pick].raw_text();
                if (wins_of(r) == top && monday) {
                    cells[5] = signed_text(points_of(r) - monday->total);
                    cells[6] = signed_text(t.rows[r][Margin].number() - monday->margin);
                } else {
                    cells[5] = kBlank;
                    cells[6] = kBlank;
                }
            }
            if (lead > 0 && monday) {
                auto row_e = [&](int r) { return t.rows[r][Margin].number() - monday->margin; };
                auto same_as_first = [&](int r) {
                    return r < k && wins_of(r) == wins_of(0) && t.rows[r][Points].raw_text() == t.rows[0][Points].raw_text() &&
                           row_e(r) == row_e(0);
                };
                if (same_as_first(1)) {
                    week[1][0] = QStringLiteral("tie");
                    for (int r = 1; same_as_first(r); ++r) week[r + 1][0] = QStringLiteral("tie");
                }
            }
        }

        const bool complete = season_complete(s);
        const bool week_shown = s.paid_count > 0 && !complete;
        v.hints[QStringLiteral("season_grid(0).visible")] = week_shown ? 1 : 0;
        v.hints[QStringLiteral("season_grid(0).rows")] = week_rows;
        if (week_shown) v.add_grid(QStringLiteral("season_grid(0)")).rows = std::move(week);
        v.add_label(QStringLiteral("Label20"),
                    complete ? QStringLiteral("Final Season Standings") : QStringLiteral("Season"));

        // The season table over week indexes 0 to cur_week, every player of the list.
        t.clear();
        for (int p = 0; p < n; ++p) {
            double wins = 0, played = 0;
            for (int wk = 0; wk <= w; ++wk) {
                if (const auto x = pick_cell_strict_number(s.picks[p][field::week_wins][wk])) wins += *x;
                played += pick_number(s, p, field::week_games, wk);
            }
            t.rows[p][Name] = TaggedValue::text(s.users[p]);
            t.rows[p][Wins] = TaggedValue::int16(round_to_int16(wins));
            t.rows[p][Games] = TaggedValue::int16(round_to_int16(played));
        }
        order_by_wins(n);
        std::vector<std::vector<QString>> table(season_rows, std::vector<QString>(kSeasonCols));
        table[0] = {QStringLiteral("#"), QStringLiteral("Player"), QStringLiteral("Won"), QStringLiteral("Lost"),
                    QStringLiteral("%")};
        for (int r = 0; r < n; ++r) {
            const double won = t.rows[r][Wins].number(), played = t.rows[r][Games].number();
            auto& cells = table[r + 1];
            cells[0] = QString::number(r + 1);
            cells[1] = t.rows[r][Name].raw_text();
            cells[2] = plain_number(won);
            cells[3] = plain_number(played - won);
            cells[4] = played == 0 ? QStringLiteral("0") : share_text(won, played);
        }
        v.hints[QStringLiteral("season_grid(1).rows")] = season_rows;
        v.add_grid(QStringLiteral("season_grid(1)")).rows = std::move(table);

        get_paid(s);
        v.add_label(QStringLiteral("Label9(0)"), QString::number(k) + QStringLiteral(" players / $") +
                                                     fee_times(week_fee_cell(s, w), s.paid_count) + QStringLiteral(" won"));
        v.add_label(QStringLiteral("Label9(1)"), QString::number(n) + QStringLiteral(" players in the pool."));
        return v;
    });
}

}  // namespace o97
