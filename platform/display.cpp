#include "platform/display.h"

#include <QtGlobal>

namespace o97 {

namespace {

// The value after a Qt option given as -name or --name, the last one given; empty when none.
QString qt_option(const QStringList& args, const QString& name) {
    QString value;
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1Char('-') + name || a == QLatin1String("--") + name) value = args[++i];
    }
    return value;
}

}  // namespace

bool display_found(const QStringList& args, const std::function<QString(const char*)>& env) {
    const bool x11 = !env("DISPLAY").isEmpty() || !qt_option(args, QStringLiteral("display")).isEmpty();
    const bool wayland = !env("WAYLAND_DISPLAY").isEmpty();
    QString platforms = qt_option(args, QStringLiteral("platform"));
    if (platforms.isEmpty()) platforms = env("QT_QPA_PLATFORM");
    if (platforms.trimmed().isEmpty()) return x11 || wayland;  // Qt's default: X11, or Wayland in a Wayland session
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();  // options follow a ':'
        if (name.startsWith(QLatin1String("xcb"))) {
            if (x11) return true;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (wayland) return true;
        } else if (!name.isEmpty()) {
            return true;
        }
    }
    return false;
}

bool display_found(const QStringList& args) {
    return display_found(args, [](const char* name) { return qEnvironmentVariable(name); });
}

}  // namespace o97
