#pragma once
// The backup: the six changing data files written into another directory with the record
// writers and numbering of Save, so that the directory opens as a season of its own.

#include "data/season.h"
#include "platform/seams.h"

#include <QString>

namespace o97 {

// True when a and b name the same existing directory: the same canonical path, or the
// same file-system object (which also covers another spelling on a case-insensitive
// file system).
bool same_directory(const QString& a, const QString& b);

// The path of data file name in a backup directory: a trailing separator is not doubled
// ("/media/usb/" gives "/media/usb/scores.dat", "/" gives "/scores.dat").
QString backup_file_path(const QString& dir, const char* name);

// The refusal of the program's own directory: "Don't save backups to " + app_path +
// ".  Use a different path.", or an empty text when dir is another directory.
QString backup_refusal(const Season& s, const QString& dir);

enum class BackupResult {
    Refused,  // the program's own directory: the message was shown, nothing written
    Failed,   // a file failure was reported; the records written before it stay
    Done,
};

// The backup into dir: the refusal check, then with the saving flag, the gauge and the
// hourglass: scores.dat, odds.dat, diffs.dat (a gauge step per team), user.dat (the
// password hashed, all 128 player slots), pool.dat (a step per record) and picks.dat
// (players 0..n, a step per player); then the five read-only season files that the
// directory lacks, so that it opens as a season by itself, a copy of the background picture
// texture.rle, so that it looks like the original, and the replay file (replay.txt, or none
// when the season has none). Existing files are overwritten record by record and
// never shortened. A failure goes through report_file_error and ends the backup; the files
// are then closed, the gauge hidden and the pointer restored.
BackupResult run_backup(Season& s, Platform& p, const QString& dir);

}  // namespace o97
