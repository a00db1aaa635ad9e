// A second reference of the start-up benchmark (bench/startup.sh): the bare window with
// the program's menu bar ("File" and "Help") and nothing else, so that the cost of the
// first text a window draws (the font set-up of the window system) shows on its own.
//   o97_menu_window WIDTH HEIGHT

#include "platform/ui/startup_probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 638;
    const int height = argc > 2 ? std::atoi(argv[2]) : 460;
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("menu"));
    w.menuBar()->addMenu(QStringLiteral("File"));
    w.menuBar()->addAction(QStringLiteral("Help"));
    w.resize(width, height);
    o97::install_startup_probe(&w);
    w.show();
    return app.exec();
}
