// The main window's two toolbars: their buttons, their pictures (normal, lit, unavailable)
// and their clicks.

#include "mainwin/ui/main_window.h"

#include "mainwin/ui/main_window_parts.h"
#include "platform/ui/picture_button.h"
#include "session/session.h"

#include <QAction>
#include <QFrame>
#include <QLabel>


namespace o97 {

using namespace main_window_parts;

// Each place on a toolbar holds two buttons, one over the other: sel, the normal picture, whose
// click runs the screen, and hlt, the lit one, whose click only moves the keys into the screen
// already shown. The pair is kept in buttons_ under its screen number, the key that button_for and
// update_button_availability go by.
void MainWindow::build_toolbars() {
    for (const auto& d : kHandicapButtons) {
        ToolButton b;
        b.screen = d.screen;
        const QString cap = QString::fromLatin1(d.caption);
        b.sel = new PictureButton(QString::fromLatin1(d.sel), handicap_button_art(d.glyph, cap, ButtonLook::Normal),
                                  client_);
        // The lit picture is made when its screen is first shown.
        b.hlt = new PictureButton(
            QString::fromLatin1(d.hlt), [g = d.glyph, cap] { return handicap_button_art(g, cap, ButtonLook::Lit); },
            b.sel->size(), client_);
        // sel has to exist before hlt, which takes its size, and both get the same position so
        // that swapping them looks like one button changing.
        b.sel->move(twips(d.left), twips(kHandicapTop));
        b.hlt->move(twips(d.left), twips(kHandicapTop));
        b.sel->setCursor(Qt::PointingHandCursor);
        b.sel->setToolTip(cap);
        name_toolbar_button(b, cap);
        b.hlt->hide();
        // The click handler copies the number, because b and d last only for this turn of the
        // loop.
        const int n = d.screen;
        b.sel->set_on_click([this, n] { toolbar_click(n); });
        b.hlt->set_on_click([this] { focus_screen_shown(); });
        buttons_[n] = b;
    }

    // The pool toolbar, framed in brown.
    auto* office = new QFrame(client_);
    office->setFrameStyle(QFrame::Box | QFrame::Plain);
    office->setLineWidth(1);
    office_ = office;
    office_->setObjectName(QStringLiteral("Office_pnl"));
    office_->setAccessibleName(QStringLiteral("Pool toolbar"));
    // The background picture shows through inside the frame.
    QPalette op = office_->palette();
    op.setColor(QPalette::WindowText, QColor(0x80, 0x60, 0x40));  // the frame
    office_->setPalette(op);
    office_->setFixedSize(twips(kOfficeWidth), twips(kOfficeHeight));
    office_->move(0, twips(kOfficeTop));
    QFont lf(QStringLiteral("MS Sans Serif"));
    lf.setPointSize(8);
    lf.setBold(true);
    for (int i = 0; i < int(std::size(kPoolButtons)); ++i) {
        const auto& d = kPoolButtons[i];
        ToolButton b;
        b.screen = d.screen;
        // Slot i starts at 90 + i * kPoolSlot twips. Its label starts 450 further right and is
        // kPoolSlot - 510 wide, so it ends 60 twips before the next picture.
        const int left = 90 + i * kPoolSlot;
        const int top = (kOfficeHeight - 390) / 2;
        b.sel = new PictureButton(QString::fromLatin1(d.sel), pool_button_art(d.glyph, ButtonLook::Normal), office_);
        b.hlt = new PictureButton(
            QString::fromLatin1(d.hlt), [g = d.glyph] { return pool_button_art(g, ButtonLook::Lit); }, b.sel->size(),
            office_);
        b.sel->move(twips(left), twips(top));
        b.hlt->move(twips(left), twips(top));
        b.sel->set_repaint_on_press(true);
        b.sel->setCursor(Qt::PointingHandCursor);
        // The name is the caption with its line breaks and repeated blanks made single spaces; the
        // label below keeps the caption as it is.
        name_toolbar_button(b, QString::fromLatin1(d.caption).simplified());
        b.hlt->hide();
        b.label = new QLabel(QString::fromLatin1(d.caption), office_);
        b.label->setObjectName(QStringLiteral("pick_lbl(%1)").arg(d.label));
        b.label->setFont(lf);
        b.label->setWordWrap(true);
        set_label_colour(b.label, kPickLabel);
        b.label->setGeometry(twips(left + 450), twips(45), twips(kPoolSlot - 510), twips(kOfficeHeight - 90));
        const int n = d.screen;
        b.sel->set_on_click([this, n] { toolbar_click(n); });
        b.hlt->set_on_click([this] { focus_screen_shown(); });
        buttons_[n] = b;
    }
}

bool MainWindow::screen_available(int n) const {
    if (!factories_.count(n)) return false;
    // A screen without a procedure of the session is an entry screen that runs itself; a
    // panel not known to is built here to tell.
    if (!screen_proc(n) && !entry_screens_.count(n)) {
        // panel() stores the panel it builds, so later calls only look it up. A factory that gives
        // no panel is asked again each time.
        const ScreenPanel* pn = panel(n);
        if (!pn || !pn->runs_itself()) return false;
    }
    // Screen 11 is opened by manager_opener_ alone; without one its click would do nothing.
    if (n == 11 && !manager_opener_) return false;
    return true;
}

// Brings buttons, menu actions and labels in line with screen_available. A change to the factories
// or to manager_opener_ shows only after another call.
void MainWindow::update_button_availability() {
    for (auto& [n, b] : buttons_) {
        const bool on = screen_available(n);
        b.sel->setEnabled(on);
        if (const auto a = view_actions_.find(n); a != view_actions_.end()) a->second->setEnabled(on);
        if (b.label) b.label->setEnabled(on);
        // An unavailable button shows its grey picture and says so; one that becomes
        // available gets its own picture, tip and pointer back.
        b.sel->setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // The enabled state is set on every call, but the art is drawn anew only when it differs
        // from what was last drawn.
        if (on == b.drawn_available) continue;
        b.drawn_available = on;
        const QString off_tip = QStringLiteral("Not available in this version");
        // A ToolButton does not record its toolbar, so both tables are searched for its screen
        // number.
        for (const auto& d : kHandicapButtons)
            if (d.screen == n) {
                const QString cap = QString::fromLatin1(d.caption);
                b.sel->set_picture(handicap_button_art(d.glyph, cap, on ? ButtonLook::Normal : ButtonLook::Unavailable));
                b.sel->setToolTip(on ? cap : off_tip);
            }
        for (const auto& d : kPoolButtons)
            if (d.screen == n) {
                b.sel->set_picture(pool_button_art(d.glyph, on ? ButtonLook::Normal : ButtonLook::Unavailable));
                // A pool button has its caption in a label beside it, so its tip is empty while it
                // is available.
                b.sel->setToolTip(on ? QString() : off_tip);
            }
    }
}

MainWindow::ToolButton* MainWindow::button_for(int screen) {
    // find() and not [], which would add an entry with no buttons for update_button_availability
    // to trip over.
    const auto it = buttons_.find(screen);
    return it == buttons_.end() ? nullptr : &it->second;
}

void MainWindow::centre_office_panel() {
    // The added 350 twips put the toolbar 175 twips to the right of the middle of
    // kWindowWidthTwips.
    office_->move(twips((kWindowWidthTwips + 350 - kOfficeWidth) / 2), twips(kOfficeTop));
}

void MainWindow::swap_pictures(ToolButton& b, bool lit) {
    // The picture shown takes the keyboard focus of the one it covers.
    PictureButton* from = lit ? b.sel : b.hlt;
    PictureButton* to = lit ? b.hlt : b.sel;
    // The order matters: a hidden widget cannot take the focus at once, and Qt moves the focus off
    // a widget when it is hidden, so hasFocus() has to be asked before from goes.
    to->show();
    if (from->hasFocus()) to->setFocus(Qt::OtherFocusReason);
    from->hide();
}

void MainWindow::toolbar_click(int n) {
    if (n == 11) {
        if (manager_opener_) manager_opener_();
        return;
    }
    run_screen_in_window(n);
    // The run may have ended in a message with the panel hidden, hence the test before the panel
    // itself gets the keys.
    if (n == 0 || n == 1)
        if (ScreenPanel* pn = panel(n); pn && pn->isVisible()) pn->setFocus();
}

}  // namespace o97
