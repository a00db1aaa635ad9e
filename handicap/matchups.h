#pragma once
// The matchups screen (screen 4): every game of the selected week as a two-row grid,
// visitor above home team, with the line on the favourite's row, both power ranks, the
// field, and each team's records and weighted margins before the week. And the schedule
// view (screen 12) that a click on one game opens: both teams' whole schedules with the
// scores of the weeks already played.

#include "data/screen_view.h"
#include "data/season.h"
#include "platform/seams.h"

#include <QString>

namespace o97 {

// Grids, labels and the layout of the matchups panel.
inline constexpr int kMatchupGrids = 15;     // MatchupGrid(0..14)
inline constexpr int kMatchupCols = 14;      // team, odds, rnk, field, +500 ... road
inline constexpr int kMatchupBoxes = 3;      // MatchUpsBox(0..2), five grids each
inline constexpr int kGridsPerBox = 5;
inline constexpr int kGridStep = 600;        // twips between the grids of a box (tops 60, 660, ...)
inline constexpr int kGridTop = 60;
inline constexpr int kBoxHomeTops[kMatchupBoxes] = {60, 3060, 6060};
inline constexpr int kScrollMax = 5460;
inline constexpr int kScrollLarge = 1820;    // 5460 / 3
inline constexpr int kScrollSmall = 218;     // 5460 / 25, rounded

// The background of a game whose higher-ranked team covered.
inline constexpr Rgb kMatchupGreen{195, 255, 195};

extern const QString kMatchupsHeading;  // the heading over the grids' columns
extern const QString kMatchupsPrompt;   // "Click a matchup to see teams' schedules ..."
extern const QString kScheduleHeading;  // the heading over each schedule grid

// The scroll bar's value that brings matchup grid g (grid_height twips high) into the view
// of view_height twips, moving as little as possible from value; within 0 to max.
int scroll_to_grid(int g, int value, int grid_height, int view_height, int max);

QString matchup_grid_name(int g);   // "MatchupGrid(3)"
QString sched_grid_name(int i);     // "sched_grid(0)"
QString teamname_label(int i);      // "teamname_lbl(0)"

// Hint keys of the matchups view (ScreenView::hints).
inline const QString kHintGames = QStringLiteral("games");  // grids shown: 0..games-1
inline const QString kHintScrollMax = QStringLiteral("matchups_scroll.max");
inline const QString kHintScrollLarge = QStringLiteral("matchups_scroll.large");
inline const QString kHintScrollSmall = QStringLiteral("matchups_scroll.small");
inline const QString kHintScrollValue = QStringLiteral("matchups_scroll.value");

// Screen 4 for the selected week: "Week 18" gives the completion message; otherwise one
// grid per game (MatchupGrid(g), in the week's game order), the green background of a
// game whose higher-ranked team covered (a Color item after its grid) and byes_lbl.
// Refreshes the power index in team-number order first. A cell of the wrong kind
// replaces the screen with the data-error message.
ScreenView show_matchups(Season& s, Platform& p);

// Screen 12: the schedules of match_team1 (home team of the clicked game, sched_grid(0))
// and match_team2 (the visitor, sched_grid(1)), 17 rows of week number, "@" for a road
// game, opponent and, for the weeks before the selected one, the score; then
// teamname_lbl(0) and (1), each identifier with its won-lost record before the week.
ScreenView game_results(Season& s, Platform& p);

}  // namespace o97
