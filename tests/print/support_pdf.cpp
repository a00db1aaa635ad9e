#include "support_pdf.h"

#include <QProcess>

namespace o97::testing_support {

namespace {

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

QString pdf_text(const QString& file, const QStringList& args) {
    return run(QStringLiteral("pdftotext"), QStringList(args) << file << QStringLiteral("-"));
}

QString pdf_info(const QString& file, const QString& field) {
    for (const QString& line : run(QStringLiteral("pdfinfo"), {file}).split('\n'))
        if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
    return QString();
}

}  // namespace o97::testing_support
