// oddsmith97-packpictures OUT FILE...: reads the pictures FILE... (PNG or any format Qt
// reads) and writes them into the picture pack OUT, each under its file name without the
// extension ("16" for icons/16.png), in the order given.

#include "platform/ui/picture_pack.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: oddsmith97-packpictures OUT FILE...\n");
        return 2;
    }
    std::vector<std::pair<QString, QImage>> pictures;
    for (int i = 2; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        QImageReader reader(file);
        const QImage img = reader.read();
        if (img.isNull() || img.width() > o97::kMaxPackedSide || img.height() > o97::kMaxPackedSide) {
            std::fprintf(stderr, "oddsmith97-packpictures: cannot read %s: %s\n", argv[i],
                         reader.errorString().toLocal8Bit().constData());
            return 1;
        }
        pictures.emplace_back(QFileInfo(file).completeBaseName(), img);
    }
    const QByteArray pack = o97::pack_pictures(pictures);
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (o97::packed_picture_names(pack).size() != qsizetype(pictures.size()) || !out.open(QIODevice::WriteOnly) ||
        out.write(pack) != pack.size() || !out.commit()) {
        std::fprintf(stderr, "oddsmith97-packpictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
