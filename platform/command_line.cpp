/*
 * Decides from the arguments whether a program goes on or ends at once, and with what text. The
 * constructor registers the help and version options, the program adds its own, and parse() then
 * looks at errors, help, version and positional arguments in that order. read_date reads what the
 * last parse() left in parser_, so it has to come after it. An ending is handed back as an Exit;
 * the caller prints it and ends with the code that print() returns. The directory helper stands
 * apart and uses no parser.
 */
#include "platform/command_line.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cstdio>

#ifndef O97_VERSION
#error "O97_VERSION is set by the build from the project's version"
#endif

namespace o97 {

// O97_VERSION has to be a quoted string literal, as QStringLiteral makes its text at compile time.
QString program_version() { return QStringLiteral(O97_VERSION); }

QString document_creator() { return QStringLiteral("Oddsmith 97 ") + program_version(); }

int CommandLine::Exit::print() const {
    if (code == 0) {
        // out is written as it stands, so it must bring its own last newline; the error text below
        // gets one added.
        const QByteArray bytes = out.toLocal8Bit();
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    } else {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(error));
    }
    return code;
}

CommandLine::CommandLine(const QString& program, const QString& description)
    : program_(program),
      help_({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help and ends.")),
      version_({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Shows the version and ends.")) {
    parser_.setApplicationDescription(description);
    // "-platform offscreen" is Qt's option "platform", not the letters p, l, a, ...
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(help_);
    parser_.addOption(version_);
}

namespace {

// The options QGuiApplication and QApplication take out of the command line.
bool is_qt_option(const QString& name) {
    static const QSet<QString> names = {
        QStringLiteral("platform"),   QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),     QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"), QStringLiteral("reverse"),          QStringLiteral("session"),
        QStringLiteral("style"),      QStringLiteral("stylesheet"),         QStringLiteral("widgetcount"),
        QStringLiteral("display"),    QStringLiteral("geometry"),           QStringLiteral("qmljsdebugger")};
    // Cuts off a value joined with '=', so that style=fusion is looked up as style.
    return names.contains(name.section(QLatin1Char('='), 0, 0));
}

}  // namespace

std::optional<CommandLine::Exit> CommandLine::parse(const QStringList& args, bool leave_qt_options) {
    const bool parsed = parser_.parse(args);
    QStringList unknown = parser_.unknownOptionNames();
    if (leave_qt_options) unknown.removeIf(is_qt_option);
    // True when there were unknown options and all of them are Qt's. For "-style fusion" unknown
    // is emptied and the parse goes on; with --bogus beside it, bogus stays and is reported.
    const bool only_qt = leave_qt_options && !parser_.unknownOptionNames().isEmpty() && unknown.isEmpty();
    if (!parsed && !only_qt) {
        // Only the options that are wrong: Qt's own beside them are not.
        QString why = parser_.errorText();
        // With no unknown option left the parser's own text stands, for instance for an option
        // that lacks its value.
        if (unknown.size() == 1) why = QStringLiteral("Unknown option '%1'.").arg(unknown[0]);
        else if (unknown.size() > 1) why = QStringLiteral("Unknown options: %1.").arg(unknown.join(QStringLiteral(", ")));
        return error(why + QStringLiteral(" (see --help)"));
    }
    // Errors were dealt with above, so --help beside an unknown option is still an error. Given
    // with --version, help wins.
    if (parser_.isSet(help_)) {
        // The usage line names the program, not the path it was started by.
        QString text = parser_.helpText();
        const qsizetype from = text.indexOf(QLatin1String("Usage: "));
        if (from >= 0) {
            // 7 is the length of "Usage: ". In "Usage: /opt/bin/tool [options]" start is 7 and end
            // is 20, so the 13 characters of the path give way to program_.
            const qsizetype start = from + 7;
            const qsizetype end = text.indexOf(QLatin1Char(' '), start);
            text.replace(start, (end < 0 ? text.size() : end) - start, program_);
        }
        return Exit{0, text, QString(), program_};
    }
    if (parser_.isSet(version_)) return Exit{0, program_ + QLatin1Char(' ') + program_version() + QLatin1Char('\n'), QString(), program_};
    // Positional arguments are not checked on this pass: the value of a Qt option the parser does
    // not know, such as fusion, stands among them.
    if (!parsed) return std::nullopt;  // Qt's own options: QApplication takes them out
    // A name starting with '-' can still get here after a bare "--", or as a single "-".
    for (const QString& a : parser_.positionalArguments())
        if (auto refused = refuse_option_like(a)) return refused;
    return std::nullopt;
}

std::optional<CommandLine::Exit> CommandLine::refuse_option_like(const QString& arg) const {
    if (!arg.startsWith(QLatin1Char('-'))) return std::nullopt;
    return error(QStringLiteral("'%1' looks like an option, not a name (write ./%1 for a file of that name)").arg(arg));
}

std::optional<CommandLine::Exit> CommandLine::read_date(const QCommandLineOption& option,
                                                      std::optional<QDate>* date) const {
    // nullopt means no error, both for an option not given and for a good date; the caller tells
    // them apart by *date.
    if (!parser_.isSet(option)) return std::nullopt;
    const QString text = parser_.value(option);
    // Exactly YYYY-MM-DD: nothing before or after the date.
    const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    // isValid() turns away days the calendar lacks, such as 1997-02-30. On an error *date keeps
    // its old value.
    if (!d.isValid() || text.size() != 10) return error(QStringLiteral("'%1' is not a date YYYY-MM-DD").arg(text));
    *date = d;
    return std::nullopt;
}

QString make_directory_argument(const QString& arg, QString* error) {
    const QString dir = QDir(arg).absolutePath();
    // error may be null, and it is not touched on success, so the caller should test the returned
    // text.
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return QString();
    };
    const QFileInfo info(dir);
    if (info.isDir()) return dir;
    if (info.exists()) return fail(QStringLiteral("%1 is not a directory").arg(dir));
    // For /data/out the parent is /data. mkdir makes one level only, so a missing parent is
    // reported here by name.
    const QString parent = info.absolutePath();
    if (!QFileInfo(parent).isDir())
        return fail(QStringLiteral("cannot create the directory %1: %2 does not exist").arg(dir, parent));
    if (!QDir().mkdir(dir)) return fail(QStringLiteral("cannot create the directory %1").arg(dir));
    return dir;
}

}  // namespace o97
