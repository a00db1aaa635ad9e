// The main window's screens: their panels, built when first wanted, the switcher that shows
// one at a time, a screen run in the window and the week selector's later runs.

#include "mainwin/ui/main_window.h"

#include "mainwin/ui/main_window_parts.h"
#include "platform/ui/picture_button.h"
#include "session/session.h"

#include <QComboBox>
#include <QLabel>


namespace o97 {

using namespace main_window_parts;

void MainWindow::build_panels(const std::map<int, PanelFactory>& panels) {
    for (const auto& [n, factory] : panels)
        if (factory) factories_[n] = factory;
}

bool MainWindow::eventFilter(QObject* o, QEvent* e) {
    // The password panel shows over any screen: a screen shown or redrawn while it is up
    // goes under it, so that its box, which has the keys, stays in sight.
    if (e->type() == QEvent::ZOrderChange) keep_password_panel_on_top(o);
    return QMainWindow::eventFilter(o, e);
}

void MainWindow::keep_password_panel_on_top(const QObject* raised) const {
    if (auto* pw = client_->findChild<QWidget*>(QStringLiteral("password_pnl"), Qt::FindDirectChildrenOnly);
        pw && pw != raised && pw->isVisible())
        pw->raise();
}

ScreenPanel* MainWindow::built_panel(int n) const {
    const auto it = panels_.find(n);
    return it == panels_.end() ? nullptr : it->second;
}

ScreenPanel* MainWindow::panel(int n) const {
    if (const auto it = panels_.find(n); it != panels_.end()) return it->second;
    const auto f = factories_.find(n);
    if (f == factories_.end()) return nullptr;
    auto* self = const_cast<MainWindow*>(this);  // building a panel changes no state the caller sees
    ScreenPanel* panel = f->second(*self, client_);
    if (!panel) return nullptr;
    panel->setParent(client_);
    panel->hide();
    if (panel->y() == 0) panel->move(panel->x(), twips(kPanelTopTwips));
    if (panel->accessibleName().isEmpty() && n >= 0 && n < int(std::size(kPanelNames)))
        panel->setAccessibleName(QString::fromLatin1(kPanelNames[n]));
    panel->installEventFilter(self);
    panels_[n] = panel;
    keep_password_panel_on_top(panel);  // a new panel starts on top of its siblings
    if (const auto w = when_built_.find(n); w != when_built_.end()) {
        const auto fs = std::move(w->second);
        when_built_.erase(w);
        for (const auto& f : fs) f(panel);
    }
    return panel;
}

void MainWindow::when_built(int n, std::function<void(ScreenPanel*)> f) {
    if (ScreenPanel* pn = built_panel(n)) f(pn);
    else when_built_[n].push_back(std::move(f));
}

void MainWindow::switch_to(int next, const std::optional<QString>& final_msg) {
    if (final_msg) final_msg_->setText(*final_msg);
    show_screen(next, s_.cur_screen);
    s_.cur_screen = next;
}

void MainWindow::place_panel(ScreenPanel* panel) {
    const int width_twips = panel->width() * 15;
    panel->move(twips((kWindowWidthTwips + 525 - width_twips) / 2), panel->y());
}

void MainWindow::show_screen(int next, int current) {
    // 1.
    final_msg_->hide();
    // 2. Leave the current screen.
    bool keys_in_screen = false;
    if ((current >= 0 && current <= 9) || current == 11) {
        if (ScreenPanel* pn = built_panel(current)) {
            keys_in_screen = pn->isAncestorOf(focusWidget());
            pn->hide();
            client_->repaint(pn->geometry());
        }
        if (ToolButton* b = button_for(current)) {
            if (b->label) set_label_colour(b->label, kPickLabel);
            swap_pictures(*b, false);
        }
    } else if (current == 12) {
        if (ScreenPanel* pn = built_panel(12)) {
            pn->hide();
            client_->repaint(pn->geometry());
        }
        swap_pictures(buttons_[4], false);
        week_->setEnabled(true);
    }
    // 3. Enter the new one.
    if ((next >= 0 && next <= 9) || next == 11) {
        if (ToolButton* b = button_for(next)) {
            if (b->label) set_label_colour(b->label, kPickLabelLit);
            swap_pictures(*b, true);
        }
    } else if (next == -1) {
        final_msg_->show();
        // Keys that were in the screen left go back to its toolbar button.
        if (ToolButton* b = button_for(current); b && keys_in_screen) b->sel->setFocus(Qt::OtherFocusReason);
    }
    // 4. Draw the change at once.
    p_.pointer->process_events();
}

void MainWindow::show_message(int n, const QString& text) {
    final_msg_->setText(text);
    show_screen(-1, n);
    s_.cur_screen = -1;
}

void MainWindow::present(int n, const ScreenView& v) {
    if (v.final_msg) {
        show_message(n, *v.final_msg);
        return;
    }
    ScreenPanel* pn = panel(n);
    if (!pn) return;
    bool keys_in_matchups = false;
    if (n == 12)
        if (ScreenPanel* m = built_panel(4)) {
            keys_in_matchups = m->isAncestorOf(focusWidget());
            m->hide();  // the schedules replace the matchups
        }
    pn->fill(v);
    place_panel(pn);
    pn->show();
    pn->raise();
    // A matchup opened from the keyboard leaves the keys in the schedules.
    if (keys_in_matchups) focus_screen_shown();
}

ScreenView MainWindow::run_screen_in_window(int n) {
    // An entry screen runs its own procedure, switcher included (switch_to).
    if (ScreenPanel* pn = panel(n); pn && pn->runs_itself()) {
        pn->run();
        ScreenView v;
        v.screen = s_.cur_screen;
        return v;
    }
    if (!screen_proc(n) || !panel(n)) return ScreenView::message(QString());
    // The team schedules open over the matchups without the switcher (the matchups button
    // stays lit); every other screen enters through it.
    if (n != 12) {
        show_screen(n, s_.cur_screen);
        s_.cur_screen = n;
    }
    ScreenView v;
    try {
        v = run_screen(s_, p_, n);
    } catch (const std::exception& e) {
        // A screen that cannot be drawn leaves no screen rather than a half-filled one.
        qWarning("screen %d could not be drawn: %s", n, e.what());
        show_message(n, QString());
        return ScreenView::message(QString());
    }
    present(n, v);
    return v;
}

void MainWindow::week_selected(int index) {
    if (index < 0 || index >= kSelectorWeeks) return;
    try {
        select_week(s_, index);
    } catch (const std::exception& e) {
        qWarning("the week tables could not be built: %s", e.what());
    }
    final_msg_->setText(QStringLiteral(" "));
    for (int n : rerun_order(s_.cur_screen)) {
        // The team schedules follow the matchups only when the matchups were drawn.
        if (n == 12 && s_.cur_screen != 4) break;
        run_screen_in_window(n);
    }
}

}  // namespace o97
