#pragma once
// Which of the selected week's picks other players may see. A week's picks are secret
// until its entries are locked (by the Pool Master, or as a past week at start-up) or the
// week has passed; in a replayed season a game whose day has begun is locked already, so
// its picks are shown while the rest of the week stays secret.

#include "data/season.h"

#include <QDate>
#include <vector>

namespace o97::web {

struct PickSecrecy {
    std::vector<bool> row_shown;  // the week's pick rows, in the entry screen's order
    bool monday_shown = false;    // the Monday-night (tiebreaker) game: its pick and points
    bool all_shown() const;
    bool any_shown() const;
};

// The secrecy of the selected week's picks on the program's day today. Counts the byes.
PickSecrecy pick_secrecy(Season& s, const QDate& today);

}  // namespace o97::web
