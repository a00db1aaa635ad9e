// The main window's menus (File, View, Help) and their keys.

#include "mainwin/ui/main_window.h"

#include "mainwin/ui/main_window_parts.h"
#include "platform/ui/mnemonics.h"
#include "platform/ui/picture_button.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace o97 {

using namespace main_window_parts;

void MainWindow::build_menus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("load_files"));
    save_ = file->addAction(QStringLiteral("Save"));
    save_->setObjectName(QStringLiteral("Save"));
    save_->setShortcut(QKeySequence::Save);
    QObject::connect(save_, &QAction::triggered, this, [this] { save_files(); });
    print_ = file->addAction(QStringLiteral("Print"));
    print_->setObjectName(QStringLiteral("Print"));
    print_->setShortcut(QKeySequence::Print);
    print_->setEnabled(false);  // until a print dialog is given
    QObject::connect(print_, &QAction::triggered, this, [this] {
        if (print_opener_) print_opener_();
    });
    // The screens, each with its key; an item is greyed while its toolbar button is.
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("view_menu"));
    auto* shown_one = new QActionGroup(view);  // one screen at a time is shown
    shown_one->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    QStringList titles;
    for (const ScreenTitle& t : kScreenTitles)
        if (t.shortcut) titles << QString::fromLatin1(t.title);
    titles = with_mnemonics(titles);
    for (const ScreenTitle& t : kScreenTitles) {
        if (!t.shortcut) continue;
        QAction* a = view->addAction(titles.takeFirst());
        a->setObjectName(QStringLiteral("view_screen(%1)").arg(t.screen));
        a->setShortcut(QKeySequence(Qt::CTRL | t.shortcut));
        a->setCheckable(true);
        shown_one->addAction(a);
        const int n = t.screen;
        QObject::connect(a, &QAction::triggered, this, [this, n] { view_screen(n); });
        view_actions_[n] = a;
    }
    // The item of the screen shown is checked.
    QObject::connect(view, &QMenu::aboutToShow, this, [this] {
        const int shown = s_.cur_screen == 12 ? 4 : s_.cur_screen;
        for (auto& [n, a] : view_actions_) a->setChecked(n == shown);
    });
    help_ = menuBar()->addAction(QStringLiteral("&Help"));
    help_->setObjectName(QStringLiteral("Help"));
    help_->setShortcut(QKeySequence::HelpContents);
    help_->setEnabled(false);  // until a help viewer is given
    QObject::connect(help_, &QAction::triggered, this, [this] {
        if (help_opener_) help_opener_();
    });
    // File / Quit (Ctrl+Q) asks to close as the title bar's close button does.
    file->addSeparator();
    quit_ = file->addAction(QStringLiteral("Quit"));
    quit_->setObjectName(QStringLiteral("Quit"));
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit_->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(quit_, &QAction::triggered, this, [this] { close(); });
}

void MainWindow::view_screen(int n) {
    // The screen shown is not drawn again: the keys go into it.
    if (s_.cur_screen == n || (n == 4 && s_.cur_screen == 12)) {
        focus_screen_shown();
        return;
    }
    const ToolButton* b = button_for(n);
    if (!b || !b->sel->isEnabled()) return;
    toolbar_click(n);
    // The keys go into the screen the menu's key opened (a screen that gives the focus to
    // a control of its own keeps it there).
    if (ScreenPanel* pn = built_panel(n); pn && s_.cur_screen == n && !pn->isAncestorOf(focusWidget()))
        focus_screen_shown();
}

}  // namespace o97
