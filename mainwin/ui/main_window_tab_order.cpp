// The main window's Tab order and the focus given to the screen shown.

#include "mainwin/ui/main_window.h"

#include "platform/ui/picture_button.h"

#include <QComboBox>
#include <algorithm>

namespace o97 {

QWidget* MainWindow::popup_shown() const {
    // The last one in the window's tree is the one on top (the password panel over the
    // pool manager's own).
    QWidget* shown = nullptr;
    for (QWidget* w : client_->findChildren<QWidget*>())
        if (is_popup(w) && w->isVisibleTo(this)) shown = w;
    return shown;
}

std::vector<QWidget*> MainWindow::tab_order() const {
    // Every widget of the window's focus chain, in its order, grouped as the window reads.
    std::vector<std::pair<int, QWidget*>> all;
    QWidget* popup = popup_shown();
    const auto group = [this, popup](QWidget* w) {
        if (popup) return popup->isAncestorOf(w) ? 0 : -1;
        if (office_->isAncestorOf(w)) return 3;
        if (w == week_) return 1;
        if (w->parentWidget() == client_ && qobject_cast<PictureButton*>(w)) return 0;
        if (client_->isAncestorOf(w)) return 2;  // the screen shown
        return -1;
    };
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (const int g = group(w); g >= 0) all.emplace_back(g, w);
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> out;
    for (const auto& e : all) out.push_back(e.second);
    return out;
}

bool MainWindow::takes_tab(const QWidget* w) const {
    // A screen panel holds the focus for its screen but is no stop of its own.
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled() && w->isVisibleTo(this) &&
           !dynamic_cast<const ScreenPanel*>(w);
}

bool MainWindow::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> order = tab_order();
    const int count = int(order.size());
    if (count == 0) return QMainWindow::focusNextPrevChild(next);
    QWidget* now = focusWidget();
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (order[i] == now) at = i;
    if (at < 0) at = next ? count - 1 : 0;  // from outside the order (a pop-up just shown): its first stop
    for (int step = 1; step <= count; ++step) {
        QWidget* w = order[((at + (next ? step : -step)) % count + count) % count];
        if (!takes_tab(w)) continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void MainWindow::focus_screen_shown() {
    const int n = s_.cur_screen;
    ScreenPanel* pn = n >= 0 ? built_panel(n) : nullptr;
    if (!pn || !pn->isVisible()) return;
    for (QWidget* w : tab_order())
        if (pn->isAncestorOf(w) && takes_tab(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    pn->setFocus(Qt::OtherFocusReason);
}

}  // namespace o97
