#pragma once
// The keys of a drop-down list whose choice does something (opens an entry, marks a player
// paid, starts a replay): the arrow keys, Page Up/Down, Home and End (and the mouse wheel)
// only move through the entries of the closed list; Enter (on the closed list after a
// move, or on the open list), Space on the open list, or a click chooses the entry shown,
// as the list's `activated`. Qt's own list box chooses at every arrow key, which acts on
// an entry the person only passed on the way to another.

class QComboBox;

namespace o97 {

// Gives `box` these keys; the box owns what it takes.
void choose_on_enter_only(QComboBox* box);

}  // namespace o97
