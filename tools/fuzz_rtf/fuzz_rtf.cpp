// Fuzzes the RTF reader: any bytes are read into a document, which is then laid out at the
// help view's width. The reader must end without a crash, a hang or unbounded memory;
// what is not RTF must leave the document as it was.

#include "help/rtf_reader.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's warnings about the fonts a fuzzed file asks for would only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("before"));
    if (!o97::read_rtf(bytes, &doc)) {
        if (doc.toPlainText() != QStringLiteral("before")) std::abort();
        return 0;
    }
    doc.setTextWidth(550);
    (void)doc.size();
    return 0;
}
