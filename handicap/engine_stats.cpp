// Team statistics: one team's records before the selected week, its weighted margins
// and power index, and the league-wide power index with its exchange sort.

#include "handicap/engine.h"

#include <utility>

namespace o97 {

namespace {

const QString kNotAvailable = QStringLiteral("n/a");

bool home_is_grass(const Season& s, int t, bool at_home, const QString& opponent) {
    if (at_home) return s.team_fields[t - 1].surface == QLatin1String("g");
    const auto r = find_table_row(opponent);
    return r && s.team_fields[*r].surface == QLatin1String("g");
}

// Index into margin_factors: home/road pairs for +500 win, +500 loss, -500 win, -500 loss.
int factor_index(bool plus, bool won, bool at_home) {
    const int pair = (plus ? 0 : 2) + (won ? 0 : 1);
    return pair * 2 + (at_home ? 0 : 1);
}

QString previous_result(const Season& s, int t) {
    const int k = s.cur_week;
    if (k == 0) return kNotAvailable;
    if (!(s.today > s.week_dates[k - 1])) return kNotAvailable;
    const std::int16_t m = team_margin(s, t, k);
    if (m < 0) return QStringLiteral("L");
    if (m >= 1 && m <= 254) return QStringLiteral("W");
    if (m == 0) return QStringLiteral("T");
    if (m == kNoValue && s.where(t, k) == QLatin1String("b")) return QStringLiteral("B");
    return kNotAvailable;
}

// The mixed-value order of the power index column: numbers compare numerically, a text
// (the "n/a" of a team without a counted game) is greater than any number, two texts
// compare as texts.
bool index_less(const TaggedValue& a, const TaggedValue& b) {
    if (a.is_text() && b.is_text()) return a.raw_text() < b.raw_text();
    if (a.is_text()) return false;
    if (b.is_text()) return true;
    return a.number() < b.number();
}

// Team t's statistics, an opponent's percentage through week w read as pct(opponent, w).
template <typename Pct>
TeamStats stats_of(Season& s, int t, const Pct& pct) {
    TeamStats st;
    const int k = s.cur_week;
    const int window_start = k > 4 ? k - 3 : 0;
    long sum_plus = 0, sum_minus = 0;

    for (int w = 1; w <= k; ++w) {
        std::int16_t m = team_margin(s, t, w);
        if (m == kNoValue) continue;
        const QString& opponent = s.matchups(t, w);
        const bool at_home = s.where(t, w) == QLatin1String("h");
        const bool grass = home_is_grass(s, t, at_home, opponent);
        const bool plus = pct(opponent, w) >= 0.5;
        const bool won = m > 0;

        if (plus) ++(won ? st.plus_won : st.plus_lost);
        else ++(won ? st.minus_won : st.minus_lost);
        if (grass) ++(won ? st.grass_won : st.grass_lost);
        else ++(won ? st.turf_won : st.turf_lost);

        m = round_to_int16(m * s.margin_factors[factor_index(plus, won, at_home)]);
        if (at_home) ++(won ? st.home_won : st.home_lost);
        else ++(won ? st.road_won : st.road_lost);

        if (w >= window_start) {
            ++(won ? st.last4_won : st.last4_lost);
            m = round_to_int16(m * s.week_weights[w].number());
        }
        (plus ? sum_plus : sum_minus) += m;
    }

    st.last_result = previous_result(s, t);

    // A single game may not carry a team's average too far: one -500 win counts at most
    // 10, one -500 loss at least -14; one +500 win at most 14, one +500 loss at least -10.
    const int minus_games = st.minus_won + st.minus_lost;
    if (minus_games > 0) {
        if (minus_games == 1 && st.minus_won == 1 && sum_minus > 10) sum_minus = 10;
        else if (minus_games == 1 && st.minus_lost == 1 && sum_minus < -14) sum_minus = -14;
        st.minus_margin = static_cast<double>(sum_minus) / minus_games;
    }
    const int plus_games = st.plus_won + st.plus_lost;
    if (plus_games > 0) {
        if (plus_games == 1 && st.plus_won == 1 && sum_plus > 14) sum_plus = 14;
        else if (plus_games == 1 && st.plus_lost == 1 && sum_plus < -10) sum_plus = -10;
        st.plus_margin = static_cast<double>(sum_plus) / plus_games;
    }

    const int games = minus_games + plus_games;
    if (games == 0) return st;
    st.counted = true;
    st.index = static_cast<double>(sum_plus + sum_minus) / games;
    return st;
}

}  // namespace

void put_power_index(Season& s, int t, const TeamStats& st) {
    if (!st.counted) return;
    const int row = power_row(s, s.teams[t]);
    if (row >= 0) s.power_index[row][1] = TaggedValue::dbl(st.index);
}

TeamStats team_stats(Season& s, int t) {
    const TeamStats st = stats_of(s, t, [&](const QString& o, int w) { return opponent_pct(s, o, w); });
    put_power_index(s, t, st);
    return st;
}

void sort_power_index(Season& s) {
    auto& pi = s.power_index;
    for (int i = 0; i < kTeams; ++i) {
        for (int j = i + 1; j < kTeams; ++j) {
            if (index_less(pi[i][1], pi[j][1])) {
                std::swap(pi[i][0], pi[j][0]);
                std::swap(pi[i][1], pi[j][1]);
            }
        }
    }
}

void refresh_power_index(Season& s, bool keep_order, std::array<TeamStats, kTeams>* stats) {
    if (!keep_order || !s.power_index_filled)
        for (int r = 0; r < kTeams; ++r) s.power_index[r][0] = TaggedValue::text(s.team_list[r]);
    for (auto& row : s.power_index) row[1] = TaggedValue::text(kNotAvailable);
    const WinPctRows rows(s);
    for (int t = 1; t <= kTeams; ++t) {
        TeamStats st = stats_of(s, t, [&](const QString& o, int w) { return rows.pct(o, w); });
        put_power_index(s, t, st);
        if (stats) (*stats)[t - 1] = std::move(st);
    }
    sort_power_index(s);
    s.power_index_filled = true;
}

int power_row(const Season& s, const QString& ident) {
    for (int r = 0; r < kTeams; ++r)
        if (s.power_index[r][0].is_text() && s.power_index[r][0].raw_text() == ident) return r;
    return -1;
}

}  // namespace o97
