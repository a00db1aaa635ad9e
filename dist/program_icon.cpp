#include "dist/program_icon.h"

#include "platform/ui/picture_pack.h"

#include <QPixmap>

// Q_INIT_RESOURCE must be used outside any namespace.
static void init_icon_qrc() { Q_INIT_RESOURCE(icon); }

namespace o97 {

QIcon program_icon() {
    static const bool registered = (init_icon_qrc(), true);
    (void)registered;
    const QByteArray pack = resource_bytes(QStringLiteral(":/icon/icon.pack"));
    QIcon icon;
    // Each size the build packed, named by its side.
    for (const QString& size : packed_picture_names(pack)) {
        QImage img = unpack_picture(pack, size);
        if (!img.isNull()) icon.addPixmap(QPixmap::fromImage(std::move(img)));
    }
    return icon;
}

}  // namespace o97
