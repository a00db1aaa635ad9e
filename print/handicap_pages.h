#pragma once
// The handicapping screens as one-page reports. Each prints the view of its screen as
// drawn (the grids' cells, in their order) and ends its print job. Positions: u is the
// width of one letter of 12-point Times New Roman, x0 the table's left edge that centres
// it on the page; columns start at x0 plus multiples of u.

#include "data/screen_view.h"
#include "data/season.h"
#include "platform/seams.h"
#include "print/page_writer.h"

namespace o97 {

// The notes under two of the pages.
extern const QString kSpreadNote;  // "Results do not include 'pushes,' or games 'off the board'."
extern const QString kPicksNote;   // "'best' = a strong pick, ..."

// Teams vs. Spread: spread_grid1 then spread_grid2, five columns each, and the note.
bool print_spread(Season& s, Platform& p, const ScreenView& v, PageWriter& w);
// NFL Standings: NFC and AFC side by side, East, Central and West.
bool print_standings(Season& s, Platform& p, const ScreenView& v, PageWriter& w);
// NFL Scores: every game's two lines from the scores screen, with the result of the name's
// colour ("Upset" for red, "Covered" for green).
bool print_scores(Season& s, Platform& p, const ScreenView& v, PageWriter& w);
// The Result column of a scores row whose name has background back.
QString score_result(const Rgb& back);
// NFL 97 Power Rankings: rank1grd then rank2grd.
bool print_ranks(Season& s, Platform& p, const ScreenView& v, PageWriter& w);
// NFL Matchups: two lines a game, visitor then home team, 14 columns.
bool print_matchups(Season& s, Platform& p, const ScreenView& v, PageWriter& w);
// NFL Office Pool Picks: favourite, grade and underdog of every game, and the note.
bool print_office_picks(Season& s, Platform& p, const ScreenView& v, PageWriter& w);

// The letter width u of a page: the given letter in 12-point Times New Roman.
double page_unit(const QString& letter);

}  // namespace o97
