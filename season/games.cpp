#include "season/games.h"

#include <QFile>

// Q_INIT_RESOURCE must be used outside any namespace.
static void init_games_qrc() { Q_INIT_RESOURCE(games1997); }

namespace o97 {

QString bundled_games_csv() {
    static const QString text = [] {
        init_games_qrc();
        QFile f(QStringLiteral(":/games/games1997.csv"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }();
    return text;
}

}  // namespace o97
