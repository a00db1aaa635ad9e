// Game results against the spread: the games of a week, the straight-up and spread
// results of a team, the result colours of a game, and the derived tables of the
// selected week (byes, the week's winners, records, winning percentages by week).

#include "handicap/engine.h"

#include <cmath>
#include <exception>
#include <initializer_list>

namespace o97 {

std::vector<Game> week_games(const Season& s, int w) {
    std::vector<Game> games;
    games.reserve(kTeams / 2);
    for (int t = 1; t <= kTeams; ++t) {
        if (s.where(t, w) != QLatin1String("h")) continue;
        const auto v = find_team(s, s.matchups(t, w));
        games.push_back(Game{t, v ? *v : 0});
    }
    return games;
}

double team_line(const Season& s, int t, int w) { return s.odds(t, w).number(); }

std::int16_t team_margin(const Season& s, int t, int w) {
    const TaggedValue& cell = s.diffs(t, w);
    if (cell.kind() == Kind::Int16) return static_cast<std::int16_t>(cell.raw_int());
    // A whole number in range is its own rounding; anything else rounds halves to even.
    const double v = cell.number();
    if (v >= -32768.0 && v <= 32767.0 && v == std::trunc(v)) return static_cast<std::int16_t>(v);
    return round_to_int16(v);
}

StraightUp straight_up(const Season& s, int t, int w) {
    const std::int16_t m = team_margin(s, t, w);
    if (m == kNoValue) return StraightUp::NotPlayed;
    if (m > 0) return StraightUp::Win;
    if (m < 0) return StraightUp::Loss;
    return StraightUp::Tie;
}

AgainstSpread against_spread(const Season& s, int t, int w) {
    const std::int16_t m = team_margin(s, t, w);
    if (m == kNoValue) return AgainstSpread::NotPlayed;
    const double line = team_line(s, t, w);
    if (line == kNoValue) return AgainstSpread::Off;
    if (m > line) return AgainstSpread::Covered;
    if (m == line) return AgainstSpread::Push;
    return AgainstSpread::FailedToCover;
}

bool is_upset(const Season& s, int t, int w) {
    return against_spread(s, t, w) == AgainstSpread::Covered && team_line(s, t, w) < 0;
}

GameMarks result_marks(const Season& s, int home, int w) {
    GameMarks g;
    const double line = team_line(s, home, w);
    if (line == kNoValue) {
        g.home = g.visitor = ResultMark::Off;
        return g;
    }
    const std::int16_t m = team_margin(s, home, w);
    if (m == kNoValue) return g;
    if (m == line) {
        g.home = g.visitor = ResultMark::Push;
    } else if (m > line) {
        g.home = line < 0 ? ResultMark::Upset : ResultMark::Covered;
    } else {
        g.visitor = line >= 0 ? ResultMark::Upset : ResultMark::Covered;
    }
    return g;
}

QString result_mark_text(ResultMark m) {
    switch (m) {
    case ResultMark::Covered: return QStringLiteral("covered");
    case ResultMark::Upset: return QStringLiteral("upset");
    case ResultMark::Push: return QStringLiteral("push");
    case ResultMark::Off: return QStringLiteral("off");
    case ResultMark::None: break;
    }
    return QString();
}

GameColors result_colors(const Season& s, int home, int w) {
    const auto colour = [](ResultMark m) {
        switch (m) {
        case ResultMark::Covered: return kCoverGreen;
        case ResultMark::Upset: return kUpsetRed;
        case ResultMark::Push:
        case ResultMark::Off: return kGray;
        case ResultMark::None: break;
        }
        return Rgb{255, 255, 255};
    };
    const GameMarks g = result_marks(s, home, w);
    GameColors c;
    c.home = colour(g.home);
    c.visitor = colour(g.visitor);
    return c;
}

void count_byes(Season& s) {
    const int col = s.cur_week + 1;
    std::int16_t n = 0;
    for (int t = 1; t <= kTeams; ++t)
        if (s.where(t, col) == QLatin1String("b")) ++n;
    s.bye_count = n;
}

void list_week_winners(Season& s) {
    const int col = s.cur_week + 1;
    for (auto& slot : s.week_winners) slot = QStringLiteral(" ");
    std::size_t next = 0;
    for (int t = 1; t <= kTeams && next < s.week_winners.size(); ++t) {
        const std::int16_t m = team_margin(s, t, col);
        if (m > 0 && m < kNoValue) s.week_winners[next++] = team_abbrev(t - 1);
    }
}

void team_record(Season& s, int row) {
    auto& r = s.record_rows[row];
    const auto t = find_team(s, r[0].to_text());
    if (!t) return;
    std::int16_t won = 0, lost = 0;
    for (int w = 1; w <= s.cur_week; ++w) {
        const std::int16_t m = team_margin(s, *t, w);
        if (m >= 1 && m <= 254) ++won;
        else if (m < 0) ++lost;
    }
    r[1] = TaggedValue::int16(won);
    r[2] = TaggedValue::int16(lost);
    r[3] = TaggedValue::dbl(won + lost == 0 ? 0.0 : static_cast<double>(won) / (won + lost));
}

namespace {

// The identifier of a row of win_pct_by_week, and its percentage through week w.
QString win_pct_ident(const std::vector<TaggedValue>& row) {
    return row[0].is_text() ? row[0].raw_text() : row[0].to_text();
}
double win_pct_cell(const std::vector<TaggedValue>& row, int w) {
    return w >= static_cast<int>(row.size()) ? 0.0 : row[w].number();
}

}  // namespace

double opponent_pct(const Season& s, const QString& opponent, int w) {
    for (const auto& row : s.win_pct_by_week)
        if (!row.empty() && win_pct_ident(row) == opponent) return win_pct_cell(row, w);
    return 0.0;
}

WinPctRows::WinPctRows(const Season& s) : s_(s) {
    rows_.reserve(static_cast<qsizetype>(s.win_pct_by_week.size()));
    for (int r = 0; r < static_cast<int>(s.win_pct_by_week.size()); ++r)
        if (const auto& row = s.win_pct_by_week[r]; !row.empty())
            if (const QString ident = win_pct_ident(row); !rows_.contains(ident)) rows_.insert(ident, r);
}

double WinPctRows::pct(const QString& opponent, int w) const {
    const auto it = rows_.constFind(opponent);
    return it == rows_.cend() ? 0.0 : win_pct_cell(s_.win_pct_by_week[*it], w);
}

void build_win_pct(Season& s) {
    const int k = s.cur_week;
    s.win_pct_by_week.assign(kTeams, std::vector<TaggedValue>(k + 1));
    for (int r = 0; r < kTeams; ++r) {
        auto& row = s.win_pct_by_week[r];
        row[0] = TaggedValue::text(s.team_list[r]);
        // Weeks 1..w counted so far; the counts grow one week at a time.
        int counted = 0, wins = 0;
        for (int w = 1; w <= k; ++w) {
            const std::int16_t m = team_margin(s, r + 1, w);
            if (m != kNoValue) {
                ++counted;
                if (m > 0) ++wins;
            }
            if (counted > 0) row[w] = TaggedValue::dbl(static_cast<double>(wins) / counted);
        }
    }
}

void rebuild_week_tables(Season& s) {
    // Each table stands on its own: a cell of the wrong kind in the weeks already played
    // must not leave the previous selection's winners or byes in place. All three are
    // built; the first error is passed on once they are.
    std::exception_ptr first_error;
    for (void (*build)(Season&) : {count_byes, build_win_pct, list_week_winners}) {
        try {
            build(s);
        } catch (const DataError&) {
            if (!first_error) first_error = std::current_exception();
        }
    }
    if (first_error) std::rethrow_exception(first_error);
}

}  // namespace o97
