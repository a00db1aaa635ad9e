// oddsmith97 [--today YYYY-MM-DD] [DIR]: runs the program on the season in DIR, or without
// DIR on the per-user data directory (filled with the bundled 1997 season the first time).
// A season with a replay file runs on the replay's calendar unless --today is given.

#include "data/season_dir.h"
#include "dist/program_icon.h"
#include "help/ui/help_viewer.h"
#include "help/ui/qt_topic_printer.h"
#include "mainwin/startup.h"
#include "mainwin/ui/main_window.h"
#include "platform/command_line.h"
#include "platform/display.h"
#include "platform/ui/qt_platform.h"
#include "pool/ui/enter_panel.h"
#include "pool/ui/manager_panel.h"
#include "print/pool_pages.h"
#include "print/pool_sheets.h"
#include "print/ui/print_form.h"
#include "platform/ui/startup_probe.h"
#include "season/bundled.h"
#include "season/games.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
    o97::CommandLine cl(QStringLiteral("oddsmith97"),
                        QStringLiteral("Oddsmith 97: handicapping the 1997 NFL season and running an office pool."));
    cl.parser().addPositionalArgument(QStringLiteral("DIR"),
                                      QStringLiteral("The season directory (default: the per-user data directory)."),
                                      QStringLiteral("[DIR]"));
    const QCommandLineOption today_option(
        QStringLiteral("today"),
        QStringLiteral("Takes DATE as today for this run (the current week, the deadlines and the locks follow "
                       "it), for trying a week ahead; a replay of the season is then not followed and reveals "
                       "nothing."),
        QStringLiteral("YYYY-MM-DD"));
    cl.parser().addOption(today_option);
    // --help, --version and a wrong option need no display: parsed before the window system starts.
    QStringList raw;
    for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
    if (const auto end = cl.parse(raw, /*leave_qt_options=*/true)) return end->print();
    // A --today that is not a date is a wrong argument too.
    std::optional<QDate> today;
    if (const auto bad = cl.read_date(today_option, &today)) return bad->print();
    if (!o97::display_found(raw)) {
        std::fprintf(stderr, "%s\n", o97::kNoDisplayMessage);
        return 1;
    }

#ifdef __GLIBC__
    // The program's few threads (the fonts' warm-up below, the window system's own) share
    // one heap; a heap a thread would stay in memory for the program's life.
    mallopt(M_ARENA_MAX, 1);
#endif
    QApplication app(argc, argv);
    o97::install_font_substitutions();  // before any font is looked up, on any thread
    const o97::FontDatabaseWarmUp fonts;  // the fonts are read while the start-up goes on
    QApplication::setApplicationName(QStringLiteral("Oddsmith97"));
    QApplication::setApplicationVersion(o97::program_version());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.oddsmith97.Oddsmith97"));
    QApplication::setWindowIcon(o97::program_icon());
    if (const auto end = cl.parse(QApplication::arguments())) return end->print();
    if (cl.positional().size() > 1) return cl.error(QStringLiteral("give at most one directory (see --help)")).print();
    std::optional<o97::FixedClock> fixed_clock;
    if (today) fixed_clock.emplace(*today);
    o97::init_bundled_resources();

    QString error;
    const QString dir = o97::prepare_season_dir(cl.positional().value(0), &error);
    if (dir.isEmpty()) {
        std::fprintf(stderr, "oddsmith97: %s\n", error.toLocal8Bit().constData());
        QMessageBox::critical(nullptr, QStringLiteral("Oddsmith97"), error);
        return 1;
    }

    o97::QtPlatform qt;
    o97::Platform p = qt.platform();
    // The one clock every reader of today goes through: --today's date, the replay's, or the real one.
    o97::ReplayStartup replay;
    if (fixed_clock) p.clock = &*fixed_clock;
    else o97::start_replay_session(replay, dir, qt.clock, o97::bundled_games_csv);
    if (replay.clock) p.clock = &*replay.clock;
    o97::Season s;
    QImage background;
    o97::startup_stage1(s, p, dir, true, [&] { background = o97::load_background_picture(s.app_path); });
    p.gauge->close_gauge();
    p.pointer->process_events();

    o97::MainWindow w(s, p, o97::MainWindow::program_panels(), nullptr, o97::MainWindow::program_entry_screens());
    o97::QtTopicPrinter topic_printer;
    o97::HelpViewer help(w, topic_printer);  // the Help menu and F1
    o97::install_startup_probe(&w);  // the start-up benchmark's measuring point, when asked for
    if (!w.load(background)) return 0;  // the display check said stop
    if (replay.clock) w.setWindowTitle(o97::replay_title(s, p.clock->real_today()));
    if (!replay.message.isEmpty())
        p.messages->ask(replay.message, o97::Buttons::OK, replay.icon, QStringLiteral("Replay"));
    // File / Print: the print dialog over the system printer; each page's screen is drawn
    // in the window before it prints.
    o97::SystemPrinter printer(&w);
    o97::PrintAll print_all(s, p, printer, [&w](int n) { return w.run_screen_in_window(n); }, &w);
    w.set_print_opener([&print_all] { print_all.open(); });
    // The entry screen's print action opens the dialog, whose "  Player's Picks" prints the
    // sheet the screen holds; the Pool Master's print menu prints on the same printer. Both
    // screens are built when first wanted (the sheet, when the dialog first asks for it).
    o97::set_pick_sheet_source([&w, &s] {
        auto* enter = dynamic_cast<o97::EnterPanel*>(w.panel(o97::kEnterScreen));
        return enter ? o97::pick_sheet_of(enter->entry().screen(), s) : o97::PickSheet{};
    });
    w.when_built(o97::kManagerScreen, [&s, &p, &printer](o97::ScreenPanel* pn) {
        if (auto* man = dynamic_cast<o97::ManagerPanel*>(pn)) o97::connect_print_menu(man->manager(), s, p, printer);
    });
    // A page that changes its screen's grid (the Monday page's "> 44 pts") redraws it.
    o97::set_screen_redraw([&w](int n, const o97::ScreenView& v) {
        if (o97::ScreenPanel* pn = w.panel(n)) pn->fill(v);
    });
    p.pointer->process_events();
    return app.exec();
}
