#pragma once
// The 1997 season's games list (season/games1997.csv) built into the program, with every
// final score and closing line: the source of a replayed season.

#include <QString>

namespace o97 {

// The text of games1997.csv.
QString bundled_games_csv();

}  // namespace o97
