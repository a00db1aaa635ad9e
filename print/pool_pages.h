#pragma once
// The four printed pages of the office pool. Each prints the grid its screen procedure
// has just filled (the view that procedure returned) at fixed column positions, as one
// print job: the Monday page monday_grid and Paid_lbl, the week page season_grid(0) and
// Label9(0), the season page season_grid(1), the picks page week_grid (turned on its
// side: one player a line) and Pooldol_lbl. No page computes a result of its own.

#include "data/screen_view.h"
#include "data/season.h"
#include "platform/seams.h"
#include "print/page_writer.h"

#include <functional>

#include <QString>

namespace o97 {

// The rewrite of the Monday page: a fate text beginning with "more than " becomes ">"
// followed by the text from its tenth character on ("more than 44 pts" -> "> 44 pts").
// Other texts come back unchanged.
QString shortened_range(const QString& text);

// The pages as the print dialog runs them (its PageProc), each after its screen
// procedure has drawn v. Each returns false, before anything is drawn, when v holds no
// grid for it (its screen showed a message instead), and otherwise the end of its job
// (false when the job failed).

// "NFL Monday Matchups": every row of monday_grid. The fate cells it rewrites change in
// the screen's grid as well: the rewritten view goes to the screen redraw, so the screen
// shows "> 44 pts" after printing (until it is filled again).
bool print_monday(Season& s, Platform& p, const ScreenView& v, PageWriter& w);
// "Pool Results": rows 0 to paid_count of the week table season_grid(0).
bool print_week(Season& s, Platform& p, const ScreenView& v, PageWriter& w);
// "Pool Season Standings": every row of the season table season_grid(1).
bool print_season(Season& s, Platform& p, const ScreenView& v, PageWriter& w);
// "Pool Players' Picks": one line per player column of week_grid.
bool print_picks(Season& s, Platform& p, const ScreenView& v, PageWriter& w);

// Where a page hands back a view of its screen that it changed (the Monday page's
// rewrite): the main window fills that screen's panel with it. Empty: nobody is told.
using ScreenRedraw = std::function<void(int screen, const ScreenView& v)>;
void set_screen_redraw(ScreenRedraw redraw);

}  // namespace o97
