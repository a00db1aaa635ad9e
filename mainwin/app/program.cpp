#include "mainwin/app/program.h"

#include "data/season_dir.h"
#include "data/season_lock.h"
#include "help/ui/help_viewer.h"
#include "help/ui/qt_topic_printer.h"
#include "mainwin/ui/main_window.h"
#include "platform/ui/qt_platform.h"
#include "platform/ui/startup_probe.h"
#include "pool/ui/enter_panel.h"
#include "pool/ui/manager_panel.h"
#include "print/pool_pages.h"
#include "print/pool_sheets.h"
#include "print/ui/print_form.h"
#include "scores/reveal.h"
#include "season/bundled.h"
#include "season/games.h"
#include "pool/season_screen.h"
#include "pool/week_screen.h"
#include "session/startup.h"
#include "web/ui/web_panel.h"
#include "web/web_admin.h"
#include "web/web_service.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace o97 {

Program::Program(Season& s, Platform& p, ProgramOptions options) {
    window_ = std::make_unique<MainWindow>(s, p, options.panels ? *options.panels : MainWindow::program_panels(),
                                           nullptr, MainWindow::program_entry_screens());
    MainWindow& w = *window_;
    PrinterSeam* printer = options.printer;
    if (!printer) printer = (system_printer_ = std::make_unique<SystemPrinter>(&w)).get();
    TopicPrinter* topic_printer = options.topic_printer;
    if (!topic_printer) topic_printer = (system_topic_printer_ = std::make_unique<QtTopicPrinter>()).get();

    // The Help menu and F1: the help window on the topic of the screen shown.
    HelpHost help_host;
    help_host.window = &w;
    help_host.screen_shown = [&w](int n) {
        const ScreenPanel* pn = w.panel(n);
        return pn && pn->isVisibleTo(&w);
    };
    help_host.topic_dir = [&s] { return s.app_path; };
    help_ = std::make_unique<HelpViewer>(std::move(help_host), p, *topic_printer);
    w.set_help_opener([this] { help_->open_from_menu(); });
    // File / Print: the print dialog; each page's screen is drawn in the window before it prints.
    print_all_ = std::make_unique<PrintAll>(s, p, *printer, [&w](int n) { return w.run_screen_in_window(n); }, &w);
    w.set_print_opener([this] { print_all_->open(); });
    // "  Player's Picks" prints the entry screen's sheet: the copy taken at Submit or at a
    // locked entry's print question, else the screen as it stands. The entry screen and
    // the pool manager are built when first wanted (the entry screen, when the dialog first
    // asks for its sheet); the Pool Master's print menu prints on the same printer.
    connect_entry_sheet(
        [&w]() -> PickEntry* {
            auto* enter = dynamic_cast<EnterPanel*>(w.panel(kEnterScreen));
            return enter ? &enter->entry() : nullptr;
        },
        s);
    // The pool's pages on the office network, switched on from Manage the Pool; they stop
    // with the window.
    web_ = std::make_unique<web::WebService>(s, p, s.app_path);
    web_->site().changed = [&w, &s] {
        if (s.cur_screen == kWeekScreen || s.cur_screen == kSeasonScreen) w.run_screen_in_window(s.cur_screen);
    };
    web_admin_ = std::make_unique<web::WebAdmin>(*web_, s);
    w.when_built(kManagerScreen, [this, &s, &p, printer, &w](ScreenPanel* pn) {
        web::add_web_button(pn, new web::WebPanel(*web_admin_, s, *p.messages, *printer, &w));
        if (auto* man = dynamic_cast<ManagerPanel*>(pn)) {
            connect_print_menu(man->manager(), s, p, *printer);
            // The Replay list moved back hides again the results now in the future.
            man->manager().hide_revealed = [&s](const QDate& today, const QDate& was, QStringList* hidden,
                                                QString* error) {
                return hide_replay_results(s, bundled_games_csv(), today, was, hidden, error);
            };
        }
    });
    // A page that changes its screen's grid (the Monday page's "> 44 pts") redraws it.
    set_screen_redraw([&w](int n, const ScreenView& v) {
        if (ScreenPanel* pn = w.panel(n)) pn->fill(v);
    });
}

Program::~Program() {
    web_admin_.reset();
    web_.reset();
    set_screen_redraw({});
    set_pick_sheet_source({});
    window_->set_help_opener({});
    window_->set_print_opener({});
    help_.reset();
    print_all_.reset();
    system_printer_.reset();
    window_.reset();
}

bool Program::load(const QImage& background) { return window_->load(background); }

int run_program(const QString& dir_arg, const std::optional<QDate>& today, const std::optional<ServeRequest>& serve) {
    init_bundled_resources();
    QString error;
    const QString dir = prepare_season_dir(dir_arg, &error);
    if (dir.isEmpty()) {
        std::fprintf(stderr, "oddsmith97: %s\n", error.toLocal8Bit().constData());
        QMessageBox::critical(nullptr, QStringLiteral("Oddsmith97"), error);
        return 1;
    }

    // One program writes a season at a time: a season open elsewhere is not opened here.
    SeasonLock season_lock;
    switch (season_lock.acquire(dir, &error)) {
    case SeasonLock::Result::Held: break;
    case SeasonLock::Result::InUse:
        std::fprintf(stderr, "oddsmith97: %s\n", error.toLocal8Bit().constData());
        QMessageBox::critical(nullptr, QStringLiteral("Season in Use"), error);
        return 1;
    case SeasonLock::Result::CannotWrite: break;  // nothing can write there; the start-up says so
    }

    QtPlatform qt;
    Platform p = qt.platform();
    // The one clock every reader of today goes through: --today's date, the replay's, or the real one.
    std::optional<FixedClock> fixed_clock;
    ReplayStartup replay;
    if (today) {
        p.clock = &fixed_clock.emplace(*today);
        start_off_replay_session(replay, dir, *today);
    } else {
        start_replay_session(replay, dir, qt.clock, bundled_games_csv, p.messages);
    }
    if (replay.clock) p.clock = &*replay.clock;
    Season s;
    apply_replay_startup(s, replay);
    QImage background;
    startup_stage1(s, p, dir, true, [&] { background = load_background_picture(s.app_path); });
    p.gauge->close_gauge();
    p.pointer->process_events();

    Program program(s, p);
    MainWindow& w = program.window();
    install_startup_probe(&w);  // the start-up benchmark's measuring point, when asked for
    if (!program.load(background)) return 0;  // the display check said stop
    if (replay.clock) w.setWindowTitle(replay_title(s, p.clock->real_today()));
    if (!replay.message.isEmpty()) p.messages->ask(replay.message, Buttons::OK, replay.icon, QStringLiteral("Replay"));
    if (serve) {
        QString why;
        web::WebService& web = program.web();
        if (!web.start(serve->address.isEmpty() ? QStringLiteral("0.0.0.0") : serve->address, serve->port, &why)) {
            std::fprintf(stderr, "oddsmith97: %s\n", why.toLocal8Bit().constData());
            return 1;
        }
        std::printf("Serving picks at %s\n", web.url().toLocal8Bit().constData());
        std::fflush(stdout);
    }
    p.pointer->process_events();
    return QApplication::exec();
}

}  // namespace o97
