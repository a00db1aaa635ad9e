// The floor of the start-up benchmark (bench/startup.sh): a bare Qt window of the given
// size, shown, with the same measuring point as the program.
//   o97_bare_window WIDTH HEIGHT

#include "platform/ui/startup_probe.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 638;
    const int height = argc > 2 ? std::atoi(argv[2]) : 460;
    QWidget w;
    w.setWindowTitle(QStringLiteral("bare"));
    w.resize(width, height);
    o97::install_startup_probe(&w);
    w.show();
    return app.exec();
}
