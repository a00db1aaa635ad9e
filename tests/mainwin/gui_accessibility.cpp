// The accessibility walk: on the main window and on every screen panel of the program,
// every control a user operates or reads has an accessible name a screen reader can
// announce. The walk knows no screen by name, so it covers every panel the program has.

#include "common/ui/window.h"
#include "mainwin_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace o97;

// Parts of a composite control (a combo box's list, a grid's scroll bars and viewport):
// the control itself carries the name.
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

// Whether a user operates or reads w: it takes the keyboard or the mouse as a control,
// or shows a text or a picture.
bool is_control(const QWidget* w) {
    if (is_inner_part(w)) return false;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().trimmed().isEmpty() || (!l->pixmap().isNull());
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w) ||
           w->inherits("o97::PictureButton") || w->focusPolicy() != Qt::NoFocus;
}

QString accessible_name(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// The controls under root without an accessible name, by object name (or class).
QStringList unnamed_controls(QWidget* root) {
    QStringList out;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (qobject_cast<QMenuBar*>(w) || !is_control(w)) continue;
        if (accessible_name(w).isEmpty())
            out << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return out;
}

}  // namespace

TEST(Accessibility, EveryControlOfEveryScreenHasAName) {
    testing_support::WindowFixture f;
    o97test::add_season_pool(f.s, 12);
    f.open();
    f.w->week_selected(9);  // a week of the season with games, results and entries

    EXPECT_EQ(unnamed_controls(f.w.get()).join(' ').toStdString(), "") << "main window";
    for (const auto& [n, factory] : MainWindow::program_panels()) {
        (void)factory;
        ScreenPanel* panel = f.w->panel(n);
        ASSERT_NE(panel, nullptr) << n;
        // Each screen as its toolbar button shows it, so that its controls hold what they show.
        if (n != 12) f.w->run_screen_in_window(n);
        EXPECT_EQ(unnamed_controls(panel).join(' ').toStdString(), "") << "screen " << n;
    }
}

// A toolbar picture is a button to a screen reader, named by its caption, and its "Press"
// action shows the screen; the highlighted picture is a still picture that says so.
TEST(Accessibility, ToolbarPicturesAreButtonsAScreenReaderPresses) {
    testing_support::WindowFixture f;
    f.open();
    QWidget* sel = f.w->findChild<QWidget*>(QStringLiteral("spread_sel"));
    QWidget* hlt = f.w->findChild<QWidget*>(QStringLiteral("spread_hlt"));
    ASSERT_TRUE(sel && hlt);
    EXPECT_TRUE(is_control(sel));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(sel);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QString("Spread"));
    ASSERT_NE(a->actionInterface(), nullptr);
    EXPECT_EQ(a->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f.s.cur_screen, 0);

    QAccessibleInterface* h = QAccessible::queryAccessibleInterface(hlt);
    EXPECT_EQ(h->role(), QAccessible::Button);
    EXPECT_TRUE(h->state().checked);
    EXPECT_EQ(h->text(QAccessible::Name), QString("Spread, shown"));
    EXPECT_EQ(accessible_name(f.w->findChild<QWidget*>(QStringLiteral("enter_sel"))), QString("Enter Pool Picks"));
    // On Linux Qt announces a list box by its entry ("Week 01"); elsewhere by its name "Week".
    EXPECT_TRUE(accessible_name(f.w->week_selector()).startsWith("Week"));
}
