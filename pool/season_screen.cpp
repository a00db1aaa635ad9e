#include "pool/season_screen.h"

#include "data/format.h"
#include "handicap/engine.h"
#include "handicap/screen_util.h"
#include "pool/players.h"
#include "pool/results.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace o97 {

namespace {

const QString kBlank = QStringLiteral(" ");

// "+" in front of a value that reads 0 or more: an exact prediction shows +0.
QString signed_text(double v) { return (v >= 0 ? QStringLiteral("+") : QString()) + plain_number(v); }

// A share in thousandths (0 to 1000) in "#.000": ".000" to "1.000", each text referring to
// the program's constant characters (no allocation).
constexpr auto kThousandths = [] {
    std::array<char16_t, 5 * 1001> t{};
    for (int i = 0; i <= 1000; ++i) {
        char16_t* c = t.data() + 5 * i;
        int n = 0;
        if (i >= 1000) c[n++] = u'1';
        c[n++] = u'.';
        c[n++] = static_cast<char16_t>(u'0' + i / 100 % 10);
        c[n++] = static_cast<char16_t>(u'0' + i / 10 % 10);
        c[n++] = static_cast<char16_t>(u'0' + i % 10);
    }
    return t;
}();
QString thousandths_text(int q) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(kThousandths.data() + 5 * q), q >= 1000 ? 5 : 4);
}

// won / played in "#.000". Whole counts with 0 <= won <= played are rounded half up from
// the exact quotient, which for such small denominators is what rounding its 15-digit
// decimal gives; anything else goes through the number format.
QString share_text(double won, double played) {
    if (won >= 0 && played > 0 && won <= played && played < 1e9 && won == std::trunc(won) &&
        played == std::trunc(played)) {
        const auto w = static_cast<long long>(won), p = static_cast<long long>(played);
        return thousandths_text(static_cast<int>((2000 * w + p) / (2 * p)));  // a half rounded up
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
        r.scored = game_scored(s, home, *opp, gw);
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
    const int games = scored_games_of_week(s);
    const WeekWinners winners(s);
    const PickCell zero = to_pick_cell(QStringLiteral("0"));
    const PickCell games_cell = number_pick_cell(games);
    // The cells of the counts of correct picks an entry can have, made once.
    std::array<PickCell, field::monday_pick + 2> wins_cells;
    for (int i = 0; i < static_cast<int>(wins_cells.size()); ++i) wins_cells[i] = number_pick_cell(i);
    std::vector<int> wins(n, 0);
    for (int p = 0; p < n; ++p) {
        wins[p] = winners.count(s, p, 0, field::monday_pick);
        if (is_scored_entry(s, p, w)) {
            s.picks[p][field::week_wins][w] = wins_cells[wins[p]];
            s.picks[p][field::week_games][w] = games_cell;
        } else {
            s.picks[p][field::week_wins][w] = zero;
            s.picks[p][field::week_games][w] = zero;
        }
    }
    return wins;
}

std::vector<QString> week_table_header() {
    return {QStringLiteral("#"),    QStringLiteral("Player"), QStringLiteral("Won"), QStringLiteral("Lost"),
            QStringLiteral("pick"), QStringLiteral("+/-"),   QStringLiteral("dif")};
}

namespace {

// A scored entry of the week table.
struct WeekRow {
    int player = 0;
    int wins = 0;
    QString pick;        // monday_pick, three characters
    QString points;      // tiebreak_total, three characters
    double total = 0;    // the tiebreak total as the leading-number rule reads it
    double margin = 0;   // the predicted margin
    double diff = 0;     // a leader's actual total - total
};

// The week table of the selected week: the scored entries in the order of the week's results, the
// leaders (most wins) ordered by their tiebreakers, "tie" on the first rows that no
// tiebreaker parts. rows are in list order; monday is the scored Monday-night game, if any.
std::vector<std::vector<QString>> week_table(const Season& s, std::vector<WeekRow>& rows, int week_rows,
                                             const std::optional<MondayResult>& monday) {
    using namespace season_layout;
    const int k = static_cast<int>(rows.size());
    const int games = scored_games_of_week(s);
    std::vector<std::vector<QString>> week(week_rows, std::vector<QString>(kWeekCols));
    week[0] = week_table_header();
    if (k == 0) return week;

    // By wins, most first.
    RowOrder ord(k);
    {
        std::vector<int> wins(k);
        for (int r = 0; r < k; ++r) wins[r] = rows[r].wins;
        exchange_pass_greater_first(ord, wins);
    }
    std::vector<int>& at = ord.at;
    auto row = [&](int r) -> WeekRow& { return rows[at[r]]; };

    // Without a Monday-night game (or with an opponent that is no team), and until both of
    // its scores are in, there is no actual total or margin: the leaders keep the order by
    // wins, nobody is marked "tie" and the "+/-" and "dif" cells stay blank.
    const int top = row(0).wins;
    int lead = 0;
    if (top > 0)
        while (lead < k && row(lead).wins == top) {
            row(lead).diff = (monday ? monday->total : 0) - row(lead).total;
            ++lead;
        }
    // Reorders positions 0..count-1 by passes on a key of their rows.
    auto reorder = [&](int count, auto key, auto&& passes) {
        std::vector<double> keys(count);
        for (int r = 0; r < count; ++r) keys[r] = key(row(r));
        RowOrder sub(count);
        passes([&](int i) { return keys[sub.at[i]]; }, [&](int i, int j) { sub.exchange(i, j); }, count - 1);
        std::vector<int> moved(count);
        for (int r = 0; r < count; ++r) moved[r] = at[sub.at[r]];
        std::copy(moved.begin(), moved.end(), at.begin());
    };
    if (lead > 0 && monday) {
        // Exact predictions first, then those below the actual total, nearest first, then
        // those above it, nearest first.
        reorder(lead, [](const WeekRow& x) { return x.diff; }, [](auto D, auto swap, int last) {
            exchange_pass(0, last, [&](int i, int j) { return D(i) > D(j) && D(i) > 0; }, swap);
            exchange_pass(0, last, [&](int i, int j) { return D(i) < D(j) && D(i) < 0; }, swap);
            exchange_pass(0, last, [&](int i, int j) { return D(i) != 0 && D(j) == 0; }, swap);
        });
    }
    auto margin_error = [&](const WeekRow& x) { return x.margin - monday->margin; };
    if (lead > 1 && monday && row(0).diff == row(1).diff) {
        // Leaders level on the total: exact margins first, then by margin error upward.
        int group = 1;
        while (group < lead && row(group).diff == row(0).diff) ++group;
        reorder(group, margin_error, [](auto E, auto swap, int last) {
            exchange_pass(0, last, [&](int i, int j) { return E(i) != 0 && E(j) == 0; }, swap);
            exchange_pass(0, last, [&](int i, int j) { return E(i) > E(j) && E(i) != 0; }, swap);
        });
    }

    for (int r = 0; r < k; ++r) {
        const WeekRow& x = row(r);
        auto& cells = week[r + 1];
        cells[0] = count_text(r + 1);
        cells[1] = s.users[x.player];
        cells[2] = count_text(x.wins);
        cells[3] = count_text(games - x.wins);
        cells[4] = x.pick;
        if (x.wins == top && monday) {
            cells[5] = signed_text(x.total - monday->total);
            cells[6] = signed_text(margin_error(x));
        } else {
            cells[5] = kBlank;
            cells[6] = kBlank;
        }
    }
    if (lead > 0 && monday) {
        auto same_as_first = [&](int r) {
            return r < k && row(r).wins == row(0).wins && row(r).points == row(0).points &&
                   margin_error(row(r)) == margin_error(row(0));
        };
        for (int r = 0; same_as_first(r + 1); ++r) {
            if (r == 0) week[1][0] = QStringLiteral("tie");
            week[r + 2][0] = QStringLiteral("tie");
        }
    }
    return week;
}

// The season table over week indexes 0 to cur_week, every player of the list (n of them)
// by their wins, most first.
std::vector<std::vector<QString>> season_table(const Season& s, int n, int table_rows) {
    using namespace season_layout;
    const int w = s.cur_week;
    std::vector<int> wins(n), played(n);
    for (int p = 0; p < n; ++p) {
        double won = 0, games = 0;
        for (int wk = 0; wk <= w; ++wk) {
            const PickCell& won_cell = s.picks[p][field::week_wins][wk];
            if (const int count = plain_count_cell(won_cell); count >= 0) won += count;
            else if (const auto x = pick_cell_strict_number(won_cell)) won += *x;
            games += pick_number(s, p, field::week_games, wk);
        }
        wins[p] = round_to_int16(won);
        played[p] = round_to_int16(games);
    }
    RowOrder ord(n);
    exchange_pass_greater_first(ord, wins);

    std::vector<std::vector<QString>> table(table_rows, std::vector<QString>(kSeasonCols));
    table[0] = {QStringLiteral("#"), QStringLiteral("Player"), QStringLiteral("Won"), QStringLiteral("Lost"),
                QStringLiteral("%")};
    for (int r = 0; r < n; ++r) {
        const int p = ord.at[r];
        const int won = wins[p], games = played[p];
        auto& cells = table[r + 1];
        cells[0] = count_text(r + 1);
        cells[1] = s.users[p];
        cells[2] = count_text(won);
        cells[3] = count_text(games - won);
        cells[4] = games == 0 ? QStringLiteral("0") : share_text(won, games);
    }
    return table;
}

}  // namespace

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

        const int n = std::min(player_count(s), kPlayerSlots);
        const int season_rows = n < 15 ? 15 : n + 1;
        get_paid(s);
        v.add_label(QStringLiteral("Label7(1)"),
                    s.paid_count > 0 ? s.week_text : QStringLiteral("No Players Last Week"));

        const std::vector<int> scored = score_week(s);
        // A paid player without an entry this week has no place in the week's results.
        std::vector<WeekRow> rows;
        rows.reserve(n);
        PickTexts texts;
        for (int p = 0; p < n; ++p) {
            if (!is_scored_entry(s, p, w)) continue;
            WeekRow& x = rows.emplace_back();
            x.player = p;
            x.wins = static_cast<std::int16_t>(scored[p]);
            x.pick = texts.text(s.picks[p][field::monday_pick][w]);
            x.points = texts.text(s.picks[p][field::tiebreak_total][w]);
            x.total = pick_number(s, p, field::tiebreak_total, w);
            x.margin = predicted_margin(s, p, w);
        }
        const int k = static_cast<int>(rows.size());

        const bool complete = season_complete(s);
        const bool week_shown = s.paid_count > 0 && !complete;
        const int week_rows = std::max(s.paid_count <= 14 ? 15 : s.paid_count + 1, k + 1);
        v.hints[QStringLiteral("season_grid(0).visible")] = week_shown ? 1 : 0;
        v.hints[QStringLiteral("season_grid(0).rows")] = week_rows;
        if (week_shown) {
            std::optional<MondayResult> monday = monday_result(s);
            if (monday && !monday->scored) monday.reset();
            v.add_grid(QStringLiteral("season_grid(0)")).rows = week_table(s, rows, week_rows, monday);
        }
        v.add_label(QStringLiteral("Label20"),
                    complete ? QStringLiteral("Final Season Standings") : QStringLiteral("Season"));

        v.hints[QStringLiteral("season_grid(1).rows")] = season_rows;
        v.add_grid(QStringLiteral("season_grid(1)")).rows = season_table(s, n, season_rows);

        v.add_label(QStringLiteral("Label9(0)"), count_text(k) + QStringLiteral(" players / $") +
                                                     fee_times(week_fee_cell(s, w), s.paid_count) + QStringLiteral(" won"));
        v.add_label(QStringLiteral("Label9(1)"), count_text(n) + QStringLiteral(" players in the pool."));
        return v;
    });
}

}  // namespace o97
