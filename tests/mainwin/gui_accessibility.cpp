// The accessibility walk: on the main window with every screen shown in turn, on the pool
// manager's pop-ups, the print dialog and the help window, every control a user operates
// or reads is, to a screen reader, a button, check box, list box, text box, grid, scroll bar
// or tab list with a name and the action its kind needs, and Tab reaches every control a
// user operates. The walk knows no screen by name, so it covers every panel the program has.

#include "common/ui/window.h"
#include "help/help_topics.h"
#include "help/topic_printer.h"
#include "help/ui/help_form.h"
#include "help/ui/help_viewer.h"
#include "mainwin_fixture.h"
#include "platform/ui/picture_button.h"
#include "pool/ui/enter_panel.h"
#include "print/ui/print_form.h"
#include "season/bundled.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QAction>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace o97;

// Parts of a composite control (a combo box's list and text line, a grid's scroll bars and
// viewport): the control itself carries the name and takes the keys.
bool is_inner_part(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QMenuBar*>(p))
            return true;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p)) {
            // The area's own scroll bars and viewport; a widget placed in its content is a
            // control of its own.
            if (w == area->viewport() || w == area->horizontalScrollBar() || w == area->verticalScrollBar() ||
                w->parentWidget() == area)
                return true;
        }
    }
    return false;
}

// Whether a user operates w (with the keyboard or the mouse).
bool is_operable(const QWidget* w) {
    if (is_inner_part(w)) return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w);
}

// Whether a user operates or reads w: a control, or a label with a text or a picture.
bool is_control(const QWidget* w) {
    if (is_inner_part(w)) return false;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().trimmed().isEmpty() || (!l->pixmap().isNull());
    return is_operable(w) || w->focusPolicy() != Qt::NoFocus;
}

QAccessibleInterface* accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

QString accessible_name(QWidget* w) {
    QAccessibleInterface* a = accessible(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

QString label_of(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

bool shown(const QWidget* w) { return w->isVisibleTo(w->window()) && w->isEnabled(); }

// What a screen reader finds wrong with control w: its kind, its name or its action.
QString fault(QWidget* w) {
    QAccessibleInterface* a = accessible(w);
    if (!a) return QStringLiteral("no interface");
    if (accessible_name(w).isEmpty()) return QStringLiteral("no name");
    if (!is_operable(w) || !w->isEnabled()) return QString();  // a greyed control offers no action
    const QStringList actions = a->actionInterface() ? a->actionInterface()->actionNames() : QStringList();
    switch (a->role()) {
    case QAccessible::Button:
        return actions.contains(QAccessibleActionInterface::pressAction()) ? QString() : QStringLiteral("no Press");
    case QAccessible::CheckBox:
        return actions.contains(QAccessibleActionInterface::toggleAction()) ? QString() : QStringLiteral("no Toggle");
    case QAccessible::ComboBox:
        return actions.contains(QAccessibleActionInterface::showMenuAction()) ? QString()
                                                                               : QStringLiteral("no ShowMenu");
    case QAccessible::EditableText:
        return a->textInterface() ? QString() : QStringLiteral("no text");
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
        return a->valueInterface() ? QString() : QStringLiteral("no value");
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::List:
    case QAccessible::PageTabList:
        return QString();  // read cell by cell, or tab by tab
    default:
        return QStringLiteral("role %1").arg(int(a->role()));
    }
}

// The controls under root a screen reader finds fault with, "name: fault".
QStringList faults(QWidget* root) {
    QStringList out;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (qobject_cast<QMenuBar*>(w) || !is_control(w) || !w->isVisibleTo(root->window())) continue;
        if (const QString f = fault(w); !f.isEmpty()) out << label_of(w) + QStringLiteral(": ") + f;
    }
    return out;
}

// Makes w's window the active one, as the desktop does when it is clicked.
void activate(QWidget* w) {
    w->window()->show();
    w->window()->activateWindow();
    QApplication::setActiveWindow(w->window());
    QApplication::processEvents();
}

// Presses Tab (Shift+Tab) in the widget that has the focus.
void press_tab(bool back = false) {
    QWidget* f = QApplication::focusWidget();
    if (!f) return;
    QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(f, &press);
    QKeyEvent release(QEvent::KeyRelease, back ? Qt::Key_Backtab : Qt::Key_Tab,
                      back ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
}

// The widgets Tab gives the focus to, from the one that has it until the focus comes back
// round to it (at most limit presses).
std::vector<QWidget*> tab_round(bool back = false, int limit = 400) {
    std::vector<QWidget*> seen;
    QWidget* start = QApplication::focusWidget();
    for (int i = 0; i < limit; ++i) {
        press_tab(back);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == start) break;
        seen.push_back(now);
    }
    if (QApplication::focusWidget() == start) seen.push_back(start);
    return seen;
}

// The controls under root a user operates that a round of Tab does not reach.
QStringList unreached(QWidget* root, const std::vector<QWidget*>& round) {
    const QSet<QWidget*> seen(round.begin(), round.end());
    QStringList out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!is_operable(w) || !shown(w) || w->focusPolicy() == Qt::NoFocus) continue;
        if (w->window() != root->window()) continue;  // a dialog of its own has its own round
        QWidget* target = w;
        while (target->focusProxy()) target = target->focusProxy();
        if (!seen.contains(target)) out << label_of(w);
    }
    return out;
}

QStringList names(const std::vector<QWidget*>& ws) {
    QStringList out;
    for (QWidget* w : ws) out << label_of(w);
    return out;
}

// The window with every panel, a pool, the print dialog and the help viewer.
struct Walk : ::testing::Test {
    testing_support::WindowFixture f;
    QTemporaryDir dir;
    RecordingPrinter printer;
    ScriptedTopicPrinter topic_printer;
    PrintAll* print_all = nullptr;
    HelpViewer* help = nullptr;

    void SetUp() override {
        init_bundled_resources();
        o97test::add_season_pool(f.s, 12);
        f.hp.volumes.list = {Volume{QStringLiteral("backup"), dir.path()}};
        f.printer_output = &printer;
        f.topic_output = &topic_printer;
        f.open();
        f.build_entry_screens();
        print_all = &f.print_all();
        help = &f.help();
        f.w->week_selected(9);  // a week of the season with games, results and entries
        activate(f.w.get());
    }
    void TearDown() override {
        f.w.reset();
    }
    QWidget* find(const char* name) const { return f.w->findChild<QWidget*>(QString::fromLatin1(name)); }
    // Screen n as its toolbar button shows it (the team schedules from the first matchup).
    void show(int n) {
        if (n == 12) {
            f.w->run_screen_in_window(4);
            auto* grid = qobject_cast<QTableWidget*>(find("MatchupGrid(0)"));
            ASSERT_NE(grid, nullptr);
            emit grid->cellClicked(0, 0);
        } else {
            f.w->run_screen_in_window(n);
        }
    }
};

}  // namespace

TEST_F(Walk, EveryControlOfEveryScreenIsAControlAScreenReaderCanUse) {
    EXPECT_EQ(faults(f.w.get()).join(' ').toStdString(), "") << "main window";
    for (const auto& [n, factory] : MainWindow::program_panels()) {
        (void)factory;
        show(n);
        ScreenPanel* panel = f.w->panel(n);
        ASSERT_NE(panel, nullptr) << n;
        EXPECT_FALSE(accessible_name(panel).isEmpty()) << "screen " << n;
        EXPECT_EQ(faults(panel).join(' ').toStdString(), "") << "screen " << n;
        if (n == 6) {
            // The entry screen with a player's entry open: every box and button in use.
            auto* enter = dynamic_cast<EnterPanel*>(panel);
            ASSERT_NE(enter, nullptr);
            enter->entry().choose_name(f.s.users[0]);
            enter->refresh();
            EXPECT_EQ(accessible_name(panel).toStdString(), ("Enter Pool Picks for " + f.s.users[0] + " - Week 10").toStdString());
            EXPECT_EQ(faults(panel).join(' ').toStdString(), "") << "an entry open";
        }
    }
}

// From the first toolbar button Tab goes round the window: the handicapping toolbar, the
// week selector, the screen shown (every control a user operates), the pool toolbar; and
// back to the first button. Shift+Tab goes the same way backwards.
TEST_F(Walk, TabReachesEveryControlOfEveryScreenInTheWindowsOrder) {
    const QStringList toolbar = {"spread_sel", "stand_sel", "score_sel", "rank_sel", "match_sel", "picks_sel"};
    const QStringList pool = {"enter_sel", "week_sel", "monday_sel", "season_sel", "manager_sel"};
    // No screen: the eleven buttons and the week selector.
    find("spread_sel")->setFocus();
    const QStringList none = names(tab_round());
    EXPECT_EQ(none.join(' ').toStdString(),
              (toolbar.mid(1) + QStringList{"week"} + pool + QStringList{"spread_sel"}).join(' ').toStdString());

    for (const auto& [n, factory] : MainWindow::program_panels()) {
        (void)factory;
        show(n);
        ScreenPanel* panel = f.w->panel(n);
        if (!panel->isVisible()) continue;  // a screen that shows a message in this week
        // The first toolbar picture: the lit one while its screen is shown.
        QWidget* first = find("spread_sel")->isVisible() ? find("spread_sel") : find("spread_hlt");
        first->setFocus();
        const std::vector<QWidget*> round = tab_round();
        ASSERT_FALSE(round.empty()) << n;
        EXPECT_EQ(round.back(), first) << "screen " << n << ": " << names(round).join(' ').toStdString();
        EXPECT_EQ(unreached(f.w.get(), round).join(' ').toStdString(), "") << "screen " << n;
        // In the window's order: toolbar, selector, the screen, the pool toolbar.
        QStringList order;
        for (QWidget* w : round) {
            const QString group = panel->isAncestorOf(w)                   ? QStringLiteral("screen")
                                  : f.w->office_panel()->isAncestorOf(w) ? QStringLiteral("pool")
                                  : w == f.w->week_selector()            ? QStringLiteral("week")
                                                                         : QStringLiteral("toolbar");
            if (order.isEmpty() || order.back() != group) order << group;
        }
        // The team schedules hold the week selector greyed: Tab passes it by.
        EXPECT_EQ(order.join(' ').toStdString(),
                  n == 12 ? "toolbar screen pool toolbar" : "toolbar week screen pool toolbar")
            << "screen " << n;
        // Shift+Tab: the same stops, backwards.
        first->setFocus();
        std::vector<QWidget*> back = tab_round(true);
        std::reverse(back.begin(), back.end() - 1);
        EXPECT_EQ(names(back).join(' ').toStdString(), names(round).join(' ').toStdString()) << "screen " << n;
    }
}

// The pool manager's pop-ups hold Tab among their own controls, which a screen reader can
// use, and Escape closes each as its Cancel does, giving the keys back to its button.
TEST_F(Walk, PopUpsKeepTabAndCloseOnEscape) {
    show(11);
    ASSERT_TRUE(f.w->panel(11)->isVisible());
    for (const char* opener : {"SSCommand4", "SSCommand2", "SSCommand1"}) {
        SCOPED_TRACE(opener);
        auto* button = qobject_cast<QAbstractButton*>(find(opener));
        ASSERT_NE(button, nullptr);
        button->setFocus();
        button->click();
        QWidget* popup = nullptr;
        for (const char* name : {"PoolPrint", "backup_pnl", "password_pnl"})
            if (QWidget* w = find(name); w && w->isVisible()) popup = w;
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(faults(popup).join(' ').toStdString(), "");
        if (!popup->isAncestorOf(QApplication::focusWidget())) press_tab();  // Tab goes into it
        ASSERT_TRUE(popup->isAncestorOf(QApplication::focusWidget())) << label_of(QApplication::focusWidget()).toStdString();
        const std::vector<QWidget*> round = tab_round();
        for (QWidget* w : round) EXPECT_TRUE(popup->isAncestorOf(w)) << label_of(w).toStdString();
        EXPECT_EQ(unreached(popup, round).join(' ').toStdString(), "");
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &esc);
        EXPECT_FALSE(popup->isVisible());
        if (popup->objectName() != QLatin1String("password_pnl")) EXPECT_TRUE(button->hasFocus());
    }
}

// The print dialog and the help window: controls a screen reader can use, their own Tab
// round, and Escape closes them as "Cancel" and "Close" do.
TEST_F(Walk, DialogsHaveTheirOwnTabOrderAndEscape) {
    f.w->findChild<QAction*>(QStringLiteral("Print"))->trigger();
    PrintForm* form = print_all->form();
    ASSERT_NE(form, nullptr);
    activate(form);
    EXPECT_EQ(faults(form).join(' ').toStdString(), "");
    form->print_button()->setFocus();
    const std::vector<QWidget*> round = tab_round();
    for (QWidget* w : round) EXPECT_EQ(w->window(), form) << label_of(w).toStdString();
    EXPECT_EQ(unreached(form, round).join(' ').toStdString(), "");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(print_all->form(), nullptr);  // unloaded, as by "Cancel"

    f.w->findChild<QAction*>(QStringLiteral("Help"))->trigger();
    QPointer<HelpForm> h = help->form();
    ASSERT_NE(h.data(), nullptr);
    activate(h);
    EXPECT_EQ(faults(h).join(' ').toStdString(), "");
    h->findChild<QWidget*>(QStringLiteral("SSCommand1"))->setFocus();
    const std::vector<QWidget*> help_round = tab_round();
    EXPECT_EQ(unreached(h, help_round).join(' ').toStdString(), "");
    QKeyEvent help_esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &help_esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(h.isNull() || !h->isVisible());
}

// A toolbar picture is a push button named by its caption whose "Press" shows the screen;
// the lit picture of the screen shown is a checked button whose "Press" gives the keys to
// the screen.
TEST_F(Walk, ToolbarPicturesArePushButtonsAScreenReaderPresses) {
    QWidget* sel = find("stand_sel");
    QWidget* hlt = find("stand_hlt");
    ASSERT_TRUE(sel && hlt);
    QAccessibleInterface* a = accessible(sel);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QString("Standings"));
    EXPECT_FALSE(a->state().checked);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f.s.cur_screen, 1);
    QAccessibleInterface* h = accessible(hlt);
    EXPECT_EQ(h->role(), QAccessible::Button);
    EXPECT_EQ(h->text(QAccessible::Name), QString("Standings, shown"));
    EXPECT_TRUE(h->state().checked);
    find("spread_sel")->setFocus();
    h->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f.s.cur_screen, 1);
    EXPECT_TRUE(f.w->panel(1)->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(accessible_name(find("enter_sel")), QString("Enter Pool Picks"));
    // The entry screen's pictures: push buttons too.
    for (const char* name : {"RandomBtn(0)", "RandomBtn(1)", "RandomBtn(2)", "RandomBtn(3)", "SubmitBtn(0)",
                             "SubmitBtn(1)", "SubmitBtn(2)"}) {
        QAccessibleInterface* b = accessible(find(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->role(), QAccessible::Button) << name;
        EXPECT_EQ(b->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()}) << name;
    }
}

// A list box is named by its purpose, its value is the entry shown, and its ShowMenu opens
// the list.
TEST_F(Walk, ListBoxesSayTheirPurposeAndTheirEntry) {
    QAccessibleInterface* week = accessible(f.w->week_selector());
    EXPECT_EQ(week->role(), QAccessible::ComboBox);
    EXPECT_EQ(week->text(QAccessible::Name), QString("Week"));
    EXPECT_EQ(week->text(QAccessible::Value), f.w->week_selector()->currentText());
    EXPECT_TRUE(week->text(QAccessible::Value).startsWith("Week "));
    // What the bus carries: the entry as text, Qt's list of the entries with it selected.
    ASSERT_NE(week->textInterface(), nullptr);
    EXPECT_EQ(week->textInterface()->text(0, -1), f.w->week_selector()->currentText());
    ASSERT_EQ(week->childCount(), 1);
    QAccessibleInterface* list = week->child(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->object(), f.w->week_selector()->view());
    EXPECT_TRUE(f.w->week_selector()->view()->selectionModel()->isRowSelected(f.w->week_selector()->currentIndex(), {}));
    week->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(f.w->week_selector()->view()->isVisible());
    f.w->week_selector()->hidePopup();
    show(11);
    QAccessibleInterface* day = accessible(find("PoolMan_setday"));
    EXPECT_EQ(day->text(QAccessible::Name), QString("Deadline"));
    EXPECT_EQ(day->text(QAccessible::Value), QString("Friday"));
    EXPECT_EQ(accessible(find("PoolMan_changename"))->text(QAccessible::Name), QString("Change/Edit Player's Name"));
    EXPECT_EQ(accessible(find("PoolMan_changename"))->text(QAccessible::Value), QString("Change a name"));
}

// A screen reader's Toggle of a check box is the person's change: it stays through the
// next drawing and reaches what the box is bound to.
TEST_F(Walk, ToggleOfACheckBoxSticks) {
    show(6);
    auto* enter = dynamic_cast<EnterPanel*>(f.w->panel(6));
    enter->entry().choose_name(f.s.users[0]);
    enter->refresh();
    enter->entry().quick_pick(QuickPick::Clear);
    enter->refresh();
    auto* box = qobject_cast<QCheckBox*>(find("Pick(0)"));
    ASSERT_TRUE(box && box->isVisible() && !box->isChecked());
    accessible(box)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    enter->refresh();
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(enter->entry().screen().picks[0].ticked);
    // Its partner in the row is unticked by the tick, as by a click.
    auto* other = qobject_cast<QCheckBox*>(find("Pick(15)"));
    accessible(other)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    enter->refresh();
    EXPECT_TRUE(other->isChecked());
    EXPECT_FALSE(box->isChecked());

    // The pool manager's print menu.
    show(11);
    qobject_cast<QAbstractButton*>(find("SSCommand4"))->click();
    auto* unpaid = qobject_cast<QCheckBox*>(find("manprint_chkbx(0)"));
    ASSERT_TRUE(unpaid && unpaid->isVisible());
    accessible(unpaid)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(unpaid->isChecked());
    qobject_cast<QAbstractButton*>(find("poolprintcncl_btn"))->click();
    qobject_cast<QAbstractButton*>(find("SSCommand4"))->click();
    EXPECT_FALSE(unpaid->isChecked());  // the menu opens with both boxes cleared
}

// The names on the scores screen say what their colour says.
TEST_F(Walk, ScoreNamesDescribeTheirResult) {
    show(2);
    QStringList described;
    for (int i = 0; i < 30; ++i) {
        auto* l = f.w->findChild<QLabel*>(QStringLiteral("ScoreName(%1)").arg(i));
        if (l && l->isVisible() && !l->accessibleDescription().isEmpty()) described << l->accessibleDescription();
    }
    // Week 10 of 1997 is played: one team of every game covered or pulled an upset, or both pushed.
    EXPECT_GE(described.size(), 13);
    for (const QString& d : described)
        EXPECT_TRUE(QStringList({"covered", "upset", "push", "off"}).contains(d)) << d.toStdString();
    // The boxes beside each name, which take the keys, say the same.
    for (int i = 0; i < 30; ++i) {
        auto* l = f.w->findChild<QLabel*>(QStringLiteral("ScoreName(%1)").arg(i));
        if (!l || !l->isVisible()) continue;
        for (const char* box : {"BLine(%1)", "Score(%1)"})
            EXPECT_EQ(find(QString::fromLatin1(box).arg(i).toLatin1())->accessibleDescription(), l->accessibleDescription())
                << box << i;
    }
}

// A message shown in place of a screen is a notification, which a screen reader speaks as
// it appears, read by its words.
TEST_F(Walk, AMessageInPlaceOfAScreenIsANotification) {
    f.w->switch_to(-1, QStringLiteral("No players yet!"));
    QLabel* msg = f.w->final_msg_label();
    ASSERT_TRUE(msg->isVisible());
    QAccessibleInterface* a = accessible(msg);
    EXPECT_EQ(a->role(), QAccessible::Notification);
    EXPECT_EQ(a->text(QAccessible::Name), QString("No players yet!"));
}

// The control that has the keys shows the program's ring (its gold dashes): a screen given
// the keys by its button, a grid's current cell, the help window's current tab.
TEST_F(Walk, TheControlWithTheKeysShowsTheRing) {
    const auto gold_in = [](QWidget* w, const QRect& r) {
        const QImage img = w->grab().toImage();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixelColor(x, y) == QColor(255, 215, 0)) ++n;
        return n;
    };
    show(1);
    ScreenPanel* standings = f.w->panel(1);
    standings->setFocus();
    ASSERT_TRUE(standings->hasFocus());
    const QRect edge(0, 0, standings->width(), 4);  // the ring along the screen's top
    EXPECT_GT(gold_in(standings, edge), 100);
    auto* grid = qobject_cast<QTableWidget*>(find("nfcegrd"));
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    grid->setCurrentCell(1, 0);
    EXPECT_EQ(gold_in(standings, edge), 0);  // the screen no longer has the keys
    const QRect cell = grid->visualRect(grid->model()->index(1, 0)).translated(grid->viewport()->pos());
    EXPECT_GT(gold_in(grid, cell), 20);

    f.w->findChild<QAction*>(QStringLiteral("Help"))->trigger();
    QPointer<HelpForm> h = help->form();
    ASSERT_NE(h.data(), nullptr);
    activate(h);
    auto* strip = h->findChild<QTabBar*>();
    ASSERT_NE(strip, nullptr);
    strip->setFocus();
    ASSERT_TRUE(strip->hasFocus());
    EXPECT_GT(gold_in(strip, strip->tabRect(strip->currentIndex())), 20);
}

// A grid's cell is read with its column's and its row's headings: on Matchups the heading
// over the grids and the team, on Player Summaries the player over the column and the game.
TEST_F(Walk, GridCellsHaveTheirHeadings) {
    const auto headings = [](QTableWidget* g, int row, int col) {
        QAccessibleTableInterface* t = accessible(g)->tableInterface();
        return QStringList{t->columnDescription(col), t->rowDescription(row)};
    };
    show(4);
    auto* match = qobject_cast<QTableWidget*>(find("MatchupGrid(0)"));
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(headings(match, 1, 8), (QStringList{"last4", match->item(1, 0)->text().trimmed()}));
    EXPECT_EQ(headings(match, 0, 1), (QStringList{"odds", match->item(0, 0)->text().trimmed()}));

    show(7);
    auto* week = qobject_cast<QTableWidget*>(find("week_grid"));
    ASSERT_NE(week, nullptr);
    const QStringList h = headings(week, 2, 3);
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h[0], week->item(0, 3)->text().simplified());
    EXPECT_EQ(h[1], week->item(2, 0)->text().simplified());
    EXPECT_FALSE(h[0].isEmpty() || h[1].isEmpty());
}
