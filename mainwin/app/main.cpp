// oddsmith97 [--today YYYY-MM-DD] [--serve [ADDR:]PORT] [DIR]: runs the program on the season in DIR, or without
// DIR on the per-user data directory (filled with the bundled 1997 season the first time).
// A season with a replay file runs on the replay's calendar unless --today is given.

#include "dist/program_icon.h"
#include "mainwin/app/program.h"
#include "platform/command_line.h"
#include "platform/display.h"
#include "platform/ui/qt_platform.h"
#include "web/web_service.h"

#include <QApplication>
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
    const QCommandLineOption serve_option(
        QStringLiteral("serve"),
        QStringLiteral("Serves the pool's pick pages on ADDR (default: every network address) and PORT while the "
                       "window is open."),
        QStringLiteral("[ADDR:]PORT"));
    cl.parser().addOption(serve_option);
    // --help, --version and a wrong option need no display: parsed before the window system starts.
    QStringList raw;
    for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
    if (const auto end = cl.parse(raw, /*leave_qt_options=*/true)) return end->print();
    // A --today that is not a date is a wrong argument too.
    std::optional<QDate> today;
    if (const auto bad = cl.read_date(today_option, &today)) return bad->print();
    std::optional<o97::ServeRequest> serve;
    if (cl.parser().isSet(serve_option) &&
        !o97::web::parse_listen_spec(cl.parser().value(serve_option), &serve.emplace().address, &serve->port))
        return cl.error(QStringLiteral("--serve takes [ADDR:]PORT, a port of 0 to 65535 (see --help)")).print();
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
    return o97::run_program(cl.positional().value(0), today, serve);
}
