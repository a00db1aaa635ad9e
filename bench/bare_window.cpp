// The floors of the start-up benchmark (bench/startup.sh): a bare Qt window of the given
// size, shown, with the same measuring point as the program. Built a second time with
// O97_MENU_BAR as the same window with only the program's menu bar ("File" and "Help"),
// so that the cost of the first text a window draws (the window system's font set-up)
// shows on its own.
//   o97_bare_window WIDTH HEIGHT
//   o97_menu_window WIDTH HEIGHT

#include "platform/ui/startup_probe.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#ifdef O97_MENU_BAR
#include <QMainWindow>
#include <QMenuBar>
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 638;
    const int height = argc > 2 ? std::atoi(argv[2]) : 460;
#ifdef O97_MENU_BAR
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("File"));
    w.menuBar()->addAction(QStringLiteral("Help"));
#else
    QWidget w;
#endif
    w.setWindowTitle(QStringLiteral("bare"));
    w.resize(width, height);
    o97::install_startup_probe(&w);
    w.show();
    return app.exec();
}
