#pragma once
// The eleven data files of a season directory: load at start-up, Save of the six files the
// program changes, and the record writers and numbering that Save, the backup and the pick
// save share.

#include "data/record_file.h"
#include "data/season.h"
#include "platform/seams.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include <QDate>
#include <QStringList>

namespace o97 {

struct DamagedFile;

// Opens the eleven files in s.app_path (creating a missing one empty, unless
// create_missing is false: then a missing file simply reads as having no records) and
// reads them over the defaults, with the gauge captions and advances of the start-up.
// damaged, when given, receives the files found damaged (see DamagedFile). With
// create_missing, the renames of an import that was cut short are finished first.
void load_data_files(Season& s, GaugeSeam& gauge, bool create_missing = true,
                     std::vector<DamagedFile>* damaged = nullptr);

// File / Save: writes scores.dat, odds.dat, diffs.dat, picks.dat, user.dat and pool.dat in
// s.app_path with the hourglass, the saving flag and the gauge. A clear-text password
// record is replaced by its hashed form first. The six are written all or none
// (save_files_beside). Returns true when every record was written.
bool save_data_files(Season& s, Platform& p);

// The end of a save that writes record files in place (the backup): reports err, when not 0,
// while the files are still open; closes them (a failure of a close, which writes what is
// buffered and syncs, is the save's failure when nothing failed before, and is reported
// too); takes the gauge down, lowers the saving flag and gives back the normal pointer.
// Returns the save's failure, 0 when all was written.
int end_save(Platform& p, int err, std::initializer_list<RecordFile*> files);

// --- file names and record lengths ---
enum class DataFile { Teams, Scores, Odds, Diffs, Where, Matchups, Days, Picks, User, Options, Pool };
constexpr int kDataFileCount = 11;
// In the order the load opens them.
constexpr std::array<DataFile, kDataFileCount> kAllDataFiles = {
    DataFile::Teams, DataFile::Scores, DataFile::Odds, DataFile::Diffs, DataFile::Where, DataFile::Matchups,
    DataFile::Days, DataFile::Picks, DataFile::User, DataFile::Options, DataFile::Pool};
// The six files that Save, the backup and the pick save write, in the order they open them.
constexpr std::array<DataFile, 6> kChangedDataFiles = {DataFile::Scores, DataFile::Odds, DataFile::Diffs,
                                                       DataFile::Picks, DataFile::User, DataFile::Pool};
// The five files that only the season's data brings, never changed by the program.
constexpr std::array<DataFile, 5> kReadOnlyDataFiles = {DataFile::Teams, DataFile::Where, DataFile::Matchups,
                                                        DataFile::Days, DataFile::Options};
const char* data_file_name(DataFile f);  // "teams.dat", ...
int record_length(DataFile f);           // 18, 2, 10, 10, 10, 20, 10, 3, 25, 8, 50
// dir joined with the file name; an empty dir gives an empty path, which no record file
// opens (kErrPathNotFound), so that a season without a directory never reaches the root.
QString data_file_path(const QString& dir, DataFile f);

// A data file the load found damaged: missing, not a regular file, shorter than the whole
// records it should hold, longer than its records allow, or holding records that do not
// decode. A directory in which every data file is missing or empty holds no season yet (a
// new directory being seeded) and has no damaged file.
struct DamagedFile {
    DataFile file;
    QString path;
    QString what;     // "is missing", "ends inside record 2 (15 bytes)", ...
    QString instead;  // what was read in its place: "every record read as its default", ...
    bool regular = false;  // a regular file with bytes in it, which a copy can keep
    QString kept;     // the copy kept of it before anything writes over it (see keep_damaged_copies)
};

// One line per damaged file: "/season/odds.dat ends inside record 2 (15 bytes): records 2
// to 510 were read as their defaults." and, when a copy was kept, where.
QStringList damaged_file_lines(const std::vector<DamagedFile>& damaged);

// The start-up's message naming every damaged file, for the message box.
QString damaged_files_message(const std::vector<DamagedFile>& damaged);

// Before anything writes over them: a copy of each damaged file that the program writes
// (the six of Save) and that holds bytes, as NAME.damaged-YYYYMMDD beside it (with -2, -3,
// ... when that name holds other bytes; none when a copy with the same bytes is there).
// Sets each one's kept; a copy that cannot be written leaves kept empty.
void keep_damaged_copies(std::vector<DamagedFile>& damaged, const QDate& today);

// The start-up's word on a season that cannot be saved: the directory or one of the files
// Save writes cannot be written (empty when all can be).
QString read_only_season_message(const QString& dir);

// True when dir holds at least one data file with bytes in it.
bool holds_season(const QString& dir);
// The path of the first of the eleven data files that exists in dir (empty or not); an
// empty text when none does.
QString existing_data_file(const QString& dir);


// --- record numbers, counted from 1 ---
constexpr int kPickRecordsPerPlayer = kFilePickFields * kFilePickWeeks;  // 399
inline std::int64_t grid_record(int team, int week) { return 17 * (team - 1) + week; }
inline std::int64_t pool_record(int row, int field) { return 6 * row + field + 1; }
inline std::int64_t user_record(int slot) { return slot + 2; }  // record 1: the password
inline std::int64_t pick_record(int player, int field, int week) {
    return std::int64_t(kPickRecordsPerPlayer) * player + kFilePickWeeks * field + week + 1;
}

// --- record writers: 0 or a file-error number ---
int write_tagged_record(RecordFile& f, std::int64_t k, const TaggedValue& v);
int write_text_record(RecordFile& f, std::int64_t k, const QString& text);
int write_score_record(RecordFile& f, std::int64_t k, std::int16_t v);
int write_pick_record(RecordFile& f, std::int64_t k, const PickCell& c);

// Team's weeks 1..17 into scores.dat, odds.dat and diffs.dat, record by record (failed,
// when given, is set to the file of a failure).
int write_grid_team(const Season& s, int team, RecordFile& scores, RecordFile& odds, RecordFile& diffs,
                    DataFile* failed = nullptr);
// Row r of pool (records 6r+1..6r+6).
int write_pool_row(const Season& s, int row, RecordFile& pool);
// The password to record 1 (a clear-text one hashed, see password_record), then player
// slots 0..last_slot to records 2..last_slot+2.
int write_user_records(const Season& s, int last_slot, RecordFile& user);
// The 399 pick records of player slot p.
int write_player_picks(const Season& s, int player, RecordFile& picks);

// --- the steps that Save and the backup share ---
// Hourglass, saving flag and gauge up, and a clear-text password hashed (the start of Save
// and the backup; end_save is their end).
void begin_saving(Season& s, Platform& p);
using ChangedFiles = std::map<DataFile, RecordFile>;
// The stamps of the six files Save writes in dir (see FileStamp), in kChangedDataFiles' order.
SeasonStamp season_stamp(const QString& dir);

// The check before a save: true when the files Save writes are the ones the season was read
// from (s.disk_stamp, when it is of s.app_path). Otherwise the user is told that another program changed them and
// asked to read the season again (s.reload_from_disk) or to cancel; false.
bool may_save_over(Season& s, Platform& p);

// The body of a save between begin_saving and its end: the files `which` written beside
// the old ones through write and put in place all at once (replace_data_files, each new file
// starting as a copy of the old one). A failure is told (report_file_error, with the file
// named) while the gauge is still up and leaves the season's files as they were. Takes
// the gauge down, lowers the saving flag and gives back the normal pointer; on success the
// season's stamp is taken anew. 0 or the failure's file-error number.
int save_files_beside(Season& s, Platform& p, const std::vector<DataFile>& which,
                      const std::function<int(ChangedFiles& files, DataFile* failed)>& write);
// Opens the six changed files in their order, at path_of(file): 0 or the first failure.
int open_changed_files(ChangedFiles& files, const std::function<QString(DataFile)>& path_of);
// Teams 1..30 into scores.dat, odds.dat and diffs.dat, a gauge step after each team
// (failed, when given, is set to the file of a failure).
int write_grid_files(const Season& s, ChangedFiles& files, GaugeSeam& gauge, DataFile* failed = nullptr);
// The pick records of players 0..n (at most 127), a gauge step after each player.
int write_pick_files(const Season& s, ChangedFiles& files, GaugeSeam& gauge);

// One of the five read-only files (kReadOnlyDataFiles) from the season's tables: 0 or a
// file-error number.
int write_read_only_file(const Season& s, DataFile f, RecordFile& file);

// Writes all eleven files of s into dir (the season tool): the five read-only files too,
// user.dat and picks.dat up to the player count as Save writes them. 0 or a file-error
// number; when error is given it names the file and says what failed in words, and
// failed_file, when given, is the file. After a failure nothing more is written (the
// records still buffered are dropped). A new season goes through write_new_season_dir
// (data/file_commit.h), which writes it all or nothing.
int write_all_data_files(const Season& s, const QString& dir, QString* error = nullptr,
                         DataFile* failed_file = nullptr);

}  // namespace o97
