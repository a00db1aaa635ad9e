#include "dist/program_icon.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void init_icon_qrc() { Q_INIT_RESOURCE(icon); }

namespace o97 {

QIcon program_icon() {
    static const bool registered = (init_icon_qrc(), true);
    (void)registered;
    QIcon icon;
    for (int n : {16, 22, 24, 32, 48, 64, 128}) icon.addFile(QStringLiteral(":/icon/%1.png").arg(n), QSize(n, n));
    return icon;
}

}  // namespace o97
