#pragma once
// oddsmith97-report: prints what the screens show, step by step, in one session that
// starts as the program starts.

#include <QString>
#include <QStringList>

namespace o97 {

struct ReportResult {
    int exit_code = 0;
    QString out;    // what goes to standard output
    QString error;  // a one-line error (exit_code != 0)
    QStringList warnings;  // a line for each damaged data file of DIR, for standard error
};

// args as after the program name: [--csv] [--today YYYY-MM-DD] DIR STEP...
ReportResult run_report(const QStringList& args);

}  // namespace o97
