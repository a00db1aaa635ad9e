#include "mainwin/ui/main_window.h"

#include "data/data_files.h"
#include "handicap/ui/panels.h"
#include "mainwin/ui/main_window_parts.h"
#include "platform/ui/accessible.h"
#include "platform/ui/mnemonics.h"
#include "platform/ui/picture_button.h"
#include "pool/ui/panels.h"
#include "scores/ui/scores_panel.h"
#include "session/startup.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QSignalBlocker>

namespace o97 {

using namespace main_window_parts;

std::map<int, PanelFactory> MainWindow::program_panels() {
    std::map<int, PanelFactory> panels;
    add_handicap_panels(panels);
    add_pool_panels(panels);
    add_scores_panel(panels);
    return panels;
}

std::set<int> MainWindow::program_entry_screens() { return {6, 11}; }  // pick entry, the pool manager

void MainWindow::draw_every_picture() {
    // A window without screens shows each button unavailable, after its normal look; a
    // lit look is made when asked for.
    Season s;
    HeadlessPlatform hp;
    Platform p = hp.platform();
    const MainWindow w(s, p, {});
    for (const PictureButton* b : w.findChildren<PictureButton*>()) (void)b->picture();
}

MainWindow::MainWindow(Season& s, Platform& p, const std::map<int, PanelFactory>& panels, QWidget* parent,
                       std::set<int> entry_screens)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      s_(s), p_(p), entry_screens_(std::move(entry_screens)), end_program_([] { QCoreApplication::quit(); }) {
    setObjectName(QStringLiteral("Buttons"));
    setWindowTitle(QStringLiteral("  Oddsmith 97 "));
    install_list_box_accessibility();
    install_masked_text_events();
    s_.reload_from_disk = [this] { reload_from_disk(); };

    auto* backdrop = new Backdrop(this);
    client_ = backdrop;
    client_->setFixedSize(twips(kWindowWidthTwips), twips(kClientHeightTwips));
    setCentralWidget(client_);

    logo_ = new QLabel(client_);
    logo_->setObjectName(QStringLiteral("Oddsmith97Logo_lbl"));
    logo_->setPixmap(logo_art(twips(6300), twips(1650)));
    logo_->setAccessibleName(QStringLiteral("Oddsmith 97: NFL handicapping and the office football pool"));
    logo_->setGeometry(twips((kWindowWidthTwips - 6300) / 2), twips(900), twips(6300), twips(1650));
    logo_->hide();

    copyright_ = new QLabel(client_);
    copyright_->setObjectName(QStringLiteral("Oddsmithcpyrt_lbl"));
    QFont cf(QStringLiteral("MS Sans Serif"));
    cf.setPointSize(8);
    cf.setBold(true);
    copyright_->setFont(cf);
    set_label_colour(copyright_, QColor(0, 0, 128));
    copyright_->setAlignment(Qt::AlignCenter);
    copyright_->setGeometry(twips(600), twips(2600), twips(kWindowWidthTwips - 1200), twips(450));
    copyright_->hide();

    final_msg_ = new QLabel(client_);
    final_msg_->setObjectName(QStringLiteral("FinalMsg_lbl"));
    QFont ff(QStringLiteral("MS Serif"));
    ff.setPointSize(18);
    ff.setBold(true);
    final_msg_->setFont(ff);
    set_label_colour(final_msg_, kFinalMsg);
    final_msg_->setAlignment(Qt::AlignCenter);
    final_msg_->setWordWrap(true);
    final_msg_->setGeometry(twips(300), twips(3150), twips(kWindowWidthTwips - 600), twips(1800));
    final_msg_->hide();
    show_as_alert(final_msg_);

    build_toolbars();

    week_ = new WeekSelector(client_);
    week_->setObjectName(QStringLiteral("week"));
    week_->setEditable(false);
    week_->setAccessibleName(QStringLiteral("Week"));
    week_->setAccessibleDescription(QStringLiteral("The week every screen shows"));
    week_->setMaxVisibleItems(kSelectorWeeks);
    week_->setGeometry(twips(4470), twips(105), twips(1095), week_->sizeHint().height());
    QFont wf(QStringLiteral("MS Sans Serif"));
    wf.setPointSize(8);
    wf.setBold(true);
    week_->setFont(wf);
    week_->view()->setFont(wf);
    QObject::connect(week_, &QComboBox::activated, week_, [this](int index) { week_selected(index); });

    build_panels(panels);
    build_menus();
    // The pool manager's panel opens itself, through its password check.
    if (entry_screens_.count(11) && factories_.count(11))
        manager_opener_ = [this] {
            if (ScreenPanel* m = panel(11)) m->open();
        };
    else if (ScreenPanel* m = panel(11); m && m->runs_itself())
        manager_opener_ = [m] { m->open(); };
    update_button_availability();

    setFixedSize(client_->width(), client_->height() + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() { s_.reload_from_disk = nullptr; }

void MainWindow::set_manager_opener(std::function<void()> f) {
    manager_opener_ = std::move(f);
    update_button_availability();
}

void MainWindow::set_print_opener(std::function<void()> f) {
    print_opener_ = std::move(f);
    print_->setEnabled(bool(print_opener_));
}

void MainWindow::set_help_opener(std::function<void()> f) {
    help_opener_ = std::move(f);
    help_->setEnabled(bool(help_opener_));
}

void MainWindow::set_week_selector_enabled(bool on) { week_->setEnabled(on); }

void MainWindow::focus_week_selector() { week_->setFocus(Qt::OtherFocusReason); }

void MainWindow::reload_from_disk() {
    show_screen(-1, s_.cur_screen);
    reload_season(s_, p_);
    const QSignalBlocker quiet(week_);
    week_->setCurrentIndex(s_.cur_week);
}

bool MainWindow::save_files() {
    try {
        return save_data_files(s_, p_);
    } catch (const std::exception& e) {
        qWarning("save failed: %s", e.what());
        p_.gauge->close_gauge();
        p_.pointer->set_busy(false);
        return false;
    }
}

}  // namespace o97
