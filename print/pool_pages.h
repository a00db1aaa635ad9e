#pragma once
// The four printed pages of the office pool. Each prints the grid its screen procedure
// has just filled (the view that procedure returned) at fixed column positions, as one
// print job: the Monday page monday_grid and Paid_lbl, the week page season_grid(0) and
// Label9(0), the season page season_grid(1), the picks page week_grid (turned on its
// side: one player a line) and Pooldol_lbl. No page computes a result of its own.

#include "data/screen_view.h"
#include "data/season.h"
#include "print/page_writer.h"

#include <QString>

namespace o97 {

// The rewrite of the Monday page: a fate text beginning with "more than " becomes ">"
// followed by the text from its tenth character on ("more than 44 pts" -> "> 44 pts").
// Other texts come back unchanged.
QString shortened_range(const QString& text);

// Each page returns false, before anything is drawn, when the view holds no grid for it
// (its screen showed a message instead), and otherwise the end of its job (false when the
// job failed).

// "NFL Monday Matchups": every row of monday_grid. The fate cells it rewrites change in
// the view as well, so the screen shows "> 44 pts" once the view is drawn again.
bool print_monday(PageWriter& w, ScreenView& v);
// "Pool Results": rows 0 to paid_count of the week table season_grid(0).
bool print_week(PageWriter& w, const ScreenView& v, int paid_count);
// "Pool Season Standings": every row of the season table season_grid(1).
bool print_season(PageWriter& w, const ScreenView& v);
// "Pool Players' Picks": one line per player column of week_grid.
bool print_picks(PageWriter& w, const ScreenView& v);

}  // namespace o97
