#pragma once
// The command lines of the programs, parsed with QCommandLineParser: every program takes
// --help and --version (both print and end with 0); an unknown option or a wrong argument
// is a one-line error "program: why" that ends with 2. An argument that looks like an
// option (it starts with '-') is never taken as a file or directory name.

#include <QCommandLineParser>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace o97 {

// The programs' version, from the build ("3.0").
QString program_version();
// What the programs write as the creator of a document they make: "Oddsmith 97 3.0".
QString document_creator();

class CommandLine {
public:
    // How the program ends instead of going on: code 0 with out (the help or the version),
    // or code 2 with a one-line error.
    struct Exit {
        int code = 0;
        QString out;
        QString error;  // without the program's name
        QString program;
        // Writes out to standard output, or "program: error" to standard error; returns code.
        int print() const;
    };

    CommandLine(const QString& program, const QString& description);

    // Add the program's options and positional arguments here before parse.
    QCommandLineParser& parser() { return parser_; }

    // Parses args (args[0] is the program). nullopt: the program goes on. With
    // leave_qt_options, options of Qt's own (-platform, -style, ...) are no error: the window
    // program parses once before QApplication, which takes them out, and once after.
    std::optional<Exit> parse(const QStringList& args, bool leave_qt_options = false);

    QStringList positional() const { return parser_.positionalArguments(); }
    // A one-line error for the program's own checks of its arguments.
    Exit error(const QString& why) const { return {2, QString(), why, program_}; }
    // The error for a name given as arg when it looks like an option (starts with '-').
    std::optional<Exit> refuse_option_like(const QString& arg) const;
    // The date of a YYYY-MM-DD option such as --today into *date (left as it is when the
    // option is not given); the one-line error when its value is not such a date.
    std::optional<Exit> read_date(const QCommandLineOption& option, std::optional<QDate>* date) const;

private:
    QString program_;
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
};

// A directory named on a command line: an existing directory, or a missing one created
// when its parent directory exists. Returns its absolute path, or an empty text with *error
// set (a file in the way, a missing parent, no right to create it).
QString make_directory_argument(const QString& arg, QString* error);

}  // namespace o97
