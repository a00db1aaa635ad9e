#pragma once
// The two shared error reporters.

#include "platform/seams.h"

namespace o97 {

// The message of a file-error number, or an empty text for a number the reporter does
// not know.
QString file_error_message(int code);

// A file failure in words for a command-line tool: the file-error message of code (the
// reporter's own text), or for a number outside its table what went wrong; prefixed with
// the file's path: "/season/odds.dat: The disk is full."
QString file_failure_text(const QString& path, int code);

// Shows the file-error message box for code: title "File Error", exclamation icon, OK
// (68: Retry and Cancel). A code outside the table shows nothing. The caller ends its
// operation whatever the answer.
void report_file_error(MessageSeam& m, int code);
// The same message followed, after a blank line, by detail (which file, what became of it).
void report_file_error(MessageSeam& m, int code, const QString& detail);

// The text of the data-error message (code 13, a value of the wrong kind). Screens that
// have no message box of their own show this text in place of their tables.
QString data_error_message();

// The data error of the scores screen: code 13 (a value of the wrong kind) shows its
// message box; any other code shows nothing. The caller goes on with its next statement.
void report_data_error(MessageSeam& m, int code);

}  // namespace o97
