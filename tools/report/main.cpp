#include "tools/report/report.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    // Printed pages need fonts, and fonts a platform: with --pdf the tool runs on the
    // offscreen one (it shows no window).
    bool pdf = false;
    for (int i = 1; i < argc; ++i) pdf = pdf || std::strcmp(argv[i], "--pdf") == 0;
    if (pdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    std::unique_ptr<QCoreApplication> app =
        pdf ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const auto r = o97::run_report(args);
    for (const QString& w : r.warnings) std::fprintf(stderr, "oddsmith97-report: warning: %s\n", w.toLocal8Bit().constData());
    if (r.exit_code != 0) {
        std::fprintf(stderr, "oddsmith97-report: %s\n", r.error.toLocal8Bit().constData());
        return r.exit_code;
    }
    const QByteArray bytes = r.out.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
    return 0;
}
