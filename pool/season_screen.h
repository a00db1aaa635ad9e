#pragma once
// "Weekly Summaries" (screen 9): scores every entry of the selected week into the pick
// table (week_wins, week_games), ranks the week's paid entries with the Monday-night
// tiebreaker, and ranks all players over the season up to the selected week.

#include "data/screen_view.h"
#include "data/season.h"
#include "platform/seams.h"

#include <optional>
#include <vector>

namespace o97 {

constexpr int kSeasonScreen = 9;

// Layout of season_win, in twips: the week table on the left, the season table beside it.
namespace season_layout {
constexpr int kWeekCols = 7;
constexpr int kSeasonCols = 5;
// Both tables' columns are shares of the season table's width.
inline const std::vector<double> kWeekShares = {0.075, 0.3, 0.18, 0.18, 0.22, 0.135, 0.135};
inline const std::vector<double> kSeasonShares = {0.1, 0.3, 0.17, 0.17, 0.17};
constexpr int kSeasonGridWidth = 3800;
constexpr int kWeekGridWidth = 4715;  // its columns (1.225 x 3800) and the borders
constexpr int kGridHeight = 3435;     // 15 rows of 225 and the borders
constexpr int kMargin = 120;
constexpr int kLabelHeight = 285;
constexpr int kPanelWidth = kMargin + kWeekGridWidth + kMargin + kSeasonGridWidth + kMargin;
constexpr int kPanelHeight = kMargin + kLabelHeight + kGridHeight + kMargin + kLabelHeight + kMargin;
}  // namespace season_layout

// The Monday-night game of the selected week: the first team in team-number order whose
// game day is "mon", and the team its matchups cell names. nullopt when the week has no
// Monday game or its opponent is not in teams.
struct MondayResult {
    int home = 0;  // the first "mon" team (whatever its site)
    int opponent = 0;
    bool scored = false;  // both scores are in; total and margin mean nothing until then
    double total = 0;     // the two scores added
    double margin = 0;    // their absolute difference
};
std::optional<MondayResult> monday_result(const Season& s);

// Scores every entry of the selected week into the pick table, as the screen does each
// time it is drawn: a paid entry (a tiebreaker above 0 and paid) gets its wins over the
// pick rows and the Monday-night pick and the count of the week's games with both scores
// in, every other player 0 and 0. Needs count_players and the week's list_week_winners. Returns every player's wins,
// by slot (paid or not).
std::vector<int> score_week(Season& s);

// The header row of the week table, as the main window's load writes it.
std::vector<QString> week_table_header();

// Fills the Weekly Summaries view and records the week's results: the labels Label7(1),
// Label20, Label9(0), Label9(1), the week table season_grid(0) (only while it is shown:
// paid entries and not "Week 18") and the season table season_grid(1), with the hints
// season_grid(0).visible, season_grid(0).rows and season_grid(1).rows.
ScreenView show_season(Season& s, Platform& p);

}  // namespace o97
