// oddsmith97-artwork OUTDIR: draws every picture the main window draws (the toolbar
// buttons in each of their looks, and the logo) at the device pixel ratio of this run
// (QT_SCALE_FACTOR) into one picture pack, OUTDIR/art@RATIO.pack, each under the name the
// program looks it up by; the build runs it once per ratio and compiles the packs into
// the program's resources. Runs on the offscreen platform unless another is set.

#include "mainwin/ui/artwork.h"
#include "mainwin/ui/main_window.h"
#include "platform/seams.h"
#include "platform/ui/picture_pack.h"
#include "platform/ui/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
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
    std::vector<std::pair<QString, QImage>> pictures;
    o97::record_art([&](const QString& key, const QPixmap& picture) { pictures.emplace_back(key, picture.toImage()); });
    o97::MainWindow::draw_every_picture();
    o97::record_art({});
    const QString path = QDir(out).filePath(QFileInfo(o97::stored_art_path(dpr)).fileName());
    const QByteArray pack = o97::pack_pictures(pictures);
    QSaveFile f(path);
    const bool ok = !pictures.empty() && o97::packed_picture_names(pack).size() == qsizetype(pictures.size()) &&
                    f.open(QIODevice::WriteOnly) && f.write(pack) == pack.size() && f.commit();
    if (!ok) std::fprintf(stderr, "oddsmith97-artwork: cannot write %s\n", path.toLocal8Bit().constData());
    return ok ? 0 : 1;
}
