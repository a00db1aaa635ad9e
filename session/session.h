#pragma once
// The program's working session without any window: the week selector's logic and the
// dispatch of screen procedures by screen number. The main window and the report tool
// both run the program through it, so both compute every screen the same way.

#include "data/screen_view.h"
#include "data/season.h"
#include "platform/seams.h"

#include <vector>

namespace o97 {

// A screen procedure: computes what its screen shows for the selected week. It may change
// working tables of the season (the power index order, the pool's week results) as the
// screen does. A view with final_msg set means the screen is replaced by that message.
using ScreenProc = ScreenView (*)(Season& s, Platform& p);

// The procedure of screen n (0..9, 11, 12), or nullptr when no procedure is built for it.
ScreenProc screen_proc(int n);

// For tests: proc stands in for screen n's procedure until clear_test_screen_procs()
// (nullptr makes screen n have none).
void install_test_screen_proc(int n, ScreenProc proc);
void clear_test_screen_procs();

// The screens the week selector re-runs for cur_screen, in their order: none for -1,
// 4 then 12 for the team schedules, the screen itself otherwise.
std::vector<int> rerun_order(int cur_screen);

// Runs screen n's procedure and keeps cur_screen as the switcher does: n, or -1 when a
// message replaced the screen. Screen 12 is the schedule view of match_team1/match_team2
// (what a click on a matchup opens).
ScreenView run_screen(Season& s, Platform& p, int n);

// The week selector's re-run of the screen now shown (cur_screen): screen 12 runs the
// matchups and then the schedule view, whose view is returned. cur_screen -1: nothing
// runs and the returned view is empty (screen -1, no message).
ScreenView rerun_current_screen(Season& s, Platform& p);

// A click on matchup grid g of the matchups view mv: team 2 is the identifier in row 0
// column 0 (the visitor), team 1 the one in row 1 (home). False when grid g is not shown.
bool choose_matchup(Season& s, const ScreenView& mv, int g);

// The week selector's first run (from the window's load): week_text from cur_week,
// clears the first-run mark, rebuilds the week tables, clears entering_picks.
void week_first_run(Season& s);

// A later run: sets week_text and cur_week to index, unticks the pool manager's entry lock
// box while the week's deadline is ahead (never in a replayed season), rebuilds the week tables, clears
// entering_picks, sets reset_entry. Re-running the current screen is the caller's
// (run_screen(s, p, s.cur_screen) when cur_screen is not -1).
void select_week(Season& s, int index);

// Start-up's locking of past weeks: entry_locked of rows 0..cur_week-1 holding 0 becomes 1.
void lock_past_weeks(Season& s);

}  // namespace o97
