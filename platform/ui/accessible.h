#pragma once
// What a screen reader hears where Qt's own interfaces leave something unsaid: a list box is
// named by its purpose (its accessible name: "Week", "Deadline", "Mark Player Paid") and
// gives its entry ("Week 10", "Friday") as its text and as the selected item of its list
// (Qt's own names a list box by its entry on Linux, which leaves the purpose unsaid); a
// message in place of a screen is a notification; a masked box's changes stay masked.

class QLabel;
class QLineEdit;

namespace o97 {

// Makes the label, a message the window shows in place of a screen ("No players yet!"), a
// notification to a screen reader, which speaks it when it appears. Call it before the
// label is first shown.
void show_as_alert(QLabel* label);

// Makes the box report itself not editable while it is read-only (Qt's own interface keeps
// it editable), with Qt's text, name, value and description as they are, and offer no
// editing of its text to a screen reader then. Call it first in the box's constructor:
// Qt may ask for a box's interface while it is being set up.
void report_read_only_as_not_editable(QLineEdit* box);

// Makes such a box read-only, or editable again, and tells a screen reader of the change.
void set_box_read_only(QLineEdit* box, bool read_only);

// Installs the program's interfaces for every QComboBox, for the boxes above and for the labels shown as alerts;
// once is enough, later calls do nothing. Call it before the first list box is shown.
void install_list_box_accessibility();

// Makes the text changes of every box that masks what is typed (a password box) reach a
// screen reader masked as the box shows them. Once is enough; call it before such a box is
// shown, and install no other update handler after it.
void install_masked_text_events();

}  // namespace o97
