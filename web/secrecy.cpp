/*
 * Turns the week's lock and the games' own locks into flags telling which picks to show, one per
 * pick row and one for Monday.
 */
#include "web/secrecy.h"

#include "pool/players.h"

#include <algorithm>

namespace o97::web {

bool PickSecrecy::all_shown() const {
    return monday_shown && std::all_of(row_shown.begin(), row_shown.end(), [](bool b) { return b; });
}

bool PickSecrecy::any_shown() const {
    return monday_shown || std::any_of(row_shown.begin(), row_shown.end(), [](bool b) { return b; });
}

PickSecrecy pick_secrecy(Season& s, const QDate& today) {
    count_byes(s);
    const int gw = s.cur_week + 1;
    const WeekPickRows games = pick_rows(s, gw);
    // With start_week 3, a cur_week of 2 is not open, so every game shows.
    const bool open = !entry_locked(s, s.cur_week) && s.cur_week >= s.start_week;
    auto shown = [&](const Game& g) { return !open || game_locked(s, gw, g, today); };
    PickSecrecy out;
    for (const Game& g : games.rows) out.row_shown.push_back(shown(g));
    // Without a Monday game the flag follows the week as a whole.
    out.monday_shown = games.monday ? shown(*games.monday) : !open;
    return out;
}

}  // namespace o97::web
