#pragma once
// The Pool Master's screen "Manage the Pool" (screen 11) without any window: what each
// control holds, and the handling of every click, key and choice on it, on the password
// panel, the print menu and the backup panel. The panel forwards the events and shows
// the state; tests drive this directly.

#include "data/season.h"
#include "platform/seams.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace o97 {

constexpr int kManagerScreen = 11;

// The entries of the deadline list PoolMan_setday, by position 0..4 (days after the
// week's starting Tuesday).
const QStringList& deadline_days();

// --- the check boxes bound to the week's pool settings (row cur_week) ---
// Setting a box to the state it has stores nothing; a change stores 1 or 0.
void set_entry_lock_box(Season& s, bool ticked);   // PoolMan_lockentryscreen -> entry_locked
void set_scores_lock_box(Season& s, bool ticked);  // PoolMan_lockscores -> scores_locked

// The deadline date of the selected week: its starting Tuesday plus the position of the
// deadline list's choice (-1 when nothing is chosen).
QDate deadline_date(const Season& s);

// The picks-due text of week w as the entry screen shows it: picks_due_text, and in a
// replayed season the real date of the deadline after its day ("Thursday 14 Jan 2027/$5"),
// the program's today and the real date taken from clock.
QString entry_picks_due_text(const Season& s, int w, ClockSeam& clock);

// The week selector's lifting of the entry lock: when today (s.today) is before the
// selected week's deadline date, the entry lock box is unticked (storing 0 for the week
// when it was ticked).
void lift_entry_lock_for_deadline(Season& s);

// The names of a sorted list box: alphabetical without regard to case.
void sort_names(QStringList& names);

// A sorted combo box: its list and the text of its text line. Every assignment of the text
// counts (rev), so that a panel puts it into the text line only when a handler set it and
// leaves a name being typed alone.
struct NameCombo {
    QStringList items;
    QString text;
    bool enabled = true;
    int rev = 0;
    void set_text(const QString& t) {
        text = t;
        ++rev;
    }
};

// Where the keyboard focus is (what the handlers move it to).
enum class ManFocus { None, Screen, Fee, PasswordBox, PrintUnpaid };

struct PasswordPanel {
    bool shown = false;
    QString caption;
    QString text;
    bool masked = true;  // the text shows as "*" (the box's design; unmasked only for "none")
    int selected = 0;     // characters selected from the start, when select_now is set
    bool select_now = false;
    // Changing the password: the new one was typed once and is asked for again.
    bool confirming = false;
};

// The password panel's texts when a new password is asked for the second time, and when
// the two differ.
inline const QString kPasswordAgainCaption = QString(63, QChar(' ')) + QStringLiteral("Password Again");
inline const QString kPasswordsDiffer =
    QStringLiteral("The two passwords you typed are not the same.  Your password is not changed.");

struct PrintMenu {
    bool shown = false;
    bool unpaid = false;  // manprint_chkbx(0) "Unpaid Players"
    bool blank = false;   // manprint_chkbx(2) "Blank Pick Sheet"
};

struct BackupPanel {
    bool shown = false;
    std::vector<Volume> drives;  // Drive1
    int drive = -1;              // the selected drive
    QString dir;                 // the directory selected in Dir1
    QString info = QStringLiteral("backup path");  // backup_info, the path box
};

// The Replay control: a drop-down list ("Off", "Week 02" to "Week 18") of the replay of the
// season and, beside it, what the season's replay file holds. Enabled only while a
// password is set.
struct ReplayControl {
    bool enabled = false;
    int chosen = 0;  // 0 "Off", k the week k + 1
    QString status;
};
// The list's entries.
QStringList replay_choices();

// What the controls of the screen hold.
struct ManagerScreen {
    bool shown = false;
    QString fee_text;           // entryfee_txt
    bool fee_select_now = false;  // select the fee box's first 3 characters
    NameCombo entrypaid{{}, QStringLiteral("Unpaid entries"), true, 1};
    NameCombo changename{{}, QStringLiteral("Change player's name"), true, 1};
    NameCombo unlockentry{{}, QStringLiteral("Locked entries"), true, 1};
    bool unlock_panel_enabled = true;  // SSPanel6
    bool lockentry_enabled = true;
    bool lockscores_enabled = true;
    bool batch_enabled = true;
    ManFocus focus = ManFocus::None;
    PasswordPanel password;
    PrintMenu print;
    BackupPanel backup;
    ReplayControl replay;
};

class PoolManager {
public:
    PoolManager(Season& s, Platform& p);

    Season& season() { return s_; }
    const ManagerScreen& screen() const { return scr_; }

    // --- hooks to the window and to printing (an empty hook does nothing) ---
    std::function<void()> switch_to_screen;  // the switcher, entering screen 11
    std::function<void()> present;           // centre the screen, let events run, show it
    std::function<void()> changed;           // the state changed: redraw
    std::function<bool()> choose_printer;    // the system print dialog; false when cancelled
    std::function<void()> print_unpaid;      // prints the unpaid list
    std::function<void()> print_blank_sheet;  // marks the sheet blank, lays out the week, prints it
    // A replay moved back from the program's day was_today to today: takes out of the season
    // (its files and this run's tables) the revealed results now ahead again; hidden gets a
    // line per week. False with error set when the files could not be written.
    std::function<bool(const QDate& today, const QDate& was_today, QStringList* hidden, QString* error)>
        hide_revealed;

    // The toolbar's "Manage the Pool": the password panel to log in, or without a
    // password the screen itself.
    void open();
    // Sets the screen up for the selected week and shows it.
    void show_man();
    // Applies the lock controls for the password state.
    void apply_lock_controls();
    // The deadline question of the screen's set-up.
    void deadline_check();

    // --- the password panel ---
    void change_password();  // SSCommand1
    void password_clicked();  // a click into the box
    void password_typed(const QString& text);  // a key changed the box's text
    void password_enter();    // the Enter key in the box or a click on "Enter"
    // The "Enter" button's second handler: the Escape key while the button has the focus.
    void password_enter_escape();
    void password_cancel();   // "Cancel"

    // --- fee and deadline ---
    void fee_clicked();
    void fee_changed(const QString& text);  // every change of the text, by typing or from code
    void fee_lost_focus();
    void fee_enter();
    void setday_chosen(int index);

    // --- check boxes (the state after the click) ---
    void lockentry_clicked(bool ticked);
    void lockscores_clicked(bool ticked);
    void batch_clicked(bool ticked);

    // --- the name lists ---
    void entrypaid_chosen(const QString& name);
    void unlockentry_chosen(const QString& name);
    void changename_chosen(const QString& name);
    void changename_enter(const QString& typed);

    // --- the print menu ---
    void print_menu_open();  // SSCommand4
    void print_box_clicked(int index, bool ticked);  // manprint_chkbx 0 or 2
    void print_menu_print();
    void print_menu_cancel();

    // --- the Replay control ---
    // A choice in the list: asks to start the replay on that week this real week (or to
    // end it) and writes (or removes) the season's replay file; the replay takes effect
    // the next time the program starts.
    void replay_chosen(int index);

    // --- the backup panel ---
    void backup_open();  // SSCommand2
    void drive_chosen(int index);
    void dir_chosen(const QString& path);
    // The path box: the person edits it (text), Enter chooses the directory it names (a
    // relative path counts from the directory chosen); a path that is no directory is
    // refused with "That path doesn't exist." and the box shows the chosen one again.
    void backup_path_typed(const QString& text);
    void backup_path_enter();
    // "New Folder": makes the directory the path box names when it does not exist yet (in
    // an existing directory), else "New Folder" ("New Folder 2", ...) inside the one it
    // names, and chooses it.
    void backup_new_folder();
    void backup_ok();
    void backup_cancel();
    const QString& backup_dir() const { return backup_dir_; }

    void set_focus(ManFocus f);
    // A request to select the first characters of the fee box (3) or the password box (6),
    // taken once by the panel that draws it: the count, or 0 when there is none.
    int take_fee_selection();
    int take_password_selection();
    // True once after a handler moved the focus (to screen().focus).
    bool take_focus_request();
    const QString& old_name() const { return old_name_; }
    // A click on the rename list's text line opens its list while no new name is being
    // typed there (the line shows "Change a name"); once a name is chosen the click places
    // the cursor in it.
    bool changename_opens_on_click() const;

private:
    void refill_unlock_list();
    void refill_paid_list();
    void refill_name_list();
    void refresh_replay();
    void close_password_panel();
    void select_app_drive();
    void select_drive_of(const QString& path);  // the drive whose directory holds path most closely
    QString typed_backup_path() const;         // the path box's text as an absolute, clean path
    void notify();

    Season& s_;
    Platform& p_;
    ManagerScreen scr_;
    QString pending_password_;  // the new password as first typed, while it is asked again
    QString old_name_;  // the name last chosen in PoolMan_changename
    bool focus_now_ = false;
    QString backup_dir_;
};

}  // namespace o97
