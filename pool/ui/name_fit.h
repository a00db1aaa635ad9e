#pragma once
// Player names are up to 12 characters, and every pool grid shows a name whole: a column
// of names grows to its widest name, taking the room its neighbours do not need.

#include "platform/ui/grid.h"

namespace o97 {

// Pixels the text needs in a cell of g to show whole (the grid's bold font and the cell's
// margins).
int cell_need_px(const FlexGrid* g, const QString& text);
// Widens column col of g (rows from first_row on) until each of its texts shows whole. The
// width comes from the other columns' room beyond their own widest texts; when that is too
// little the grid grows by the rest. Returns the pixels the grid grew by.
int fit_name_column(FlexGrid* g, int col, int first_row = 0);

}  // namespace o97
