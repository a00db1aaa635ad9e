// A pool run from the keyboard alone (key events only, no mouse and no direct calls): the
// screens from the View menu's keys and from the toolbars by Tab and Space, a line and a
// score typed on Scores, joining the pool and entering a whole week's picks, the help window
// and its topics, and a page printed to a file.

#include "common/ui/window.h"
#include "data/password.h"
#include "help/help_topics.h"
#include "help/topic_printer.h"
#include "help/ui/help_form.h"
#include "help/ui/help_viewer.h"
#include "mainwin_fixture.h"
#include "pool/pick_entry.h"
#include "pool/players.h"
#include "print/printer.h"
#include "print/ui/print_form.h"
#include "season/bundled.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWheelEvent>
#include <QtTest>
#include <tuple>

using namespace o97;

namespace {

struct Keyboard : testing_support::WindowFixture {
    QTemporaryDir dir;
    std::unique_ptr<PdfFilesPrinter> printer;
    ScriptedTopicPrinter topic_printer;
    PrintAll* print_all = nullptr;
    HelpViewer* help = nullptr;

    Keyboard() {
        init_bundled_resources();
        o97test::add_season_pool(s, 8);
        // A help topic of its own for every file ("Topic stand.rtf").
        for (const HelpTopic& t : help_topics()) {
            QFile f(QDir(dir.path()).filePath(QString::fromLatin1(t.file)));
            if (f.open(QIODevice::WriteOnly)) f.write("{\\rtf1 Topic " + QByteArray(t.file) + "}");
        }
        s.app_path = dir.path();
        printer = std::make_unique<PdfFilesPrinter>(QDir(dir.path()).filePath(QStringLiteral("page")));
        printer_output = printer.get();
        topic_output = &topic_printer;
        open();
        print_all = &WindowFixture::print_all();
        help = &WindowFixture::help();
        w->activateWindow();
        QTest::qWaitForWindowActive(w.get());
    }
    ~Keyboard() {
        w.reset();
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    static QString focus_name() { return focus() ? focus()->objectName() : QString(); }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* f = focus();
        QVERIFY(f);
        QTest::keyClick(f, k, m);
    }
    static void type(const QString& text) { QTest::keyClicks(focus(), text); }
    // Tab until the control named name has the focus; false when a round does not reach it.
    static bool tab_to(const QString& name) {
        for (int i = 0; i < 200 && focus_name() != name; ++i) QTest::keyClick(focus(), Qt::Key_Tab);
        return focus_name() == name;
    }
    // The week's screen as the selector chooses it, with the keyboard: Down or Up until the
    // selector shows the week.
    void choose_week(int index) {
        QVERIFY(tab_to(QStringLiteral("week")));
        while (w->week_selector()->currentIndex() > index) key(Qt::Key_Up);
        while (w->week_selector()->currentIndex() < index) key(Qt::Key_Down);
        QCOMPARE(s.cur_week, index);
    }
    int team(const QString& id) const {
        for (int t = 1; t <= kTeams; ++t)
            if (s.teams[t] == id) return t;
        return 0;
    }
};

const struct {
    int screen;
    Qt::Key key;
    const char* button;
} kScreens[] = {
    {0, Qt::Key_1, "spread_sel"},       {1, Qt::Key_2, "stand_sel"},   {2, Qt::Key_3, "score_sel"},
    {3, Qt::Key_4, "rank_sel"},         {4, Qt::Key_5, "match_sel"},   {5, Qt::Key_6, "picks_sel"},
    {6, Qt::Key_7, "enter_sel"},        {7, Qt::Key_8, "week_sel"},    {8, Qt::Key_9, "monday_sel"},
    {9, Qt::Key_0, "season_sel"},       {11, Qt::Key_M, "manager_sel"},
};

// Messages that take the keys while they are up, as a real message box does: a window of
// their own with the focus, gone when answered; the desktop makes the main window the
// active one again later (the test does, with back_to_main).
struct KeyTakingMessages : ScriptedMessages {
    QWidget* main = nullptr;
    Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title,
               std::optional<Answer> default_button) override {
        QWidget box;
        auto* ok = new QPushButton(QStringLiteral("OK"), &box);
        box.show();
        QApplication::setActiveWindow(&box);
        ok->setFocus();
        QApplication::processEvents();
        return ScriptedMessages::ask(text, buttons, icon, title, default_button);
    }
    void back_to_main() const {
        QApplication::setActiveWindow(main);
        QApplication::processEvents();
    }
};

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheFirstToolbarButton() {
        Keyboard k;
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("spread_sel"));
    }

    void everyScreenFromTheViewMenusKeys() {
        Keyboard k;
        k.choose_week(9);
        for (const auto& sc : kScreens) {
            QAction* a = k.w->findChild<QAction*>(QStringLiteral("view_screen(%1)").arg(sc.screen));
            QVERIFY(a && a->isEnabled());
            const Qt::Key key = sc.key;
            QCOMPARE(a->shortcut(), QKeySequence(Qt::CTRL | key));
            Keyboard::key(key, Qt::ControlModifier);
            QCOMPARE(k.s.cur_screen, sc.screen);
            QVERIFY(k.w->panel(sc.screen)->isVisible());
            // The keys go into the screen.
            QVERIFY2(k.w->panel(sc.screen)->isAncestorOf(Keyboard::focus()), qPrintable(Keyboard::focus_name()));
        }
        // The screen shown: its key gives the keys to it.
        Keyboard::key(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(k.s.cur_screen, 11);
        QVERIFY(k.w->panel(11)->isAncestorOf(Keyboard::focus()));
    }

    void everyScreenFromTheToolbarsByTabAndSpace() {
        Keyboard k;
        k.choose_week(9);
        for (const auto& sc : kScreens) {
            QVERIFY2(Keyboard::tab_to(QString::fromLatin1(sc.button)), sc.button);
            Keyboard::key(Qt::Key_Space);
            QCOMPARE(k.s.cur_screen, sc.screen);
            QVERIFY(k.w->panel(sc.screen)->isVisible());
        }
        // On Matchups, Enter on a game opens the two teams' schedules.
        QVERIFY(Keyboard::tab_to(QStringLiteral("match_sel")));
        Keyboard::key(Qt::Key_Return);
        QVERIFY(Keyboard::tab_to(QStringLiteral("MatchupGrid(7)")));
        Keyboard::key(Qt::Key_Return);
        QCOMPARE(k.s.cur_screen, 12);
        QVERIFY(k.w->panel(12)->isAncestorOf(Keyboard::focus()));
        QVERIFY(Keyboard::tab_to(QStringLiteral("SSCommand3")));
        Keyboard::key(Qt::Key_Space);
        QCOMPARE(k.s.cur_screen, 4);
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("MatchupGrid(0)"));
    }

    void aLineAndAScoreTyped() {
        Keyboard k;
        k.choose_week(9);
        Keyboard::key(Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(k.s.cur_screen, 2);
        // The first line box, by Tab: the visitor of the first game is favoured by 3.5.
        QVERIFY(Keyboard::tab_to(QStringLiteral("BLine(0)")));
        Keyboard::type(QStringLiteral("3.5"));
        Keyboard::key(Qt::Key_Return);
        auto* name0 = k.w->findChild<QWidget*>(QStringLiteral("ScoreName(0)"));
        auto* name1 = k.w->findChild<QWidget*>(QStringLiteral("ScoreName(1)"));
        const int visitor = k.team(qobject_cast<QLabel*>(name0)->text());
        const int home = k.team(qobject_cast<QLabel*>(name1)->text());
        QVERIFY(visitor && home);
        QCOMPARE(k.s.odds(visitor, 10).to_text(), QStringLiteral("3.5"));
        QCOMPARE(k.s.odds(home, 10).number(), -3.5);
        // Enter moved on to the next game's line; the first game's scores by Shift+Tab.
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("BLine(2)"));
        Keyboard::key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("Score(1)"));
        Keyboard::type(QStringLiteral("17"));
        Keyboard::key(Qt::Key_Return);
        QCOMPARE(int(k.s.scores(home, 10)), 17);
        // Tab leaves the last box for the pool toolbar.
        int last = 29;
        while (!k.w->findChild<QWidget*>(QStringLiteral("Score(%1)").arg(last))->isVisible()) --last;
        QVERIFY(Keyboard::tab_to(QStringLiteral("Score(%1)").arg(last)));
        Keyboard::key(Qt::Key_Tab);
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("enter_sel"));
    }

    void joinThePoolPickEveryGameAndSubmit() {
        Keyboard k;
        k.choose_week(9);
        k.s.start_week = 9;
        Keyboard::key(Qt::Key_7, Qt::ControlModifier);
        QCOMPARE(k.s.cur_screen, 6);
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("Player_Name"));  // the screen asks for a name
        QVERIFY(Keyboard::tab_to(QStringLiteral("join_btn")));
        Keyboard::key(Qt::Key_Space);
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("Enter_newname"));
        Keyboard::type(QStringLiteral("Zed"));
        Keyboard::key(Qt::Key_Return);
        QCOMPARE(k.hp.messages.shown.back().text, QStringLiteral("You are entered in the pool for the season."));
        // After the messages the keys are on the first game.
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("Pick(0)"));
        int rows = 0;
        while (Keyboard::focus_name().startsWith(QStringLiteral("Pick("))) {
            Keyboard::key(rows % 2 ? Qt::Key_Space : Qt::Key_Tab);  // the visitor in odd rows
            if (rows % 2 == 0) Keyboard::key(Qt::Key_Space);
            Keyboard::key(Qt::Key_Tab);
            if (rows % 2) Keyboard::key(Qt::Key_Tab);
            ++rows;
        }
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("scr(0)"));
        Keyboard::type(QStringLiteral("24"));
        Keyboard::key(Qt::Key_Return);
        Keyboard::type(QStringLiteral("20"));
        Keyboard::key(Qt::Key_Return);
        int zed = -1;
        for (int r = 0; r < kPlayerSlots; ++r)
            if (k.s.users[r] == QStringLiteral("Zed")) zed = r;
        QVERIFY(zed >= 0);
        QVERIFY(has_entry(k.s, zed, 9));
        QCOMPARE(pick_number(k.s, zed, field::tiebreak_total, 9), 44.0);
        QCOMPARE(rows, pick_row_count(k.s));
        for (int r = 0; r < rows; ++r) QVERIFY(!pick_text(k.s, zed, field::game_pick + r, 9).trimmed().isEmpty());
    }

    void thePoolMastersPassword() {
        Keyboard k;
        k.choose_week(9);
        Keyboard::key(Qt::Key_M, Qt::ControlModifier);  // no password yet: the screen opens
        QCOMPARE(k.s.cur_screen, 11);
        QVERIFY(Keyboard::tab_to(QStringLiteral("SSCommand1")));
        Keyboard::key(Qt::Key_Space);
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("password_txt"));
        Keyboard::type(QStringLiteral("pw"));
        Keyboard::key(Qt::Key_Return);
        // A new password is typed a second time before the question.
        QVERIFY(k.hp.messages.shown.empty());
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("password_txt"));
        Keyboard::type(QStringLiteral("pw"));
        Keyboard::key(Qt::Key_Return);
        QVERIFY(!k.hp.messages.shown.empty());
        QCOMPARE(k.hp.messages.shown.back().text, QStringLiteral("Really Change Your Password?"));
        QVERIFY(password_set(k.s));
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("SSCommand1"));
        // Logging in: the panel takes the keys, and gives them to the screen.
        Keyboard::key(Qt::Key_1, Qt::ControlModifier);
        Keyboard::key(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("password_txt"));
        Keyboard::type(QStringLiteral("pw"));
        Keyboard::key(Qt::Key_Return);
        QCOMPARE(k.s.cur_screen, 11);
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("SSCommand1"));
        // A wrong one, and Escape: back to the toolbar's button.
        for (const QString& typed : {QStringLiteral("xx"), QString()}) {
            Keyboard::key(Qt::Key_1, Qt::ControlModifier);
            Keyboard::key(Qt::Key_M, Qt::ControlModifier);
            QCOMPARE(Keyboard::focus_name(), QStringLiteral("password_txt"));
            if (typed.isEmpty()) {
                Keyboard::key(Qt::Key_Escape);
            } else {
                Keyboard::type(typed);
                Keyboard::key(Qt::Key_Return);
            }
            QCOMPARE(k.s.cur_screen, 0);
            QCOMPARE(Keyboard::focus_name(), QStringLiteral("manager_sel"));
        }
    }

    // On every list whose choice does something, the arrow keys only move through it; Enter
    // chooses the entry shown, and so does Space on the open list.
    void theArrowKeysOnlyMoveThroughAList() {
        const struct {
            const char* list;
            int screen;           // shown with its key
            const char* opener;   // pressed first: the pop-up panel that holds the list
        } lists[] = {
            {"Player_Name", 6, nullptr},       {"PoolMan_entrypaid", 11, nullptr},
            {"PoolMan_unlockentry", 11, nullptr}, {"PoolMan_changename", 11, nullptr},
            {"PoolMan_setday", 11, nullptr},   {"PoolMan_replay", 11, nullptr},
            {"Drive1", 11, "SSCommand2"},
        };
        for (const auto& l : lists) {
            for (const bool by_space : {false, true}) {
                Keyboard k;
                QTemporaryDir a, b, c;
                k.hp.volumes.list = {Volume{QStringLiteral("a:"), a.path()}, Volume{QStringLiteral("b:"), b.path()},
                                     Volume{QStringLiteral("c:"), c.path()}};
                k.hp.volumes.failures = {{b.path(), 71}};  // choosing b: says "No disk in drive b:"
                k.choose_week(9);
                k.s.start_week = 9;
                // The locked entries and the replay are there while the pool has a password.
                const bool locked_list =
                    QByteArray(l.list) == "PoolMan_unlockentry" || QByteArray(l.list) == "PoolMan_replay";
                if (locked_list) set_password(k.s, QStringLiteral("pw"));
                if (l.screen == 6) Keyboard::key(Qt::Key_7, Qt::ControlModifier);
                else Keyboard::key(Qt::Key_M, Qt::ControlModifier);
                if (locked_list) {
                    Keyboard::type(QStringLiteral("pw"));
                    Keyboard::key(Qt::Key_Return);
                }
                QCOMPARE(k.s.cur_screen, l.screen);
                if (l.opener) {
                    QVERIFY(Keyboard::tab_to(QString::fromLatin1(l.opener)));
                    Keyboard::key(Qt::Key_Space);
                }
                QVERIFY2(Keyboard::tab_to(QString::fromLatin1(l.list)), l.list);
                auto* box = qobject_cast<QComboBox*>(Keyboard::focus());
                QVERIFY(box && box->count() > 1);
                const auto state = [&k] {
                    // The entry screen is built only when first wanted.
                    const auto* player = k.w->findChild<QWidget*>(QStringLiteral("EnterPlayer"));
                    return std::make_tuple(k.hp.messages.shown.size(), k.s.poolman_setday, k.s.cur_screen,
                                           player && player->isVisible());
                };
                const auto before = state();
                const int at = box->currentIndex();
                Keyboard::key(Qt::Key_Down);
                QVERIFY2(box->currentIndex() > at, l.list);
                Keyboard::key(Qt::Key_End);
                Keyboard::key(Qt::Key_Up);
                QCOMPARE(box->currentIndex(), box->count() - 2);
                // The wheel over the closed list moves as the keys do.
                QWheelEvent up(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(box, &up);
                QCOMPARE(box->currentIndex(), std::max(0, box->count() - 3));
                if (box->count() > 2) Keyboard::key(Qt::Key_Down);
                if (box->currentIndex() == at) Keyboard::key(Qt::Key_Home);  // an entry other than the one chosen
                QVERIFY2(state() == before, l.list);  // nothing chosen yet
                const QString entry = box->currentText();
                if (by_space) {
                    Keyboard::key(Qt::Key_Down, Qt::AltModifier);  // opens the list
                    QVERIFY(box->view()->isVisible());
                    QTest::keyClick(box->view(), Qt::Key_Space);
                    QVERIFY(!box->view()->isVisible());
                } else {
                    Keyboard::key(Qt::Key_Return);
                }
                if (QByteArray(l.list) == "PoolMan_changename") {
                    // Chosen, the name is the one to change: a new name typed over it replaces it.
                    QVERIFY(state() == before);
                    box->lineEdit()->selectAll();
                    Keyboard::type(QStringLiteral("Zq"));
                    Keyboard::key(Qt::Key_Return);
                    const auto& users = k.s.users;
                    QVERIFY(std::find(users.begin(), users.end(), QStringLiteral("Zq")) != users.end());
                    QVERIFY(std::find(users.begin(), users.end(), entry) == users.end());
                    continue;
                }
                QVERIFY2(state() != before, l.list);  // chosen: asked, set or opened
                if (k.hp.messages.shown.size() > std::get<0>(before))
                    QVERIFY2(k.hp.messages.shown.back().text.contains(entry) ||
                                 k.hp.messages.shown.back().text.startsWith(QStringLiteral("Make Week")),
                             qPrintable(k.hp.messages.shown.back().text));
            }
        }
    }

    // Alt and a letter press the name panel's buttons; Escape leaves the name panel as its
    // Cancel does, and the team schedules as "Back to Matchups" does. The View menu's items
    // have letters of their own.
    void lettersAndEscape() {
        Keyboard k;
        k.choose_week(9);
        Keyboard::key(Qt::Key_7, Qt::ControlModifier);
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("Player_Name"));
        Keyboard::key(Qt::Key_J, Qt::AltModifier);  // "&Join the Pool", pressed as a click shows it
        QTRY_COMPARE(Keyboard::focus_name(), QStringLiteral("Enter_newname"));
        Keyboard::key(Qt::Key_Escape);
        QVERIFY(!k.w->findChild<QWidget*>(QStringLiteral("EnterPlayer"))->isVisible());
        QCOMPARE(k.s.cur_screen, -1);

        Keyboard::key(Qt::Key_5, Qt::ControlModifier);
        QVERIFY(Keyboard::tab_to(QStringLiteral("MatchupGrid(2)")));
        Keyboard::key(Qt::Key_Return);
        QCOMPARE(k.s.cur_screen, 12);
        Keyboard::key(Qt::Key_Escape);
        QCOMPARE(k.s.cur_screen, 4);
        QVERIFY(k.w->panel(4)->isAncestorOf(Keyboard::focus()));

        QString letters;
        for (const auto& sc : kScreens) {
            const QString text = k.w->findChild<QAction*>(QStringLiteral("view_screen(%1)").arg(sc.screen))->text();
            const int at = text.indexOf(QLatin1Char('&'));
            QVERIFY2(at >= 0 && !letters.contains(text[at + 1].toLower()), qPrintable(text));
            letters += text[at + 1].toLower();
        }
    }

    // After a message box, a dialog or leaving a screen the keys are back on the control
    // that started it.
    void theKeysComeBack() {
        Keyboard k;
        KeyTakingMessages boxes;
        boxes.main = k.w.get();
        k.p.messages = &boxes;
        k.choose_week(9);
        // A new password, asked "Really Change Your Password?": on Password.
        Keyboard::key(Qt::Key_M, Qt::ControlModifier);
        QVERIFY(Keyboard::tab_to(QStringLiteral("SSCommand1")));
        Keyboard::key(Qt::Key_Space);
        for (int i = 0; i < 2; ++i) {
            Keyboard::type(QStringLiteral("pw"));
            Keyboard::key(Qt::Key_Return);
        }
        QCOMPARE(boxes.shown.back().text, QStringLiteral("Really Change Your Password?"));
        boxes.back_to_main();
        QCOMPARE(Keyboard::focus_name(), QStringLiteral("SSCommand1"));

        // The print dialog, printed or cancelled: on the control of the screen that had the keys.
        Keyboard::key(Qt::Key_2, Qt::ControlModifier);
        QWidget* grid = Keyboard::focus();
        QVERIFY(k.w->panel(1)->isAncestorOf(grid));
        for (const char* button : {"print_okbtn", "print_cancelbtn"}) {
            Keyboard::key(Qt::Key_P, Qt::ControlModifier);
            QApplication::setActiveWindow(k.print_all->form());
            QVERIFY(Keyboard::tab_to(QString::fromLatin1(button)));
            Keyboard::key(Qt::Key_Space);
            QApplication::setActiveWindow(k.w.get());  // as the desktop does when the dialog goes
            QCOMPARE(Keyboard::focus(), grid);
        }

        // Leaving the entry screen, by its Cancel or after a message (a locked entry chosen
        // is offered a printed copy, and the screen closes): on Enter Pool Picks.
        for (const bool by_message : {false, true}) {
            Keyboard::key(Qt::Key_7, Qt::ControlModifier);
            QCOMPARE(k.s.cur_screen, 6);
            const size_t asked = boxes.shown.size();
            if (by_message) {
                Keyboard::key(Qt::Key_Down);
                Keyboard::key(Qt::Key_Return);
                QVERIFY(boxes.shown.size() > asked);
                boxes.back_to_main();
            } else {
                QVERIFY(Keyboard::tab_to(QStringLiteral("SSCommand5")));
                Keyboard::key(Qt::Key_Space);
            }
            QCOMPARE(k.s.cur_screen, -1);
            QCOMPARE(Keyboard::focus_name(), QStringLiteral("enter_sel"));
        }
    }

    void helpAndItsTopics() {
        Keyboard k;
        Keyboard::key(Qt::Key_2, Qt::ControlModifier);
        Keyboard::key(Qt::Key_F1);
        HelpForm* h = k.help->form();
        QVERIFY(h && h->isVisible());
        h->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h));
        QCOMPARE(h->help_topic(), 1);  // Standings
        QVERIFY(Keyboard::tab_to(QStringLiteral("qt_tabwidget_tabbar")));
        const int at = h->tab_strip()->currentIndex();
        // The menu's topic leaves the tab strip as it was; the arrow keys move between topics.
        for (int i = 1; i <= 2; ++i) {
            Keyboard::key(Qt::Key_Right);
            QCOMPARE(h->tab_strip()->currentIndex(), at + i);
            QCOMPARE(h->view()->toPlainText(),
                     QStringLiteral("Topic ") + QString::fromLatin1(help_topics()[at + i].file));
        }
        QVERIFY(Keyboard::tab_to(QStringLiteral("text_box(1)")));
        QVERIFY(Keyboard::tab_to(QStringLiteral("print_cmd")));  // Tab leaves the topic's text
        QPointer<HelpForm> gone(h);
        Keyboard::key(Qt::Key_Escape);
        QVERIFY(gone.isNull() || !gone->isVisible());
    }

    void aPagePrintedToAFile() {
        Keyboard k;
        k.choose_week(9);
        Keyboard::key(Qt::Key_2, Qt::ControlModifier);
        Keyboard::key(Qt::Key_P, Qt::ControlModifier);
        PrintForm* form = k.print_all->form();
        QVERIFY(form && form->isVisible());
        QApplication::setActiveWindow(form);  // as the desktop makes the dialog opened the active window
        QVERIFY(form->isAncestorOf(Keyboard::focus()));
        QVERIFY(form->box(6)->isChecked());  // Standings, the screen shown
        QVERIFY(Keyboard::tab_to(QStringLiteral("printchk(8)")));
        Keyboard::key(Qt::Key_Space);  // and Rankings
        QVERIFY(Keyboard::tab_to(QStringLiteral("print_okbtn")));
        Keyboard::key(Qt::Key_Space);
        QCOMPARE(int(k.printer->files.size()), 2);
        for (const QString& f : k.printer->files) QVERIFY(QFileInfo(f).size() > 1000);
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
