#include "data/reporters.h"

#include "data/record_file.h"

namespace o97 {

QString file_error_message(int code) {
    switch (code) {
    case 52: case 64: return QStringLiteral("That filename is illegal.");
    case 54: return QStringLiteral("Can't open your file for that type of access.");
    case 55: return QStringLiteral("That file is already open.");
    case 57: case 61: return QStringLiteral("The disk is full.");
    case 62:
        return QStringLiteral("This file has a nonstandard end-of-file marker,") +
               QStringLiteral("or an attempt was made to read beyond ") + QStringLiteral("the end-of-file marker.");
    case 68: return QStringLiteral("That device appears to be unavailable.");
    case 71: return QStringLiteral("The disk is not ready.");
    case 76: return QStringLiteral("That path doesn't exist.");
    default: return QString();
    }
}

QString file_failure_text(const QString& path, int code) {
    QString words = file_error_message(code);
    if (words.isEmpty()) {
        switch (code) {
        case kErrRecordTooLong: words = QStringLiteral("A value is too long for its record."); break;
        case kErrTextNotEncodable: words = QStringLiteral("A text holds a character the file cannot store."); break;
        default: words = QStringLiteral("The system refused to read or write it."); break;
        }
    }
    return path + QStringLiteral(": ") + words;
}

void report_file_error(MessageSeam& m, int code) { report_file_error(m, code, QString()); }

void report_file_error(MessageSeam& m, int code, const QString& detail) {
    const QString text = file_error_message(code);
    if (text.isEmpty()) return;
    m.ask(detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail,
          code == 68 ? Buttons::RetryCancel : Buttons::OK, Icon::Exclamation, QStringLiteral("File Error"));
}

QString data_error_message() {
    return QStringLiteral("There was a data error.  Either the data bases are corrupted or you tried to enter "
                          "numbers when text was expected or vice versa.  Check your data and continue.");
}

void report_data_error(MessageSeam& m, int code) {
    if (code != 13) return;
    m.ask(data_error_message(), Buttons::OK, Icon::Question, kDefaultTitle);
}

}  // namespace o97
