// oddsmith97-artwork OUTDIR: draws every picture the main window draws (the toolbar
// buttons in each of their looks, and the logo) at the device pixel ratio of this run
// (QT_SCALE_FACTOR), each into OUTDIR/NAME@RATIO.png under the name the program looks it
// up by; the build runs it once per ratio and compiles the pictures into the program's
// resources. Runs on the offscreen platform unless another is set.

#include "mainwin/ui/artwork.h"
#include "mainwin/ui/main_window.h"
#include "platform/seams.h"
#include "platform/ui/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: oddsmith97-artwork OUTDIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    o97::install_font_substitutions();
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "oddsmith97-artwork: cannot make %s\n", argv[1]);
        return 1;
    }
    const double dpr = app.devicePixelRatio();
    bool ok = true;
    o97::record_art([&](const QString& key, const QPixmap& picture) {
        const QString path = QDir(out).filePath(QFileInfo(o97::stored_art_path(key, dpr)).fileName());
        if (!picture.save(path, "PNG")) {
            std::fprintf(stderr, "oddsmith97-artwork: cannot write %s\n", path.toLocal8Bit().constData());
            ok = false;
        }
    });
    // A window without screens draws each button in its normal, lit and unavailable looks.
    o97::Season s;
    o97::HeadlessPlatform hp;
    o97::Platform p = hp.platform();
    { o97::MainWindow w(s, p, {}); }
    o97::record_art({});
    return ok ? 0 : 1;
}
