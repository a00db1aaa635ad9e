#pragma once
// Game results against the spread and the team statistics engine: plain computations
// over the season tables. They read the grids and write only the derived tables of the
// Season (bye_count, week_winners, record_rows, win_pct_by_week, power_index).

#include "data/screen_view.h"
#include "data/season.h"

#include <QHash>
#include <array>
#include <vector>

namespace o97 {

// One game of a week: home team and visitor, team numbers 1..30.
struct Game {
    int home = 0;
    int visitor = 0;
};

// The games of game week w in the common order: home teams in team-number order, each
// with its visitor (found by identifier; a visitor not in teams gives visitor 0).
std::vector<Game> week_games(const Season& s, int w);

enum class StraightUp { NotPlayed, Win, Loss, Tie };
enum class AgainstSpread { NotPlayed, Off, Covered, Push, FailedToCover };

// A team's line and margin in game week w as numbers (255 = none), whatever kind the
// cell holds; the margin is read as a 16-bit integer. Text that is no number throws
// DataError(13) from TaggedValue::number().
double team_line(const Season& s, int t, int w);
std::int16_t team_margin(const Season& s, int t, int w);

StraightUp straight_up(const Season& s, int t, int w);
AgainstSpread against_spread(const Season& s, int t, int w);
bool is_upset(const Season& s, int t, int w);  // an underdog that covered

// A team's result against the line as the scores screen marks it: the favourite that
// covered, the underdog that covered (an upset), a push, a game off the board; None for
// the team that failed to cover and for a game not played.
enum class ResultMark { None, Covered, Upset, Push, Off };
struct GameMarks {
    ResultMark home = ResultMark::None;
    ResultMark visitor = ResultMark::None;
};
GameMarks result_marks(const Season& s, int home, int w);
QString result_mark_text(ResultMark m);  // "covered", "upset", "push", "off"; empty for None

struct GameColors {
    Rgb home{255, 255, 255};
    Rgb visitor{255, 255, 255};
};
inline constexpr Rgb kGray{235, 235, 235};
inline constexpr Rgb kUpsetRed{255, 190, 190};
inline constexpr Rgb kCoverGreen{195, 255, 195};
GameColors result_colors(const Season& s, int home, int w);

// Derived tables of the selected week (k = cur_week).
void count_byes(Season& s);
void list_week_winners(Season& s);
void build_win_pct(Season& s);
// An opponent's winning percentage through week w, from its row of win_pct_by_week (found
// by identifier in column 0); a missing row or cell reads as 0. At least 0.5 makes it a
// "+500" opponent for a game of week w, below a "-500" one.
double opponent_pct(const Season& s, const QString& opponent, int w);
// The rows of win_pct_by_week by identifier, for the many look-ups of a whole table's
// computation: pct() reads as opponent_pct (the first row of an identifier counts).
class WinPctRows {
public:
    explicit WinPctRows(const Season& s);
    double pct(const QString& opponent, int w) const;

private:
    const Season& s_;
    QHash<QString, int> rows_;
};
void team_record(Season& s, int row);  // fills record_rows[row] columns 1..3

// The week selector's recalculation: count_byes, build_win_pct, list_week_winners. Each
// is built even when an earlier one meets a cell of the wrong kind; the first DataError
// is thrown after all three.
void rebuild_week_tables(Season& s);

struct TeamStats {
    std::int16_t plus_won = 0, plus_lost = 0, minus_won = 0, minus_lost = 0;
    std::int16_t grass_won = 0, grass_lost = 0, turf_won = 0, turf_lost = 0;
    std::int16_t home_won = 0, home_lost = 0, road_won = 0, road_lost = 0;
    std::int16_t last4_won = 0, last4_lost = 0;
    double plus_margin = 0.0, minus_margin = 0.0;
    QString last_result = QStringLiteral("n/a");
    bool counted = false;  // at least one counted game: the team has a power index
    double index = 0.0;
};

// One team's record before the selected week; writes its index into its power_index
// row (found by identifier) when it has at least one counted game.
TeamStats team_stats(Season& s, int t);
// What team_stats writes into power_index for team t's statistics st.
void put_power_index(Season& s, int t, const TeamStats& st);
// Exchange sort of rows 0..29, largest index first; "n/a" ranks above every number.
void sort_power_index(Season& s);
// keep_order false (or a table never filled since start-up): rows 0..29 first get the
// teams in team-number order. Then every index is "n/a", team_stats runs for teams
// 1..30 and the table is sorted. Sets power_index_filled.
// stats, when given, receives every team's statistics (team t at t - 1), as team_stats
// gives them.
void refresh_power_index(Season& s, bool keep_order, std::array<TeamStats, kTeams>* stats = nullptr);
// Row of ident in power_index (its rank - 1), or -1.
int power_row(const Season& s, const QString& ident);

}  // namespace o97
