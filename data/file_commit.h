#pragma once
// Writing data files all or nothing: a command that fails at any write, or is killed,
// leaves a season directory as it was (or, once it has passed its commit point, finished by
// the next open that may write).
//
// A new season is written into a new directory beside its place and renamed into place.
// Files of a season in use are written beside the old ones as NAME.new, synced, and then
// renamed over them; the names being renamed are first noted in "data-files.commit" in the
// directory, so that a run killed among the renames is finished by the next one.

#include "data/data_files.h"
#include "data/season.h"

#include <QString>
#include <QByteArray>
#include <functional>
#include <map>
#include <vector>

namespace o97 {

// The note of a set of renames in progress, in the season directory.
QString commit_note_path(const QString& dir);

// Writes all eleven files of s as a new season at dir, which must not exist yet or be an
// empty directory (its parent must exist), with the files of extra (name and bytes) beside
// them. 0, or 1 with *error naming the file and its failure in words; dir is then as it was.
int write_new_season_dir(const Season& s, const QString& dir, QString* error,
                         const std::map<QString, QByteArray>& extra = {});

// The season tool's build: the season of the games list at csv_path (fill_season_from_csv)
// written as a new season at dir (write_new_season_dir). 0, or 1 with *error set.
int build_season_dir(const QString& csv_path, const QString& dir, QString* error);

// Writes the files `which` of the season in dir anew through write, all or none: write gets
// the new files opened (RecordFile::Mode::WriteBeside), empty or, with keep_old, holding a
// copy of the old file's bytes (so that the records write leaves alone stay as they were),
// and returns 0 or a file-error number with *failed set to the file it failed on. Each file
// to replace must be a regular file (not a link) with no note of a write cut short beside
// it. 0, or 1 with *error set; failure, when given, then holds the file-error number (0
// for a refusal) and the file.
using WriteFiles = std::function<int(std::map<DataFile, RecordFile>& files, DataFile* failed)>;
struct ReplaceFailure {
    int code = 0;
    QString path;
    bool committed = false;  // past the commit point: the next start puts the new files in place
};
int replace_data_files(const QString& dir, const std::vector<DataFile>& which, const WriteFiles& write,
                       QString* error, bool keep_old = false, ReplaceFailure* failure = nullptr);

// For a reader: true while a set of renames is noted in dir (a writer is putting its files
// in place, or one was killed doing it).
bool commit_in_progress(const QString& dir);
// Waits, up to about two seconds, while a set of renames is noted in dir; true when none is
// (any more).
bool wait_for_commit(const QString& dir);
// The files whose renames the note in dir records and whose new files are still beside
// them: the committed set a reader takes when a note stays (its writer was killed). Empty
// without a note, or with one cut short (never committed).
std::vector<DataFile> committed_new_files(const QString& dir);
// The path of a data file's new file beside it.
QString new_data_file_path(const QString& path);

// Finishes the renames of a replace that was killed after its commit point, or removes the
// NAME.new files of one killed before it. Nothing to do (the usual case) costs one look.
void finish_replace(const QString& dir);

}  // namespace o97
