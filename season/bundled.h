#pragma once
// The season built into the program: the resource folder :/season with the eleven data
// files of the 1997 season and texture.rle, and the resource folder :/help with the
// twelve help topics.

namespace o97 {

// Registers the bundled resources; call once before the season directory is prepared.
void init_bundled_resources();

}  // namespace o97
