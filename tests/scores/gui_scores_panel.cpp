// The scores panel in the main window (offscreen): the toolbar's Scores button draws the
// screen, every box and label shows the drawn row, the day pictures stand beside their
// games, typing with the keyboard stores a line and a score and moves the focus, the lock
// sends the focus to the week selector, and the week selector re-runs the screen.

#include "common/ui/window.h"

#include "scores/scores.h"
#include "scores/ui/scores_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace o97;

namespace {

struct Window : testing_support::WindowFixture {
    Window() {
        open();
        w->show();
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
    }
    ScoresPanel* panel() const { return dynamic_cast<ScoresPanel*>(w->panel(kScoresScreen)); }
    void click(QWidget* b) {
        const QPointF at = b->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, at, b->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, b->mapToGlobal(at), Qt::LeftButton, {}, {});
        QApplication::sendEvent(b, &press);
        QApplication::sendEvent(b, &release);
    }
    // Types keys into the widget that has the focus ('\r' is Enter).
    void type(const QString& keys) {
        for (const QChar c : keys) {
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            const int key = c == '\r' ? Qt::Key_Return : c.toUpper().unicode();
            const QString text = c == '\r' ? QString() : QString(c);
            QKeyEvent press(QEvent::KeyPress, key, {}, text);
            QKeyEvent release(QEvent::KeyRelease, key, {}, text);
            QApplication::sendEvent(f, &press);
            QApplication::sendEvent(f, &release);
        }
    }
};

TEST(ScoresPanel, ScoresButtonDrawsTheWeek) {
    Window win;
    win.w->week_selected(13);  // "Week 14": two Thursday games and a Monday game
    QWidget* button = win.w->findChild<QWidget*>("score_sel");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    win.click(button);
    ScoresPanel* panel = win.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), "score_win");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(win.s.cur_screen, kScoresScreen);
    // Centred: (window width + 525 - panel width) / 2.
    EXPECT_EQ(panel->x(), twips((9570 + 525 - panel->width() * 15) / 2));

    const ScreenView v = scores_show(win.s, win.p);
    const auto& rows = v.grid(kScoreGrid)->rows;
    ASSERT_EQ(rows.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        const auto& r = rows[i];
        EXPECT_EQ(panel->name_label(i)->text(), r[kNameCol]) << i;
        EXPECT_EQ(panel->box(BoxKind::Line, i)->text(), r[kLineCol]) << i;
        EXPECT_EQ(panel->box(BoxKind::Score, i)->text(), r[kScoreCol]) << i;
        const QColor back = panel->name_label(i)->palette().color(QPalette::Window);
        EXPECT_EQ(QStringLiteral("%1,%2,%3").arg(back.red()).arg(back.green()).arg(back.blue()), r[kBackCol]) << i;
        EXPECT_EQ(panel->box(BoxKind::Line, i)->accessibleName(), "Line, " + r[kNameCol]);
        EXPECT_EQ(panel->box(BoxKind::Score, i)->accessibleName(), "Score, " + r[kNameCol]);
        EXPECT_TRUE(panel->box(BoxKind::Line, i)->isVisible());
    }
    // Each picture 150 twips left of the visitor's name and 60 below its top.
    const std::pair<const char*, int> placed[] = {{"pinthu1", 6}, {"pinthu2", 8}, {"pinmon", 14}};
    for (const auto& [name, row] : placed) {
        QLabel* pic = panel->picture(name);
        ASSERT_NE(pic, nullptr);
        EXPECT_TRUE(pic->isVisible()) << name;
        EXPECT_EQ(pic->pos(), panel->name_label(row)->pos() + QPoint(-twips(150), twips(60))) << name;
        EXPECT_FALSE(pic->accessibleName().isEmpty());
    }
    EXPECT_FALSE(panel->picture("pinsat1")->isVisible());
    // Rows off the week are hidden: week 9 has 28 rows in use.
    QComboBox* week = win.w->week_selector();
    week->setCurrentIndex(8);
    win.w->week_selected(8);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->box(BoxKind::Score, 27)->isVisible());
    EXPECT_FALSE(panel->box(BoxKind::Score, 28)->isVisible());
    EXPECT_FALSE(panel->name_label(29)->isVisible());
    EXPECT_FALSE(panel->picture("pinthu1")->isVisible());
    // "Week 18": the completion message and no panel.
    win.w->week_selected(17);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(win.s.cur_screen, -1);
    EXPECT_EQ(win.w->final_msg_label()->text(), "NFL 1997 schedule completed");
}

TEST(ScoresPanel, TypingAWeekFromTheKeyboard) {
    Window win;
    win.w->week_selected(0);
    win.w->run_screen_in_window(kScoresScreen);
    ScoresPanel* panel = win.panel();
    // Game 0: Jacksonville at Baltimore. A click selects the shown line, typing replaces it.
    win.click(panel->box(BoxKind::Line, 0));
    EXPECT_EQ(QApplication::focusWidget(), panel->box(BoxKind::Line, 0));
    EXPECT_EQ(panel->box(BoxKind::Line, 0)->selectedText(), "3");
    win.type("4.5\r");
    EXPECT_EQ(win.s.odds(14, 1), TaggedValue::text("4.5"));  // Jacksonville
    EXPECT_EQ(win.s.odds(3, 1), TaggedValue::dbl(-4.5));     // Baltimore
    EXPECT_EQ(QApplication::focusWidget(), panel->box(BoxKind::Line, 2));
    // A space is refused with a beep and the box emptied.
    win.type("3 ");
    EXPECT_EQ(panel->box(BoxKind::Line, 2)->text(), "");
    EXPECT_EQ(win.hp.messages.beeps, 1);
    ASSERT_EQ(win.hp.messages.shown.size(), 1u);
    // Scores: visitor then home.
    win.click(panel->box(BoxKind::Score, 0));
    EXPECT_EQ(panel->box(BoxKind::Score, 0)->selectedText(), "28");
    win.type("30\r20\r");
    EXPECT_EQ(win.s.scores(14, 1), 30);
    EXPECT_EQ(win.s.scores(3, 1), 20);
    EXPECT_EQ(win.s.diffs(3, 1), TaggedValue::dbl(-10));
    EXPECT_EQ(win.s.diffs(14, 1), TaggedValue::dbl(10));
    EXPECT_EQ(QApplication::focusWidget(), panel->box(BoxKind::Score, 2));
    // Tab goes on row by row.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, {});
    QApplication::sendEvent(QApplication::focusWidget(), &tab);
    EXPECT_EQ(QApplication::focusWidget(), panel->box(BoxKind::Line, 3));
    // Nothing is redrawn until the screen is drawn again: then the visitor's name is green.
    win.w->week_selected(0);
    EXPECT_EQ(panel->name_label(0)->palette().color(QPalette::Window), QColor(195, 255, 195));
}

// Locked by the week's stored lock or by the manager's box: the boxes are read-only and
// say so to a screen reader; a click and Tab from the week selector each show the Pool
// Master message and send the focus back to the week selector. Unlocked, they are editable.
TEST(ScoresPanel, LockedBoxesAreReadOnlyAndSendTheFocusToTheWeekSelector) {
    for (bool by_manager : {false, true}) {
        SCOPED_TRACE(by_manager ? "the manager's box" : "the week's lock");
        Window win;
        win.s.password = TaggedValue::text("hashed");
        if (by_manager) win.s.poolman_lockscores = true;
        else win.s.pool[0][4] = TaggedValue::int16(1);
        win.w->week_selected(0);
        win.w->run_screen_in_window(kScoresScreen);
        const Season before = win.s;
        ScoreBox* score = win.panel()->box(BoxKind::Score, 1);
        for (BoxKind k : {BoxKind::Line, BoxKind::Score}) {
            ScoreBox* b = win.panel()->box(k, 0);
            EXPECT_TRUE(b->isReadOnly());
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
            ASSERT_NE(a, nullptr);
            EXPECT_TRUE(a->state().readOnly);
            // Not editable to a screen reader either, and nothing to edit through it; Qt's
            // text, name and description stay.
            EXPECT_FALSE(a->state().editable);
            EXPECT_EQ(a->editableTextInterface(), nullptr);
            ASSERT_NE(a->textInterface(), nullptr);
            EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()), b->text());
            EXPECT_EQ(a->text(QAccessible::Name), b->accessibleName());
            EXPECT_EQ(a->text(QAccessible::Value), b->text());
            EXPECT_EQ(a->text(QAccessible::Description), b->accessibleDescription());
            EXPECT_EQ(a->role(), QAccessible::EditableText);
            EXPECT_NE(b->palette().color(QPalette::Base), QColor(Qt::white));
        }
        win.click(score);
        ASSERT_EQ(win.hp.messages.shown.size(), 1u);
        EXPECT_EQ(win.hp.messages.shown[0].text, "Only the Pool Master can enter scores and odds,");
        EXPECT_EQ(QApplication::focusWidget(), win.w->week_selector());
        // Tab from the week selector into the first box.
        win.panel()->box(BoxKind::Line, 0)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(win.hp.messages.shown.size(), 2u);
        EXPECT_EQ(win.hp.messages.shown[1].text, "Only the Pool Master can enter scores and odds,");
        EXPECT_EQ(QApplication::focusWidget(), win.w->week_selector());
        EXPECT_TRUE(win.s.scores.cell == before.scores.cell && win.s.odds.cell == before.odds.cell);
    }
    Window open;
    open.w->week_selected(0);
    open.w->run_screen_in_window(kScoresScreen);
    ScoreBox* b = open.panel()->box(BoxKind::Score, 0);
    EXPECT_FALSE(b->isReadOnly());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
    EXPECT_FALSE(a->state().readOnly);
    EXPECT_TRUE(a->state().editable);
    EXPECT_NE(a->editableTextInterface(), nullptr);
    EXPECT_EQ(b->palette().color(QPalette::Base), QColor(Qt::white));
}

// With O97_SHOT_DIR set, saves the main window with the scores of "Week 14" (docs/scores_week14.png).
TEST(ScoresPanel, Screenshot) {
    const QString dir = qEnvironmentVariable("O97_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "O97_SHOT_DIR not set";
    Window win;
    win.w->week_selector()->setCurrentIndex(13);
    win.w->week_selected(13);
    win.w->run_screen_in_window(kScoresScreen);
    EXPECT_TRUE(win.w->grab().save(QDir(dir).filePath("scores_week14.png")));
}

}  // namespace
