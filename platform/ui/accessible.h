#pragma once
// What a screen reader hears of the program's drop-down lists: a list box is named by its
// purpose (its accessible name: "Week", "Deadline", "Mark Player Paid") and its value is
// the entry shown ("Week 10", "Friday"). Qt's own interface names a list box by its entry on
// Linux, which leaves the list's purpose unsaid.

class QLabel;

namespace o97 {

// Makes the label, a message the window shows in place of a screen ("No players yet!"), a
// notification to a screen reader, which speaks it when it appears. Call it before the
// label is first shown.
void show_as_alert(QLabel* label);

// Installs the program's interface for every QComboBox; once is enough, later calls do
// nothing. Call it before the first list box is shown.
void install_list_box_accessibility();

// Makes the text changes of every box that masks what is typed (a password box) reach a
// screen reader masked as the box shows them. Once is enough; call it before such a box is
// shown, and install no other update handler after it.
void install_masked_text_events();

}  // namespace o97
