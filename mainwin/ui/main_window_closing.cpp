// The prompts on closing the main window.

#include "mainwin/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>

namespace o97 {

void MainWindow::closeEvent(QCloseEvent* e) {
    if (ending_) {
        e->accept();
        return;
    }
    if (p_.messages->ask(QStringLiteral("Close Oddsmith 97?"), Buttons::OKCancel, Icon::Question,
                         QStringLiteral("Quit?")) != Answer::OK) {
        e->ignore();
        return;
    }
    // A season open for looking only cannot be saved (Save says why), so closing offers no save.
    if (s_.looking_only.isEmpty() &&
        p_.messages->ask(QStringLiteral("Save changes?"), Buttons::YesNo, Icon::Question,
                         QStringLiteral("Save player data?")) == Answer::Yes) {
        // A save that failed has told the user why; the window stays so nothing is lost.
        if (!save_files()) {
            e->ignore();
            return;
        }
    }
    ending_ = true;
    e->accept();
    // The other windows go with the main window.
    p_.gauge->close_gauge();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->isWindow()) w->close();
    if (end_program_) end_program_();
}

}  // namespace o97
