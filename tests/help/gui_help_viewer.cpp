// The help window in the main window (offscreen): the topic the Help menu and F1 choose by
// the screen shown, the window closed, hidden or open, the tab strip, unreadable files,
// printing through the scripted print seam, and what the window is made of.

#include "common/ui/window.h"
#include "help/help_topics.h"
#include "help/rtf_reader.h"
#include "help/topic_printer.h"
#include "help/ui/help_form.h"
#include "help/ui/help_viewer.h"
#include "handicap/ui/matchups_panel.h"
#include "platform/ui/grid.h"
#include "season/bundled.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace o97;

namespace {

// A press and a release of button at pos on w, as the mouse gives them.
void click(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// Runs the deletions the event loop would run next.
void run_deferred_deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The main window with every panel, its season directory holding a one-line topic of its
// own for every file ("Topic monday.rtf" in monday.rtf), and the help viewer.
struct Help : testing_support::WindowFixture {
    QTemporaryDir dir;
    ScriptedTopicPrinter printer;
    HelpViewer* viewer = nullptr;

    Help() {
        init_bundled_resources();
        for (const HelpTopic& t : help_topics()) write(t.file, "{\\rtf1 Topic " + QByteArray(t.file) + "}");
        s.app_path = dir.path();
        topic_output = &printer;
        open();
        viewer = &help();
    }
    ~Help() { w.reset(); }
    void write(const char* file, const QByteArray& bytes) {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The Help menu, as the user chooses it.
    void help_menu() {
        QAction* a = w->findChild<QAction*>(QStringLiteral("Help"));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    }
    HelpForm* form() const { return viewer->form(); }
    QString shown() const { return form() ? form()->view()->toPlainText() : QStringLiteral("<closed>"); }
    static QString topic_text(const char* file) { return QStringLiteral("Topic ") + QString::fromLatin1(file); }
    void click_tab(int i) {
        QTabBar* bar = form()->tab_strip()->tabBar();
        click(bar, bar->tabRect(i).center());
    }
};

}  // namespace

TEST(HelpViewer, HelpMenuShowsTheTopicOfTheScreenShown) {
    Help h;
    h.help_menu();  // no screen yet
    ASSERT_NE(h.form(), nullptr);
    EXPECT_TRUE(h.form()->isVisible());
    EXPECT_EQ(h.form()->help_topic(), kTipsTopic);
    EXPECT_EQ(h.shown(), Help::topic_text("theory.rtf"));

    h.w->week_selected(9);  // "Week 10"
    const struct {
        int screen;
        const char* file;
    } screens[] = {{0, "spread.rtf"}, {1, "stand.rtf"}, {3, "ratings.rtf"}, {4, "matchups.rtf"}, {5, "pwrpicks.rtf"},
                   {7, "plrpicks.rtf"}, {9, "week.rtf"}};
    for (const auto& c : screens) {
        h.w->run_screen_in_window(c.screen);
        if (h.s.cur_screen != c.screen) continue;  // a screen that has nothing to show in this season
        h.help_menu();
        EXPECT_EQ(h.shown(), Help::topic_text(c.file)) << c.screen;
    }
    // A panel shown by its screen whatever it shows: the Monday matchups.
    h.w->show_screen(8, h.s.cur_screen);
    h.s.cur_screen = 8;
    h.w->panel(8)->show();
    // F1 is the Help menu's key.
    EXPECT_TRUE(h.w->findChild<QAction*>(QStringLiteral("Help"))->shortcuts().contains(QKeySequence(Qt::Key_F1)));
    h.help_menu();
    EXPECT_EQ(h.shown(), Help::topic_text("monday.rtf"));
    EXPECT_EQ(h.form()->help_topic(), 8);
}

TEST(HelpViewer, TeamSchedulesAndNoScreenShowTheTips) {
    Help h;
    h.w->week_selected(9);
    h.w->run_screen_in_window(4);
    auto* m = dynamic_cast<MatchupsPanel*>(h.w->panel(4));
    ASSERT_NE(m, nullptr);
    FlexGrid* g = m->grid(0);
    const QRect r = g->visualItemRect(g->item(0, 0));
    click(g->viewport(), r.center());
    ASSERT_EQ(h.s.cur_screen, 12);
    h.help_menu();
    EXPECT_EQ(h.shown(), Help::topic_text("theory.rtf"));

    h.w->week_selected(17);  // "Week 18": the matchups give way to the completion message
    h.w->run_screen_in_window(4);
    ASSERT_EQ(h.s.cur_screen, -1);
    h.help_menu();
    EXPECT_EQ(h.shown(), Help::topic_text("theory.rtf"));
}

TEST(HelpViewer, ClosedHiddenOrOpenTheWindowShowsTheNewScreensTopic) {
    Help h;
    h.w->week_selected(9);
    h.w->run_screen_in_window(0);
    h.help_menu();
    HelpForm* first = h.form();
    EXPECT_EQ(h.shown(), Help::topic_text("spread.rtf"));

    // A click on the header hides the window; Help brings it back on the screen now shown.
    QLabel* header = first->findChild<QLabel*>(QStringLiteral("header"));
    ASSERT_NE(header, nullptr);
    click(header, header->rect().center());
    EXPECT_FALSE(first->isVisible());
    h.w->run_screen_in_window(1);
    h.help_menu();
    EXPECT_EQ(h.form(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(h.shown(), Help::topic_text("stand.rtf"));

    // Still open: Help follows the screen. The right button on the header hides it too.
    h.w->run_screen_in_window(3);
    h.help_menu();
    EXPECT_EQ(h.shown(), Help::topic_text("ratings.rtf"));
    click(header, header->rect().center(), Qt::RightButton);
    EXPECT_FALSE(first->isVisible());
    h.help_menu();
    EXPECT_TRUE(first->isVisible());

    // The red hint under the tabs does as it says: either button returns to the main screen.
    QLabel* hint = first->findChild<QLabel*>(QStringLiteral("help_hint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QStringLiteral("Click either mouse button to return to the main screen"));
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        h.w->run_screen_in_window(0);
        h.help_menu();
        ASSERT_TRUE(hint->isVisible());
        click(hint, hint->rect().center(), b);
        EXPECT_FALSE(first->isVisible()) << b;
    }
    h.help_menu();

    // "Close" unloads the window; Help loads it again.
    first->findChild<QPushButton*>(QStringLiteral("SSCommand1"))->click();
    run_deferred_deletes();
    EXPECT_EQ(h.form(), nullptr);
    h.w->run_screen_in_window(0);
    h.help_menu();
    ASSERT_NE(h.form(), nullptr);
    EXPECT_TRUE(h.form()->isVisible());
    EXPECT_EQ(h.shown(), Help::topic_text("spread.rtf"));
}

TEST(HelpViewer, ATabClickChangesOnlyTheView) {
    Help h;
    h.w->week_selected(9);
    h.w->run_screen_in_window(1);
    h.help_menu();
    QTabWidget* tabs = h.form()->tab_strip();
    // The tab of the topic shown is lit.
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(h.shown(), Help::topic_text("stand.rtf"));

    h.click_tab(8);
    EXPECT_EQ(tabs->currentIndex(), 8);
    EXPECT_EQ(h.shown(), Help::topic_text("monday.rtf"));
    EXPECT_EQ(h.form()->help_topic(), 1);
    EXPECT_EQ(h.s.cur_screen, 1);
    EXPECT_TRUE(h.w->panel(1)->isVisible());

    // Help (F1) on the window already open lights the new topic's tab, and loads nothing
    // more; a click on the tab already selected loads it again.
    h.w->run_screen_in_window(0);
    h.help_menu();
    EXPECT_EQ(h.shown(), Help::topic_text("spread.rtf"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    h.click_tab(8);
    h.w->run_screen_in_window(3);
    h.help_menu();
    EXPECT_EQ(h.shown(), Help::topic_text("ratings.rtf"));
    EXPECT_EQ(tabs->currentIndex(), 3);
    h.click_tab(8);
    h.click_tab(8);
    EXPECT_EQ(h.shown(), Help::topic_text("monday.rtf"));
    h.click_tab(10);
    EXPECT_EQ(h.shown(), Help::topic_text("manager.rtf"));
}

TEST(HelpViewer, UnreadableFilesLeaveTheViewEmptyOrKeepThePreviousTopic) {
    Help h;
    h.write("stand.rtf", "not a rich-text file");
    QFile::remove(QDir(h.dir.path()).filePath(QStringLiteral("ratings.rtf")));
    ASSERT_TRUE(QDir(h.dir.path()).mkdir(QStringLiteral("ratings.rtf")));  // a folder in its place
    h.w->week_selected(9);
    h.w->run_screen_in_window(0);
    h.help_menu();
    EXPECT_EQ(h.shown(), Help::topic_text("spread.rtf"));
    for (int tab : {1, 3}) {
        h.click_tab(tab);
        EXPECT_EQ(h.shown(), Help::topic_text("spread.rtf")) << tab;
    }
    // The Help menu on a screen whose file cannot be read: an empty view, no message.
    h.w->run_screen_in_window(1);
    h.help_menu();
    EXPECT_TRUE(h.form()->isVisible());
    EXPECT_EQ(h.shown(), QString());
    EXPECT_TRUE(h.hp.messages.shown.empty());
    // Loaded on it: empty too.
    h.form()->close();
    run_deferred_deletes();
    EXPECT_EQ(h.form(), nullptr);
    h.help_menu();
    EXPECT_EQ(h.shown(), QString());
}

TEST(HelpViewer, ADirectoryWithoutATopicShowsTheBundledCopy) {
    Help h;
    QFile::remove(QDir(h.dir.path()).filePath(QStringLiteral("theory.rtf")));
    h.help_menu();
    QTextDocument bundled;
    ASSERT_TRUE(load_rtf_file(QStringLiteral(":/help/theory.rtf"), &bundled));
    EXPECT_EQ(h.shown(), bundled.toPlainText());
    EXPECT_FALSE(h.shown().isEmpty());
}

TEST(HelpViewer, PrintingThroughTheDialog) {
    Help h;
    h.help_menu();
    QPushButton* print = h.form()->findChild<QPushButton*>(QStringLiteral("print_cmd"));
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isVisible());
    bool busy_while_printing = false;
    h.printer.on_print = [&] { busy_while_printing = h.hp.pointer.busy; };

    // Cancel prints nothing.
    h.printer.answers = {TopicPrinter::Choice::Cancel};
    print->click();
    EXPECT_EQ(h.printer.offered, std::deque<bool>{false});
    EXPECT_TRUE(h.printer.printed.isEmpty());
    EXPECT_FALSE(h.hp.pointer.busy);

    // Nothing selected: the whole topic, with the hourglass while it prints.
    h.printer.answers = {TopicPrinter::Choice::All};
    print->click();
    EXPECT_EQ(h.printer.printed, QStringList{Help::topic_text("theory.rtf")});
    EXPECT_TRUE(busy_while_printing);
    EXPECT_FALSE(h.hp.pointer.busy);

    // Some text selected: the dialog offers the selection; chosen, only it prints.
    QTextCursor c = h.form()->view()->textCursor();
    c.setPosition(6);
    c.setPosition(12, QTextCursor::KeepAnchor);
    h.form()->view()->setTextCursor(c);
    h.printer.answers = {TopicPrinter::Choice::Selection, TopicPrinter::Choice::All};
    print->click();
    print->click();
    EXPECT_EQ(h.printer.offered, (std::deque<bool>{false, false, true, true}));
    EXPECT_EQ(h.printer.printed,
              (QStringList{Help::topic_text("theory.rtf"), QStringLiteral("theory"), Help::topic_text("theory.rtf")}));
    // Each job is named after the topic shown, a tab's too.
    EXPECT_EQ(h.printer.titles, QStringList(3, QStringLiteral("Oddsmith 97 Help - Tips")));
    h.click_tab(8);
    h.printer.answers = {TopicPrinter::Choice::All};
    print->click();
    EXPECT_EQ(h.printer.titles.back(), QStringLiteral("Oddsmith 97 Help - Monday"));
}

TEST(HelpViewer, TheWindowAndItsControls) {
    Help h;
    h.help_menu();
    HelpForm* f = h.form();
    EXPECT_EQ(f->objectName(), QStringLiteral("Help_form"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Oddsmith 97 Help"));
    EXPECT_EQ(f->size(), QSize(9330 / 15, 6375 / 15));
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QLabel* header = f->findChild<QLabel*>(QStringLiteral("header"));
    EXPECT_EQ(header->text(), QStringLiteral("Click a tab to find out more about a function."));
    EXPECT_EQ(header->palette().color(QPalette::WindowText), from_bgr(0x000000C0));
    EXPECT_EQ(header->font().pointSize(), 15);
    EXPECT_TRUE(header->wordWrap());

    QTabWidget* tabs = f->tab_strip();
    EXPECT_EQ(tabs->objectName(), QStringLiteral("help_tab"));
    ASSERT_EQ(tabs->count(), 12);
    const char* captions[] = {"vs Spread", "Standings", "Scores", "Rankings", "Matchups", "Picks",
                              "Enter",     "Week",      "Monday", "Season",   "Pool Master", "Tips"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(tabs->tabText(i), QString::fromLatin1(captions[i]));
        EXPECT_EQ(tabs->tabBar()->accessibleTabName(i), QString::fromLatin1(captions[i]));
        // Every caption is shown whole, none behind a scroll button.
        EXPECT_TRUE(tabs->tabBar()->rect().contains(tabs->tabBar()->tabRect(i))) << i;
        EXPECT_GE(tabs->tabBar()->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(captions[i])) << i;
    }
    QLabel* hint = f->findChild<QLabel*>(QStringLiteral("help_hint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QStringLiteral("Click either mouse button to return to the main screen"));
    EXPECT_TRUE(hint->font().bold());
    EXPECT_EQ(hint->palette().color(QPalette::WindowText), from_bgr(0x000000C0));

    QTextEdit* view = f->view();
    EXPECT_EQ(view->objectName(), QStringLiteral("text_box(1)"));
    EXPECT_EQ(view->parentWidget()->objectName(), QStringLiteral("SSPanel1"));
    EXPECT_EQ(view->size(), QSize(8745 / 15, 4365 / 15));
    EXPECT_EQ(view->lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(view->lineWrapColumnOrWidth(), 8250 / 15);
    EXPECT_TRUE(view->isReadOnly());

    // Everything a user operates or reads has a name a screen reader announces.
    for (QWidget* wdg : std::initializer_list<QWidget*>{view, tabs, f->findChild<QPushButton*>("SSCommand1"),
                                                        f->findChild<QPushButton*>("print_cmd")}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(wdg);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << wdg->objectName().toStdString();
    }
    EXPECT_EQ(f->findChild<QPushButton*>("SSCommand1")->text(), QStringLiteral("Close"));
    EXPECT_EQ(f->findChild<QPushButton*>("print_cmd")->text(), QStringLiteral("Print"));
}
