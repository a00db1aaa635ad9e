// The pool manager's screen without a window: opening with and without a password, the
// password panel, the lock boxes and their bindings, the deadline question and the week
// selector's lifting of the entry lock, fee and deadline, paid and locked entries,
// renames, batch mode, the print menu and the backup panel.

#include "data/password.h"
#include "data/replay.h"
#include "session/session.h"
#include "pool/manager.h"
#include "pool/players.h"
#include "support_pool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace o97;
using namespace o97::poolfix;

namespace {

const QString kBlanks63(63, QChar(' '));

struct Man {
    Season s = season_1997();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    PoolManager m{s, p};
    int switches = 0, presents = 0;

    Man() {
        m.switch_to_screen = [this] { ++switches; };
        m.present = [this] { ++presents; };
        hp.clock.date = QDate(1997, 7, 1);  // before every deadline
        // Ann (unpaid), Bob (paid, locked), Cy (no entry) in week index 4.
        for (const char* n : {"Ann", "Bob", "Cy"}) add_player(s, n);
        choose_week(s, 4);
        Entry e;
        e.paid = false;
        e.lock = "0";
        enter(s, 0, 4, e);
        enter(s, 1, 4, Entry{});
    }
    void with_password(const QString& pw) { set_password(s, pw); }
    QStringList texts() const {
        QStringList t;
        for (const auto& m : hp.messages.shown) t << m.text;
        return t;
    }
    int cell(int w, int c) const { return int(s.pool[w][c].try_number().value_or(-1)); }
};

}  // namespace

TEST(Manager, WithoutPasswordOpensDirectlyWithTheLocksOff) {
    Man x;
    x.s.pool[4][pool_cell::scores_locked] = TaggedValue::int16(1);
    x.s.poolman_lockscores = true;  // left ticked from an earlier password
    x.m.open();
    EXPECT_FALSE(x.m.screen().password.shown);
    EXPECT_TRUE(x.m.screen().shown);
    EXPECT_EQ(x.switches, 1);
    EXPECT_EQ(x.presents, 1);
    EXPECT_EQ(x.s.cur_screen, 11);
    EXPECT_FALSE(x.s.poolman_lockscores);
    EXPECT_FALSE(x.s.poolman_lockentryscreen);
    EXPECT_EQ(x.cell(4, pool_cell::scores_locked), 0);  // turned off through the binding
    const ManagerScreen& scr = x.m.screen();
    EXPECT_FALSE(scr.lockscores_enabled || scr.lockentry_enabled || scr.batch_enabled || scr.unlock_panel_enabled ||
                 scr.unlockentry.enabled);
    // The lists of the week.
    EXPECT_EQ(scr.entrypaid.items, QStringList{"Ann"});
    EXPECT_EQ(scr.entrypaid.text, "Unpaid entries");
    EXPECT_EQ(scr.unlockentry.items, QStringList{"Bob"});
    EXPECT_EQ(scr.unlockentry.text, "Locked entries");
    EXPECT_EQ(scr.changename.items, (QStringList{"Ann", "Bob", "Cy"}));
    EXPECT_EQ(scr.changename.text, "Change a name");
    EXPECT_EQ(scr.fee_text, "5");
    EXPECT_EQ(x.s.poolman_setday, 3);  // Friday
    EXPECT_TRUE(x.hp.messages.shown.empty());
}

TEST(Manager, LogInRightAndWrong) {
    Man x;
    x.with_password("Pw");
    x.m.open();
    const PasswordPanel& pw = x.m.screen().password;
    ASSERT_TRUE(pw.shown);
    EXPECT_EQ(pw.caption, kBlanks63 + "Enter Your Password");
    EXPECT_EQ(pw.text, " ");
    EXPECT_EQ(pw.selected, 6);
    EXPECT_TRUE(pw.masked);  // the box is masked from the start
    EXPECT_EQ(x.m.screen().focus, ManFocus::PasswordBox);
    EXPECT_FALSE(x.m.screen().shown);

    // A wrong password closes the panel without a message and changes nothing.
    const auto pool = x.s.pool;
    const auto picks = x.s.picks;
    x.m.password_typed("pw");
    EXPECT_TRUE(pw.masked);
    x.m.password_enter();
    EXPECT_FALSE(pw.shown);
    EXPECT_FALSE(x.m.screen().shown);
    EXPECT_TRUE(x.hp.messages.shown.empty());
    EXPECT_EQ(x.s.pool, pool);
    EXPECT_EQ(x.s.picks, picks);

    x.m.open();
    x.m.password_typed("Pw");
    x.m.password_enter();
    EXPECT_FALSE(pw.shown);
    EXPECT_TRUE(x.m.screen().shown);
    EXPECT_TRUE(x.s.poolman_lockscores);
    EXPECT_TRUE(x.m.screen().lockscores_enabled && x.m.screen().batch_enabled);
}

TEST(Manager, PasswordBoxTakesEightCharactersAndMasksOnClick) {
    Man x;
    x.m.change_password();  // no password: unmasked "none"
    EXPECT_EQ(x.m.screen().password.text, "none");
    EXPECT_FALSE(x.m.screen().password.masked);
    EXPECT_TRUE(x.s.password_change);
    x.m.password_clicked();
    EXPECT_TRUE(x.m.screen().password.masked);
    x.m.password_typed("123456789");
    EXPECT_EQ(x.m.screen().password.text, "12345678");
}

TEST(Manager, ChangingThePassword) {
    Man x;
    x.m.show_man();
    // A new password is asked for a second time before the question.
    x.m.change_password();
    x.m.password_typed("secret");
    x.m.password_enter();
    const PasswordPanel& pw = x.m.screen().password;
    EXPECT_TRUE(pw.shown);
    EXPECT_TRUE(x.hp.messages.shown.empty());
    EXPECT_EQ(pw.caption, QString(63, ' ') + "Password Again");
    EXPECT_EQ(pw.text, " ");
    EXPECT_TRUE(pw.masked);
    EXPECT_EQ(x.m.screen().focus, ManFocus::PasswordBox);
    EXPECT_EQ(x.s.password, TaggedValue::text("none"));
    // Cancelled: nothing changes.
    x.m.password_typed("secret");
    x.hp.messages.answers = {Answer::Cancel};
    x.m.password_enter();
    ASSERT_EQ(x.hp.messages.shown.size(), 1u);
    EXPECT_EQ(x.hp.messages.shown[0].text, "Really Change Your Password?");
    EXPECT_EQ(x.hp.messages.shown[0].buttons, Buttons::OKCancel);
    EXPECT_EQ(x.hp.messages.shown[0].icon, Icon::Question);
    EXPECT_EQ(x.hp.messages.shown[0].title, "Change Password?");
    EXPECT_FALSE(x.m.screen().password.shown);
    EXPECT_EQ(x.s.password, TaggedValue::text("none"));

    // Typed differently the second time: a message, nothing changes; the next change
    // starts again from the first typing.
    x.hp.messages.shown.clear();
    x.m.change_password();
    x.m.password_typed("secret");
    x.m.password_enter();
    x.m.password_typed("secrte");
    x.m.password_enter();
    ASSERT_EQ(x.hp.messages.shown.size(), 1u);
    EXPECT_EQ(x.hp.messages.shown[0].text,
              "The two passwords you typed are not the same.  Your password is not changed.");
    EXPECT_EQ(x.hp.messages.shown[0].buttons, Buttons::OK);
    EXPECT_EQ(x.hp.messages.shown[0].icon, Icon::Exclamation);
    EXPECT_EQ(x.hp.messages.shown[0].title, "Change Password?");
    EXPECT_FALSE(pw.shown);
    EXPECT_EQ(pw.caption, QString(63, ' ') + "Enter Your Password");
    EXPECT_EQ(x.s.password, TaggedValue::text("none"));
    EXPECT_FALSE(x.s.poolman_lockscores);

    // Confirmed: stored hashed, the locks applied for the new state.
    x.m.change_password();
    x.m.password_typed("secret");
    x.m.password_enter();
    EXPECT_FALSE(pw.caption.endsWith("Enter Your Password"));
    x.m.password_typed("secret");
    x.m.password_enter();
    EXPECT_TRUE(is_hashed_password(x.s.password.to_text()));
    EXPECT_TRUE(check_password(x.s, "secret"));
    EXPECT_TRUE(x.s.poolman_lockscores);
    EXPECT_EQ(x.cell(4, pool_cell::scores_locked), 1);

    // With a password the change box is masked and holds four blanks; "none" removes it.
    x.m.change_password();
    EXPECT_EQ(x.m.screen().password.text, "    ");
    EXPECT_TRUE(x.m.screen().password.masked);
    x.m.password_typed("none");
    x.m.password_enter();
    EXPECT_EQ(x.s.password, TaggedValue::text("none"));
    EXPECT_FALSE(x.s.poolman_lockscores);
    EXPECT_EQ(x.cell(4, pool_cell::scores_locked), 0);
    x.m.open();  // straight to the screen
    EXPECT_FALSE(x.m.screen().password.shown);
}

TEST(Manager, EnterButtonEscapeAppliesTheLocksAndCloses) {
    Man x;
    x.with_password("pw");
    x.m.open();
    x.m.password_enter_escape();
    EXPECT_FALSE(x.m.screen().password.shown);
    EXPECT_TRUE(x.s.poolman_lockscores);
    EXPECT_FALSE(x.m.screen().shown);
}

TEST(Manager, FirstOpeningLocksScoresLaterWeeksKeepTheirStoredLock) {
    Man x;
    x.with_password("pw");
    EXPECT_EQ(x.cell(4, pool_cell::scores_locked), 0);
    x.m.open();
    x.m.password_typed("pw");
    x.m.password_enter();
    EXPECT_EQ(x.cell(4, pool_cell::scores_locked), 1);
    // Another week with the box still ticked: that week's stored lock stays as it is.
    choose_week(x.s, 2);
    x.m.show_man();
    EXPECT_EQ(x.cell(2, pool_cell::scores_locked), 0);
    EXPECT_TRUE(x.s.poolman_lockscores);
    // The entry lock box shows the week's stored lock.
    x.s.pool[6][pool_cell::entry_locked] = TaggedValue::int16(1);
    choose_week(x.s, 6);
    x.m.show_man();
    EXPECT_TRUE(x.s.poolman_lockentryscreen);
}

TEST(Manager, DeadlineQuestionNamesTheWeekAndNotOnTheDeadlineDay) {
    // Week 05 starts on Tuesday 29 July 1997; its Friday deadline is 1 August.
    for (const auto& [today, asked] : {std::pair{QDate(1997, 8, 1), false}, std::pair{QDate(1997, 8, 2), true}}) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        Man x;
        x.with_password("pw");
        x.hp.clock.date = today;
        x.hp.messages.answers = {Answer::Yes};
        x.m.show_man();
        if (!asked) {
            EXPECT_TRUE(x.hp.messages.shown.empty());
            EXPECT_EQ(x.cell(4, pool_cell::entry_locked), 0);
            continue;
        }
        ASSERT_EQ(x.hp.messages.shown.size(), 1u);
        const auto& q = x.hp.messages.shown[0];
        EXPECT_EQ(q.text, "The entry deadline for 5 has passed.  Do you want to lock the Entry screen?");
        EXPECT_EQ(q.buttons, Buttons::YesNo);
        EXPECT_EQ(q.icon, Icon::Exclamation);
        EXPECT_EQ(q.title, "Warning");
        EXPECT_TRUE(x.s.poolman_lockentryscreen);
        EXPECT_EQ(x.cell(4, pool_cell::entry_locked), 1);
        // Already locked: not asked again.
        x.m.show_man();
        EXPECT_EQ(x.hp.messages.shown.size(), 1u);
    }
    // No: nothing changes; and without a password nothing is asked.
    Man no;
    no.with_password("pw");
    no.hp.clock.date = QDate(1997, 8, 2);
    no.hp.messages.answers = {Answer::No};
    no.m.show_man();
    EXPECT_EQ(no.cell(4, pool_cell::entry_locked), 0);
    Man none;
    none.hp.clock.date = QDate(1997, 8, 2);
    none.m.show_man();
    EXPECT_TRUE(none.hp.messages.shown.empty());
}

TEST(Manager, WeekSelectorLiftsTheEntryLockWhileTheDeadlineIsAhead) {
    Man x;
    x.s.poolman_setday = 3;  // Friday
    struct Case {
        QDate today;
        bool lifted;
    };
    // Week 06 (index 5) starts on 5 August; its Friday is 8 August.
    for (const Case& c : {Case{QDate(1997, 8, 7), true}, Case{QDate(1997, 8, 8), false}}) {
        x.s.today = c.today;
        x.s.poolman_lockentryscreen = true;
        x.s.pool[5][pool_cell::entry_locked] = TaggedValue::int16(1);
        select_week(x.s, 5);
        EXPECT_EQ(x.s.poolman_lockentryscreen, !c.lifted);
        EXPECT_EQ(x.cell(5, pool_cell::entry_locked), c.lifted ? 0 : 1);
    }
}

TEST(Manager, MarkingPaidAndUnlocking) {
    Man x;
    x.with_password("pw");
    x.m.show_man();
    x.hp.messages.answers = {Answer::Cancel};
    x.m.entrypaid_chosen("Ann");
    EXPECT_EQ(x.hp.messages.shown.back().text, "Lock Ann's entry and mark it paid?");
    EXPECT_EQ(x.hp.messages.shown.back().title, " ");
    EXPECT_EQ(pick_text(x.s, 0, field::entry_paid, 4), "0  ");
    x.s.reset_entry = false;
    x.m.entrypaid_chosen("Ann");
    EXPECT_EQ(pick_text(x.s, 0, field::entry_paid, 4), "1  ");
    EXPECT_EQ(pick_text(x.s, 0, field::entry_lock, 4), "1  ");
    EXPECT_TRUE(x.s.reset_entry);
    EXPECT_TRUE(x.m.screen().entrypaid.items.isEmpty());
    EXPECT_EQ(x.m.screen().entrypaid.text, "No unpaid entries");
    EXPECT_EQ(x.m.screen().unlockentry.items, (QStringList{"Ann", "Bob"}));

    // Unlocking: "2" while asked, "1" back on Cancel.
    x.hp.messages.answers = {Answer::Cancel};
    x.m.unlockentry_chosen("Bob");
    EXPECT_EQ(x.hp.messages.shown.back().text, "Unlock Bob's entry?");
    EXPECT_EQ(pick_text(x.s, 1, field::entry_lock, 4), "1  ");
    x.m.unlockentry_chosen("Bob");
    EXPECT_EQ(pick_text(x.s, 1, field::entry_lock, 4), "2  ");
    x.m.unlockentry_chosen("Ann");
    EXPECT_TRUE(x.m.screen().unlockentry.items.isEmpty());
    EXPECT_EQ(x.m.screen().unlockentry.text, "No entries locked");

    Man plain;  // without a password
    plain.m.show_man();
    plain.m.entrypaid_chosen("Ann");
    EXPECT_EQ(plain.hp.messages.shown.back().text, "Mark Ann's entry paid?");
}

TEST(Manager, RenameRefusalsAndConfirmation) {
    struct Case {
        QString typed;
        QString text;
        Icon icon;
        QString title;
    };
    const QString taken = "Try a different name.  This one is taken.";
    const Case refusals[] = {
        {"Ann", taken, Icon::Exclamation, "Ann"},  // the first player's name
        {"Cy", taken, Icon::Exclamation, "Cy"},
        {"eof", taken, Icon::Exclamation, "eof"},  // the list's end marker
        {"Thirteen char", "Sorry, but player names are limited to 12 letters.  Please re-enter.", Icon::Information,
         "Change Name?"},
        {QString::fromUtf8("Zoë ✓"), kNameNotStorable, Icon::Exclamation, "Change Name?"},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.typed.toStdString());
        Man x;
        x.m.show_man();
        x.m.changename_chosen("Bob");
        x.m.changename_enter(c.typed);
        ASSERT_EQ(x.hp.messages.shown.size(), 1u);
        EXPECT_EQ(x.hp.messages.shown[0].text, c.text);
        EXPECT_EQ(x.hp.messages.shown[0].icon, c.icon);
        EXPECT_EQ(x.hp.messages.shown[0].title, c.title);
        EXPECT_EQ(x.s.users[1], "Bob");
    }
    Man x;
    x.m.show_man();
    x.m.changename_chosen("Bob");
    x.hp.messages.answers = {Answer::Cancel};
    x.m.changename_enter("Rob");
    EXPECT_EQ(x.hp.messages.shown.back().text, "Change Bob to Rob?");
    EXPECT_EQ(x.s.users[1], "Bob");
    EXPECT_EQ(x.m.screen().changename.text, "Change a name");
    x.s.reset_entry = false;
    x.m.changename_enter("Rob");
    EXPECT_EQ(x.s.users[1], "Rob");  // the same row, and with it the same picks
    EXPECT_TRUE(x.s.reset_entry);
    EXPECT_EQ(x.m.screen().changename.items, (QStringList{"Ann", "Cy", "Rob"}));
    EXPECT_EQ(x.m.screen().focus, ManFocus::Screen);
    // The locked list names the player by the new name, and choosing it there unlocks him.
    EXPECT_EQ(x.m.screen().unlockentry.items, QStringList{"Rob"});
    x.hp.messages.answers = {Answer::OK};
    x.m.unlockentry_chosen(x.m.screen().unlockentry.items.value(0));
    EXPECT_EQ(pick_text(x.s, 1, field::entry_lock, 4), "2  ");
}

TEST(Manager, FeeBox) {
    Man x;
    x.s.pool[4][pool_cell::fee] = TaggedValue();  // a week without a fee
    x.m.show_man();
    EXPECT_EQ(x.texts(), QStringList{"Numbers only, please!"});
    EXPECT_EQ(x.hp.messages.shown[0].icon, Icon::None);
    EXPECT_EQ(x.hp.messages.shown[0].title, kDefaultTitle);
    EXPECT_EQ(x.m.screen().focus, ManFocus::Fee);

    x.hp.messages.shown.clear();
    x.m.fee_changed("7.5");
    EXPECT_EQ(x.s.pool[4][pool_cell::fee], TaggedValue::dbl(7.5));
    EXPECT_EQ(picks_due_text(x.s, 4), "Friday/$7.5");
    for (const char* ignored : {"0", "-3"}) {
        x.m.fee_changed(ignored);
        EXPECT_EQ(x.s.pool[4][pool_cell::fee], TaggedValue::dbl(7.5));
    }
    EXPECT_TRUE(x.hp.messages.shown.empty());
    // Enter on a text that is no number: its own message, then leaving the box checks it.
    x.m.fee_changed("2");
    x.m.set_focus(ManFocus::Fee);
    x.m.fee_changed("a");
    x.hp.messages.shown.clear();
    x.m.fee_enter();
    EXPECT_EQ(x.texts(), (QStringList{"Sorry, numbers only!", "Numbers only, please!"}));
    EXPECT_EQ(x.hp.messages.shown[0].icon, Icon::Question);
    EXPECT_EQ(x.s.pool[4][pool_cell::fee], TaggedValue::dbl(2));
    // The deadline list stores its choice.
    x.m.setday_chosen(0);
    EXPECT_EQ(deadline_day(x.s, 4), "Tuesday");
    EXPECT_EQ(picks_due_text(x.s, 4), "Tuesday/$2");
}

// Texts that a number parser reads as infinity or "not a number" are no fee.
TEST(Manager, FeeBoxRefusesInfinityAndNaN) {
    for (const char* typed : {"inf", "-inf", "nan", "INF", "1e999"}) {
        SCOPED_TRACE(typed);
        Man x;
        x.m.show_man();
        x.m.fee_changed(typed);
        EXPECT_EQ(x.texts(), QStringList{"Numbers only, please!"});
        EXPECT_EQ(x.s.pool[4][pool_cell::fee].try_number(), 5.0);
        x.hp.messages.shown.clear();
        x.m.fee_enter();
        EXPECT_EQ(x.texts().value(0), "Sorry, numbers only!");
        EXPECT_EQ(x.s.pool[4][pool_cell::fee].try_number(), 5.0);
    }
}

TEST(Manager, BatchEntryQuestion) {
    for (const auto& [answer, paid] : {std::pair{Answer::Yes, true}, std::pair{Answer::No, false}}) {
        Man x;
        x.with_password("pw");
        x.s.batch_paid = !paid;
        x.hp.messages.answers = {answer};
        x.m.batch_clicked(true);
        ASSERT_EQ(x.hp.messages.shown.size(), 1u);
        EXPECT_EQ(x.hp.messages.shown[0].text, "Mark entries as paid?");
        EXPECT_EQ(x.hp.messages.shown[0].buttons, Buttons::YesNo);
        EXPECT_EQ(x.hp.messages.shown[0].title, "Mark all batch entries paid?");
        EXPECT_TRUE(x.s.batch_entry);
        EXPECT_EQ(x.s.batch_paid, paid);
        x.m.batch_clicked(false);
        EXPECT_FALSE(x.s.batch_entry);
        EXPECT_EQ(x.s.batch_paid, paid);
        EXPECT_EQ(x.hp.messages.shown.size(), 1u);
    }
}

TEST(Manager, PrintMenuChecksAndHooks) {
    Man x;
    std::vector<QString> calls;
    bool printer_ok = true;
    x.m.choose_printer = [&] { calls.push_back("printer"); return printer_ok; };
    x.m.print_unpaid = [&] { calls.push_back("unpaid"); };
    x.m.print_blank_sheet = [&] { calls.push_back("blank"); };
    x.m.show_man();
    x.m.print_menu_open();
    EXPECT_TRUE(x.m.screen().print.shown);
    EXPECT_EQ(x.m.screen().focus, ManFocus::PrintUnpaid);
    x.m.print_menu_print();
    EXPECT_EQ(x.texts(), QStringList{"No Items Selected!"});
    EXPECT_TRUE(calls.empty());

    x.m.print_box_clicked(0, true);
    x.m.print_box_clicked(2, true);
    printer_ok = false;
    x.m.print_menu_print();
    EXPECT_EQ(calls, std::vector<QString>{"printer"});
    printer_ok = true;
    calls.clear();
    const int presents = x.presents;
    x.m.print_menu_print();
    EXPECT_EQ(calls, (std::vector<QString>{"printer", "unpaid", "blank"}));
    EXPECT_FALSE(x.m.screen().print.shown);
    EXPECT_FALSE(x.hp.pointer.busy);
    EXPECT_EQ(x.presents, presents + 1);  // show_man again

    // Nothing unpaid: the menu goes, the message says so, nothing is printed.
    x.m.entrypaid_chosen("Ann");
    x.hp.messages.shown.clear();
    calls.clear();
    x.m.print_menu_open();
    x.m.print_box_clicked(0, true);
    x.m.print_menu_print();
    EXPECT_EQ(x.texts(), QStringList{"No unpaid entries"});
    EXPECT_EQ(x.hp.messages.shown[0].title, "Nothing to print!");
    EXPECT_EQ(x.hp.messages.shown[0].icon, Icon::Exclamation);
    EXPECT_EQ(calls, std::vector<QString>{"printer"});
    EXPECT_FALSE(x.m.screen().print.shown);
}

TEST(Manager, BackupPanelDrivesAndDirectories) {
    Man x;
    QTemporaryDir app, usb, gone;
    x.s.app_path = app.path();
    x.hp.volumes.list = {{"usb", usb.path()}, {"floppy", gone.path() + "/a"}, {"locked", gone.path()},
                         {"Root (/)", "/"}};
    x.hp.volumes.failures = {{gone.path(), 54}};
    x.m.show_man();
    x.m.backup_open();
    const BackupPanel& b = x.m.screen().backup;
    EXPECT_TRUE(b.shown);
    EXPECT_EQ(b.drive, 3);  // the root holds the program's directory
    EXPECT_EQ(b.info, app.path());

    x.m.drive_chosen(0);
    EXPECT_EQ(b.info, usb.path());
    x.m.drive_chosen(1);  // not there: no medium
    ASSERT_EQ(x.hp.messages.shown.size(), 1u);
    EXPECT_EQ(x.hp.messages.shown[0].text, "No disk in drive floppy");
    EXPECT_EQ(x.hp.messages.shown[0].icon, Icon::Exclamation);
    EXPECT_EQ(x.hp.messages.shown[0].title, " ");
    EXPECT_EQ(b.drive, 3);
    EXPECT_EQ(b.dir, app.path());
    x.m.drive_chosen(2);
    EXPECT_EQ(x.hp.messages.shown[1].text, "error #54");
    EXPECT_EQ(x.hp.messages.shown[1].title, kDefaultTitle);
    EXPECT_EQ(b.dir, app.path());

    // OK on the program's own directory: refused, the panel stays.
    x.m.backup_ok();
    EXPECT_TRUE(b.shown);
    EXPECT_TRUE(x.hp.messages.shown.back().text.startsWith("Don't save backups to "));
    x.m.dir_chosen(usb.path());
    x.m.backup_ok();
    EXPECT_FALSE(b.shown);
    EXPECT_TRUE(QFileInfo::exists(usb.path() + "/user.dat"));
    EXPECT_EQ(x.m.backup_dir(), usb.path());
}

TEST(Manager, BackupPathTypedAndNewFolders) {
    Man x;
    QTemporaryDir app, usb;
    x.s.app_path = app.path();
    x.hp.volumes.list = {{"usb", usb.path()}, {"Root (/)", "/"}};
    ASSERT_TRUE(QDir(usb.path()).mkdir("weeks"));
    x.m.show_man();
    x.m.backup_open();
    const BackupPanel& b = x.m.screen().backup;

    // A typed directory, absolute or from the one chosen, is chosen with its drive.
    x.m.backup_path_typed(usb.path() + "/weeks/");
    x.m.backup_path_enter();
    EXPECT_EQ(b.dir, usb.path() + "/weeks");
    EXPECT_EQ(b.info, b.dir);
    EXPECT_EQ(b.drive, 0);
    x.m.backup_path_typed("..");
    x.m.backup_path_enter();
    EXPECT_EQ(b.dir, usb.path());
    EXPECT_TRUE(x.hp.messages.shown.empty());
    // A path that is no directory: refused, the box shows the chosen one again.
    for (const QString& wrong : {usb.path() + "/none", QString(), app.path() + "/user.dat"}) {
        x.hp.messages.shown.clear();
        x.m.backup_path_typed(wrong);
        x.m.backup_path_enter();
        ASSERT_EQ(x.hp.messages.shown.size(), 1u) << wrong.toStdString();
        EXPECT_EQ(x.hp.messages.shown[0].text, "That path doesn't exist.");
        EXPECT_EQ(x.hp.messages.shown[0].icon, Icon::Exclamation);
        EXPECT_EQ(b.dir, usb.path());
        EXPECT_EQ(b.info, usb.path());
    }

    // "New Folder" in the chosen directory, numbered once the name is taken.
    x.hp.messages.shown.clear();
    x.m.backup_new_folder();
    EXPECT_EQ(b.dir, usb.path() + "/New Folder");
    EXPECT_TRUE(QFileInfo(b.dir).isDir());
    x.m.backup_path_typed(usb.path());
    x.m.backup_new_folder();
    EXPECT_EQ(b.dir, usb.path() + "/New Folder 2");
    // A typed new name is made and chosen; a missing parent is not made along with it.
    x.m.backup_path_typed("pool-1997");
    x.m.backup_new_folder();
    EXPECT_EQ(b.dir, usb.path() + "/New Folder 2/pool-1997");
    EXPECT_TRUE(QFileInfo(b.dir).isDir());
    EXPECT_TRUE(x.hp.messages.shown.empty());
    x.m.backup_path_typed(usb.path() + "/no/such");
    x.m.backup_new_folder();
    ASSERT_EQ(x.hp.messages.shown.size(), 1u);
    EXPECT_EQ(x.hp.messages.shown[0].text, "The folder " + usb.path() + "/no/such could not be made.");
    EXPECT_FALSE(QFileInfo::exists(usb.path() + "/no"));
    EXPECT_EQ(b.dir, usb.path() + "/New Folder 2/pool-1997");
    // The backup goes to the folder made.
    x.m.backup_ok();
    EXPECT_TRUE(QFileInfo::exists(usb.path() + "/New Folder 2/pool-1997/user.dat"));
}

// The Replay control: only with a password; each choice asks first, then writes (or
// removes) the season's replay file; the replay starts with the program's next start.
TEST(Manager, ReplayControlWritesTheReplayFileBehindThePassword) {
    QTemporaryDir dir;
    Man x;
    x.s.app_path = dir.path();
    x.hp.clock.date = QDate(2026, 12, 17);  // a Thursday
    x.m.show_man();
    EXPECT_FALSE(x.m.screen().replay.enabled);
    x.m.replay_chosen(4);
    EXPECT_TRUE(x.hp.messages.shown.empty());
    EXPECT_FALSE(QFileInfo::exists(replay_file_path(dir.path())));

    x.with_password("pw");
    x.m.show_man();
    x.hp.messages.shown.clear();
    EXPECT_EQ(replay_choices().size(), 18);
    EXPECT_EQ(replay_choices()[4], "Week 05");
    const ReplayControl& c = x.m.screen().replay;
    EXPECT_TRUE(c.enabled);
    EXPECT_EQ(c.chosen, 0);
    EXPECT_EQ(c.status, "No replay: today's date");
    for (Answer a : {Answer::Cancel, Answer::OK}) {
        x.hp.messages.answers = {a};
        x.m.replay_chosen(4);  // "Week 05"
    }
    ASSERT_EQ(x.hp.messages.shown.size(), 2u);
    const auto& q = x.hp.messages.shown[0];
    EXPECT_EQ(q.text, "Make Week 05 the current week from Tuesday 15 Dec 2026 to Monday 21 Dec 2026, and one week "
                      "more every week after?  The replay starts the next time Oddsmith 97 starts, and the scores "
                      "of the games already played are then filled in.");
    EXPECT_EQ(q.buttons, Buttons::OKCancel);
    EXPECT_EQ(q.icon, Icon::Question);
    EXPECT_EQ(q.title, "Replay");
    const ReplayFile file = read_replay_file(dir.path());
    ASSERT_TRUE(file.replay);
    EXPECT_EQ(file.replay->week, 5);
    EXPECT_EQ(file.replay->tuesday, QDate(2026, 12, 15));
    EXPECT_EQ(c.chosen, 4);
    EXPECT_EQ(c.status, "Week 05, today 17 Dec 2026 = 24 Jul 1997");
    // Three real weeks on, the list shows the week the replay has reached.
    x.hp.clock.date = QDate(2027, 1, 7);
    x.m.show_man();
    EXPECT_EQ(c.chosen, 7);
    EXPECT_EQ(c.status, "Week 08, today 7 Jan 2027 = 14 Aug 1997");
    x.hp.clock.date = QDate(2026, 12, 17);
    x.m.show_man();

    // Off ends it.
    x.hp.messages.shown.clear();
    x.hp.messages.answers = {Answer::OK};
    x.m.replay_chosen(0);
    ASSERT_EQ(x.hp.messages.shown.size(), 1u);
    EXPECT_EQ(x.hp.messages.shown[0].text, "End the replay?  From the next start Oddsmith 97 runs on today's date; "
                                           "the scores revealed so far stay.");
    EXPECT_FALSE(QFileInfo::exists(replay_file_path(dir.path())));
    EXPECT_EQ(c.chosen, 0);

    // A file that cannot be written is told; a damaged one shows in the status.
    x.s.app_path = dir.path() + "/missing";
    x.hp.messages.shown.clear();
    x.hp.messages.answers = {Answer::OK};
    x.m.replay_chosen(5);
    ASSERT_EQ(x.hp.messages.shown.size(), 2u);
    EXPECT_TRUE(x.hp.messages.shown[1].text.startsWith(dir.path() + "/missing/replay.txt: "));
    EXPECT_EQ(x.hp.messages.shown[1].icon, Icon::Exclamation);
    x.s.app_path = dir.path();
    QFile f(replay_file_path(dir.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nonsense");
    f.close();
    x.m.show_man();
    EXPECT_EQ(c.status, "The replay file cannot be read");
}

// Moved back on the Replay list, the replay hides again what it had revealed (through the
// program's hide) and says what; a hide that fails leaves the replay as it was.
TEST(Manager, ReplayListMovedBackHidesAgain) {
    QTemporaryDir dir;
    Man x;
    x.s.app_path = dir.path();
    x.hp.clock.date = QDate(2026, 12, 17);
    x.with_password("pw");
    QString error;
    ASSERT_TRUE(write_replay_file(dir.path(), start_replay(8, x.hp.clock.date), &error));
    std::vector<std::pair<QDate, QDate>> calls;
    bool fail = false;
    x.m.hide_revealed = [&](const QDate& today, const QDate& was, QStringList* hidden, QString* why) {
        calls.push_back({today, was});
        *hidden = {"Week 05: 13 games' scores hidden again"};
        if (fail) *why = "disk full";
        return !fail;
    };
    x.m.show_man();
    x.hp.messages.answers = {Answer::OK, Answer::OK};
    x.m.replay_chosen(4);  // Week 05
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, replay_today(start_replay(5, x.hp.clock.date), x.hp.clock.date));
    EXPECT_EQ(calls[0].second, replay_today(start_replay(8, x.hp.clock.date), x.hp.clock.date));
    EXPECT_EQ(x.texts().last(), "Hidden again:\n\nWeek 05: 13 games' scores hidden again");
    EXPECT_EQ(read_replay_file(dir.path()).replay->week, 5);
    // Forward hides nothing; a failed hide puts the file back.
    x.m.replay_chosen(6);
    EXPECT_EQ(calls.size(), 1u);
    fail = true;
    x.hp.messages.shown.clear();
    x.m.replay_chosen(2);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(x.texts().last(), "The replay was left as it was: disk full");
    EXPECT_EQ(read_replay_file(dir.path()).replay->week, 7);
}
