// "Enter  Pool Picks" in the main window (offscreen): joining, ticking, the quick picks and
// the tiebreaker typed and submitted with the mouse and the keyboard, the picture buttons,
// accessible names, the week selector's re-run, and names shown whole in the pool grids.

#include "support_pool.h"

#include "common/ui/window.h"

#include "data/password.h"
#include "mainwin/ui/main_window.h"
#include "platform/ui/grid.h"
#include "pool/monday.h"
#include "pool/pick_entry.h"
#include "pool/players.h"
#include "pool/season_screen.h"
#include "pool/ui/enter_panel.h"
#include "pool/week_screen.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace o97;

namespace {

// Each test builds its own Window, so no season, screen or message carries over from one test to
// the next.
struct Window : testing_support::WindowFixture {
    // Weeks count from 0 here: the default 9 is the week the titles call "Week 10". The window has
    // to be active before a test starts, because QApplication::focusWidget() gives no widget while
    // the application has no active window, and the focus checks would then fail.
    explicit Window(int week = 9) {
        open();
        w->activateWindow();
        QTest::qWaitForWindowActive(w.get());
        w->week_selected(week);
        s.start_week = week;
    }
    EnterPanel* panel() const { return dynamic_cast<EnterPanel*>(w->panel(kEnterScreen)); }
    template <typename T>
    T* find(const QString& name) const {
        // The lookup goes by object name and type, and finds hidden widgets as well. That is why
        // tests can ask for a control and then check that it is not visible.
        return panel()->findChild<T*>(name);
    }
    // Row r has its home team in box r and its visitor in box r + kVisitorBox, both counted from
    // 0.
    QCheckBox* pick(int box) const { return find<QCheckBox>(QStringLiteral("Pick(%1)").arg(box)); }
    // A click on the box's check mark.
    void tick(int box) const { QTest::mouseClick(pick(box), Qt::LeftButton, {}, QPoint(8, pick(box)->height() / 2)); }
    // Asked for as a plain QWidget, so the caller need not know the class of the picture buttons.
    QWidget* button(const char* name) const { return find<QWidget>(QString::fromLatin1(name)); }
    // QVERIFY leaves only the function it stands in. A failure here is recorded, but the calling
    // test goes on, so its next check is usually cur_screen or a control of the panel.
    void click_toolbar() {
        QWidget* enter = w->findChild<QWidget*>(QStringLiteral("enter_sel"));
        QVERIFY(enter && enter->isEnabled());
        QTest::mouseClick(enter, Qt::LeftButton);
    }
};

}  // namespace

// Qt Test runs every private slot as a test of its own, so a new test has to be declared in this
// section to run at all.
class EnterPanelTest : public QObject {
    Q_OBJECT
private slots:
    void joinTickTypeAndSubmit();
    void pictureButtonsMoveWhilePressed();
    void printButtonOpensThePrintDialog();
    void everyControlHasAnAccessibleName();
    void weekSelectorRerunsTheScreen();
    void incompleteRowsTurnRed();
    void namesShowWholeInThePoolGrids();
    void startedGamesAreGreyedAndSaySo();
};

// Follows one new player from the toolbar to the stored entry. The steps build on each other: no
// box can be ticked before a name is entered, and the scores come after the quick picks because
// those move the focus to the home score.
void EnterPanelTest::joinTickTypeAndSubmit() {
    Window win;
    win.click_toolbar();
    QCOMPARE(win.s.cur_screen, kEnterScreen);
    QVERIFY(win.panel()->isVisible());
    QCOMPARE(win.find<QLabel>("WhosPicks_lbl")->text(), kWhatsYourName);
    QVERIFY(win.find<QWidget>("EnterPlayer")->isVisible());
    QVERIFY(!win.button("RandomBtn(0)")->isVisible());
    QVERIFY(!win.pick(0)->isEnabled());
    // Thirty teams less two byes play 14 games. Monday night's game is the tiebreaker and has no
    // row, which leaves 13 rows, Pick(0) to Pick(12).
    QVERIFY(!win.pick(13)->isVisible());  // two byes: 13 rows
    QVERIFY(win.pick(12)->isVisible());

    QTest::mouseClick(win.find<QPushButton>("join_btn"), Qt::LeftButton);
    QLineEdit* name = win.find<QLineEdit>("Enter_newname");
    QVERIFY(name->isVisible());
    QCOMPARE(name->selectedText(), kAddName);  // the first 30 characters are selected
    // The prompt is selected, so the first letter typed replaces it and the field needs no
    // clearing.
    QTest::keyClicks(name, "ABCDEFGHIJKL");
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(win.hp.messages.shown.back().text, QStringLiteral("You are entered in the pool for the season."));
    QCOMPARE(win.find<QLabel>("WhosPicks_lbl")->text(), QStringLiteral(" NFL Picks for ABCDEFGHIJKL - Week 10"));
    QVERIFY(!win.find<QWidget>("EnterPlayer")->isVisible());
    QVERIFY(win.pick(0)->isEnabled());

    // Ticking one box unticks the other box of its row.
    win.tick(0);
    QVERIFY(win.pick(0)->isChecked());
    win.tick(kVisitorBox);
    QVERIFY(win.pick(kVisitorBox)->isChecked());
    QVERIFY(!win.pick(0)->isChecked());

    // The power picks fill every row and hand the focus to the home score.
    QTest::mouseClick(win.button("RandomBtn(1)"), Qt::LeftButton);
    // Comparing the two boxes with != demands exactly one tick in a row; a row with none fails,
    // and so does a row with both.
    for (int r = 0; r < 13; ++r) QVERIFY(win.pick(r)->isChecked() != win.pick(r + kVisitorBox)->isChecked());
    QLineEdit* home = win.find<QLineEdit>("scr(0)");
    QLineEdit* visitor = win.find<QLineEdit>("scr(1)");
    QCOMPARE(QApplication::focusWidget(), home);
    // With the "0" selected, typing 24 gives "24" and not "024" or "240".
    QCOMPARE(home->selectedText(), QStringLiteral("0"));
    QTest::keyClicks(home, "24");
    QTest::keyClick(home, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), visitor);
    QTest::keyClicks(visitor, "17");
    // Joining has already shown a message. The list is emptied so that the check after the
    // submission sees only what the submission itself asks.
    win.hp.messages.shown.clear();
    QTest::keyClick(visitor, Qt::Key_Return);
    QVERIFY(win.hp.messages.shown.empty());  // no password: no question
    // The scores are stored as their sum, 24 + 17 = 41, with a space after it. Index 0 is the
    // player who just joined, the only one in this season.
    QCOMPARE(pick_text(win.s, 0, field::tiebreak_total, 9), QStringLiteral("41 "));
    // Back to the name panel, the new name in the list.
    QVERIFY(win.find<QWidget>("EnterPlayer")->isVisible());
    QVERIFY(win.find<QComboBox>("Player_Name")->findText("ABCDEFGHIJKL") >= 0);

    // The entry shows on Player Summaries.
    win.w->run_screen_in_window(kWeekScreen);
    // Players stand across the heading row of this grid, so row 0, column 1 holds the first
    // player's name.
    auto* grid = win.w->panel(kWeekScreen)->findChild<FlexGrid*>("week_grid");
    QCOMPARE(grid->text(0, 1), QStringLiteral("ABCDEFGHIJKL"));
    QVERIFY(!win.panel()->isVisible());
}

void EnterPanelTest::pictureButtonsMoveWhilePressed() {
    Window win;
    win.click_toolbar();
    QWidget* leave = win.button("SubmitBtn(2)");
    // The position is copied before the press, since the button itself moves while it is held
    // down.
    const QPoint at = leave->pos();
    QTest::mousePress(leave, Qt::LeftButton);
    QCOMPARE(leave->pos(), at + QPoint(twips(20), twips(20)));
    // Without a given point QTest releases at the widget's centre, so the release still lands on
    // the button although it has shifted.
    QTest::mouseRelease(leave, Qt::LeftButton);
    QCOMPARE(leave->pos(), at);
    // The release over the button left the screen.
    QCOMPARE(win.s.cur_screen, -1);
    QVERIFY(!win.panel()->isVisible());
    QVERIFY(win.w->final_msg_label()->isVisible());
}

// "Print" and the OK of "Print a copy of your picks?" open the window's print dialog, with
// the entry still open on the screen.
void EnterPanelTest::printButtonOpensThePrintDialog() {
    Window win;
    // Added before the screen opens, so that the name list is filled with Bob in it.
    poolfix::add_player(win.s, "Bob");
    int opened = 0;
    // The opener takes the place of the real dialog and counts its calls. It counts before it
    // checks, as a failed QVERIFY returns from the lambda alone and the test would otherwise also
    // report a wrong count.
    win.w->set_print_opener([&] {
        ++opened;
        QVERIFY(win.s.entering_picks);
        QCOMPARE(win.s.cur_screen, kEnterScreen);
    });
    win.click_toolbar();
    // QComboBox emits activated only when a user chooses an item, so the test emits it by hand to
    // choose Bob without opening the list.
    emit win.find<QComboBox>("Player_Name")->activated(0);
    QTest::mouseClick(win.button("SubmitBtn(1)"), Qt::LeftButton);
    QCOMPARE(opened, 1);
    // With a password the submitted entry offers a printed copy.
    set_password(win.s, QStringLiteral("pw"));
    QTest::mouseClick(win.button("RandomBtn(2)"), Qt::LeftButton);
    QTest::keyClicks(win.find<QLineEdit>("scr(0)"), "24");
    QTest::keyClicks(win.find<QLineEdit>("scr(1)"), "17");
    win.hp.messages.answers = {Answer::No, Answer::OK};  // not locked; a copy printed
    QTest::mouseClick(win.button("SubmitBtn(0)"), Qt::LeftButton);
    // Searched among all messages, because the question about locking is shown in the same
    // submission.
    QVERIFY(std::any_of(win.hp.messages.shown.begin(), win.hp.messages.shown.end(),
                        [](const auto& m) { return m.text == QStringLiteral("Print a copy of your picks?"); }));
    QCOMPARE(opened, 2);
}

void EnterPanelTest::everyControlHasAnAccessibleName() {
    Window win;
    poolfix::add_player(win.s, "Bob");
    win.click_toolbar();
    QTest::mouseClick(win.find<QPushButton>("join_btn"), Qt::LeftButton);
    QTest::keyClicks(win.find<QLineEdit>("Enter_newname"), "Ann");
    QTest::keyClick(win.find<QLineEdit>("Enter_newname"), Qt::Key_Return);
    // Reads the name a screen reader would get. A widget without an accessible interface gives an
    // empty string, so the comparison fails instead of the test crashing.
    const auto name_of = [](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name) : QString();
    };
    // A pick box says its team and its game: "Green Bay, Dallas at Green Bay".
    for (int r = 0; r < 13; ++r) {
        const QString home = win.pick(r)->text(), visitor = win.pick(r + 15)->text();
        QCOMPARE(name_of(win.pick(r)), home + ", " + visitor + " at " + home);
        QCOMPARE(name_of(win.pick(r + 15)), visitor + ", " + visitor + " at " + home);
    }
    QCOMPARE(name_of(win.panel()), QString("Enter Pool Picks for Ann - ") + win.s.week_text);
    QVERIFY(name_of(win.find<QLineEdit>("scr(0)")).startsWith("Tiebreaker score, "));
    QVERIFY(name_of(win.find<QLineEdit>("scr(0)")).endsWith(win.find<QLabel>("monday(0)")->text()));
    // The name panel is hidden by now, but the lookup finds hidden controls too. The control's
    // name is passed as the failure text to show which one lacks a name.
    for (const char* b : {"RandomBtn(0)", "RandomBtn(1)", "RandomBtn(2)", "RandomBtn(3)", "SubmitBtn(0)",
                          "SubmitBtn(1)", "SubmitBtn(2)", "Player_Name", "Enter_newname", "join_btn", "SSCommand5"})
        QVERIFY2(!name_of(win.find<QWidget>(b)).isEmpty(), b);
}

void EnterPanelTest::weekSelectorRerunsTheScreen() {
    Window win;
    win.click_toolbar();
    QVERIFY(win.pick(12)->isVisible());
    // Six byes leave 24 teams and 12 games; without Monday night's that makes 11 rows, so Pick(10)
    // is the last one shown.
    win.w->week_selected(6);  // week 7: six byes, 11 rows
    win.s.start_week = 6;
    QCOMPARE(win.s.cur_screen, kEnterScreen);
    QVERIFY(win.panel()->isVisible());
    QVERIFY(win.pick(10)->isVisible());
    QVERIFY(!win.pick(11)->isVisible());
    // Index 16 is week 17, the last of the season. Index 17 lies past it, so the screen closes and
    // the message takes its place.
    win.w->week_selected(17);
    QCOMPARE(win.s.cur_screen, -1);
    QCOMPARE(win.w->final_msg_label()->text(), QStringLiteral("NFL 1997 schedule completed"));
    QVERIFY(!win.panel()->isVisible());
}

void EnterPanelTest::incompleteRowsTurnRed() {
    Window win;
    win.click_toolbar();
    // These calls go straight to the entry's logic and bypass the widgets, so refresh() must bring
    // the panel up to date before a box can be ticked.
    win.panel()->entry().join_clicked();
    win.panel()->entry().newname_changed("Ann");
    win.panel()->entry().newname_enter();
    win.panel()->refresh();
    win.tick(0);
    win.find<QLineEdit>("scr(0)")->setText("20");
    // setText does not emit textEdited, which QLineEdit keeps for typing, so the signal is sent by
    // hand.
    Q_EMIT win.find<QLineEdit>("scr(0)")->textEdited("20");
    // The rows are red already while the message about them is up.
    struct Watching : ScriptedMessages {
        std::function<void()> on_ask;
        // Runs the hook while the submission is still waiting for its answer, then lets the base
        // class record the message and answer it as scripted.
        Answer ask(const QString& text, Buttons b, Icon i, const QString& title, std::optional<Answer> d) override {
            on_ask();
            return ScriptedMessages::ask(text, b, i, title, d);
        }
    } watching;
    // Starts as an invalid colour, so the comparison with the final red fails if no message was
    // ever asked.
    QColor red_at_message;
    watching.on_ask = [&] { red_at_message = win.pick(1)->palette().color(QPalette::Window); };
    win.p.messages = &watching;
    QTest::mouseClick(win.button("SubmitBtn(0)"), Qt::LeftButton);
    // Put back before the local object goes out of scope, so the platform does not keep a pointer
    // to it.
    win.p.messages = &win.hp.messages;
    QCOMPARE(watching.shown.back().title, QStringLiteral("Picks Warning"));
    const QColor red = win.pick(1)->palette().color(QPalette::Window);
    QVERIFY(red != QColor(Qt::white));
    QCOMPARE(red_at_message, red);
    QCOMPARE(win.pick(1 + kVisitorBox)->palette().color(QPalette::Window), red);
    QCOMPARE(win.pick(0)->palette().color(QPalette::Window), QColor(Qt::white));
    // Home box 1 must turn white although the visitor's box was ticked: the colour belongs to the
    // row and either box clears it.
    win.tick(1 + kVisitorBox);
    QCOMPARE(win.pick(1)->palette().color(QPalette::Window), QColor(Qt::white));
}

void EnterPanelTest::namesShowWholeInThePoolGrids() {
    Window win(9);
    poolfix::add_made_up_pool(win.s, 3, {9}, 5);
    // W and M are the widest capitals in a proportional font, so twelve of each stand for the
    // longest names; "Bob" is the ordinary case.
    const QStringList names{"WWWWWWWWWWWW", "MMMMMMMMMMMM", "Bob"};
    for (int p = 0; p < 3; ++p) {
        win.s.users[p] = names[p];
        set_pick_text(win.s, p, field::entry_paid, 9, "1");
    }
    // Checks one grid on one screen. With heading_row the names are looked for in every column of
    // row 0 and col is ignored; without it, in every row of column col.
    auto check = [&](int screen, const char* grid_name, int col, bool heading_row) {
        win.w->run_screen_in_window(screen);
        auto* g = win.w->panel(screen)->findChild<FlexGrid*>(QString::fromLatin1(grid_name));
        QVERIFY2(g && g->isVisible(), grid_name);
        // Counts the names found. Without it a grid that lists nobody would pass, as no width
        // would ever be measured.
        int seen = 0;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c) {
                if (heading_row ? r != 0 : c != col) continue;
                const QString t = g->text(r, c);
                if (!names.contains(t)) continue;
                ++seen;
                QFont f = g->font();
                // Measured in bold, the wider form, with 4 pixels to spare for the cell's edges.
                f.setBold(true);
                QVERIFY2(QFontMetrics(f).horizontalAdvance(t) + 4 <= g->columnWidth(c), grid_name);
                // The column lies inside the grid, and the grid inside its panel.
                QVERIFY2(g->geometry().right() <= g->parentWidget()->width(), grid_name);
            }
        QCOMPARE(seen, 3);
    };
    check(kWeekScreen, "week_grid", 0, true);
    check(kMondayScreen, "monday_grid", 0, false);
    check(kSeasonScreen, "season_grid(0)", 1, false);
    check(kSeasonScreen, "season_grid(1)", 1, false);
    // The entry screen's list shows them whole too.
    win.s.reset_entry = true;
    win.click_toolbar();
    auto* list = win.find<QComboBox>("Player_Name");
    // The width asked for is that of the opened list, which may be wider than the closed box.
    QVERIFY(list->view()->minimumWidth() >= list->fontMetrics().horizontalAdvance("WWWWWWWWWWWW"));
    // And the title of the player's entry.
    list->setCurrentIndex(list->findText("WWWWWWWWWWWW"));
    // setCurrentIndex alone does not emit activated, so the choice of the player is signalled
    // separately.
    Q_EMIT list->activated(list->currentIndex());
    auto* title = win.find<QLabel>("WhosPicks_lbl");
    QCOMPARE(title->text(), QStringLiteral(" NFL Picks for WWWWWWWWWWWW - Week 10"));
    QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->width());
}

// Only the class declaration has to come before this macro; the last test's body can follow it, as
// long as the moc file is included at the end.
QTEST_MAIN(EnterPanelTest)
// A replayed week on its Sunday: every pick row's game has started, Monday night's has not.
void EnterPanelTest::startedGamesAreGreyedAndSaySo() {
    Window win;
    win.s.replayed = true;
    // The flag and the date are both set before the toolbar click, so the screen is built with the
    // games already started.
    win.hp.clock.date = win.s.week_dates[8].addDays(5);
    win.click_toolbar();
    QTest::mouseClick(win.find<QPushButton>("join_btn"), Qt::LeftButton);
    QLineEdit* name = win.find<QLineEdit>("Enter_newname");
    QTest::keyClicks(name, "Sunday");
    QTest::keyClick(name, Qt::Key_Return);
    // The first and the last row, on the home and on the visitor side.
    for (int box : {0, 12, kVisitorBox, kVisitorBox + 12}) {
        QCheckBox* c = win.pick(box);
        QVERIFY(!c->isEnabled());
        QCOMPARE(c->toolTip(), kGameStarted);
        QCOMPARE(QAccessible::queryAccessibleInterface(c)->text(QAccessible::Description), kGameStarted);
    }
    QVERIFY(win.find<QLineEdit>("scr(0)")->isEnabled());  // the tiebreaker's game is ahead
    win.hp.messages.shown.clear();
    // A disabled check box does not toggle, yet the click must still bring up one message that
    // tells why.
    win.tick(0);
    QVERIFY(!win.pick(0)->isChecked());
    QCOMPARE(win.hp.messages.shown.size(), size_t(1));
    QCOMPARE(win.hp.messages.shown[0].text, QStringLiteral("This game has started: its pick can no longer be made or "
                                                           "changed."));
    // Outside a replay the same day locks nothing.
    win.s.replayed = false;
    // The clock still shows the same Sunday; only the replay flag differs, so the boxes can be
    // open again for that reason alone.
    win.s.reset_entry = true;
    win.click_toolbar();
    win.w->run_screen_in_window(kEnterScreen);
    win.panel()->entry().choose_name(QStringLiteral("Sunday"));
    win.panel()->refresh();
    QVERIFY(win.pick(0)->isEnabled());
    QVERIFY(win.pick(0)->toolTip().isEmpty());
}

#include "tst_enter_panel.moc"
