// The main window's load at start-up.

#include "mainwin/ui/main_window.h"

#include "mainwin/ui/main_window_parts.h"
#include "platform/ui/picture_button.h"
#include "session/session.h"
#include "session/startup.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace o97 {

using namespace main_window_parts;

bool MainWindow::load(const QImage& background) {
    // 1. The display check.
    if (!display_check(s_, p_)) return false;
    GaugeSeam& g = *p_.gauge;
    // 2. The gauge, now reading "calculating new data".
    g.show_gauge();
    g.adv_gauge(10);
    // 3. Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect sg = screen->geometry();
        move(sg.left() + (sg.width() - width()) / 2, sg.top() + (sg.height() - height()) / 2);
    }
    // 4. The version and copyright line and the logo; the pool toolbar centred.
    copyright_->setText(s_.version_text + QStringLiteral("   Copyright ") + QChar(0x00A9) +
                        QStringLiteral(" 1997 by the authors of ") + s_.product_name +
                        QStringLiteral(". All rights reserved."));
    copyright_->show();
    logo_->show();
    centre_office_panel();
    // 5. No panel shown.
    for (auto& [n, panel] : panels_) panel->hide();
    if (auto* pw = client_->findChild<QWidget*>(QStringLiteral("password_pnl"))) pw->hide();
    g.adv_gauge(10);
    // 6. The week selector's entries.
    week_->clear();
    for (int k = 0; k < kSelectorWeeks; ++k) week_->addItem(selector_text(k));
    // 7. The selector's first run.
    week_->setCurrentIndex(s_.cur_week);
    show_screen(-1, 0);
    try {
        week_first_run(s_);
    } catch (const std::exception& e) {
        // Damaged data files: the window still opens; each screen reports what it cannot read.
        qWarning("the week tables could not be built: %s", e.what());
        s_.week_first_run = false;
        s_.entering_picks = false;
    }
    // 8. The background picture.
    background_ = background;
    static_cast<Backdrop*>(client_)->set_picture(background_);
    g.adv_gauge(10);
    // 9. The screens' grids are laid out by their panels as they are built.
    for (size_t i = 0; i < factories_.size(); ++i) g.adv_gauge(10);
    // 10. Past weeks start locked.
    lock_past_weeks(s_);
    g.adv_gauge(5);
    // 12. The handicapping buttons in their normal image, no screen.
    for (const auto& d : kHandicapButtons) {
        buttons_[d.screen].sel->show();
        buttons_[d.screen].hlt->hide();
    }
    s_.entering_picks = false;
    s_.new_player = false;
    s_.cur_screen = -1;
    final_msg_->hide();
    centre_office_panel();
    // 13. Visible; the gauge goes and the pointer is the arrow again.
    show();
    g.close_gauge();
    p_.pointer->set_busy(false);
    // The keyboard starts on the first toolbar button.
    buttons_[0].sel->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace o97
