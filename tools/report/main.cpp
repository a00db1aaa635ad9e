#include "tools/report/report.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // The printed pages need fonts, which need a platform; the tool shows no window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    const auto r = o97::run_report(args);
    if (r.exit_code != 0) {
        std::fprintf(stderr, "oddsmith97-report: %s\n", r.error.toLocal8Bit().constData());
        return r.exit_code;
    }
    const QByteArray bytes = r.out.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
    return 0;
}
