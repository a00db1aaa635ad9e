#pragma once
// Importing lines and scores from a games list (the season tool's CSV form) into a season,
// typed into the scores screen's entry as the pool master would type them.

#include "data/data_files.h"
#include "data/record_file.h"
#include "data/season.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace o97 {

// For every game of csv_text (of game week `week` only, when given): the line typed in the
// favourite's line box (the number without its sign; "even" for 0, "off" as it stands),
// then the visitor's and the home team's scores, each followed by Enter. An empty field
// types nothing, so the stored value stays. Every line is checked before anything is
// typed: a game that the season's schedule does not have in that week, a line outside the
// screen's range (strictly between 0 and 35, or 0, "even", "off"), a score outside 0 to 75
// or a malformed line is refused with the CSV line's number and the season is left as it
// was. Returns the number of games typed, or nullopt with error set.
std::optional<int> update_season_from_csv(Season& s, const QString& csv_text, std::optional<int> week,
                                          QString* error);

// The season tool's update run, all or nothing: loads the season in dir, imports the games
// list at csv_path into it (read_csv_file: a regular file of at most 1 MiB) and writes
// scores.dat, odds.dat and diffs.dat anew beside the old ones, putting them in place only
// when all three are written and synced (data/file_commit.h). On any refusal or failure
// the directory is as it was. Refused before anything is written: a directory that holds no
// season, and a season whose scores.dat, odds.dat or diffs.dat is damaged. warnings, when
// given, receives a line for each damaged file of the season (damaged_file_lines). A
// failure names the file and says what went wrong in words. 0 on success, 1 on a failure
// (error set).
int update_season_dir(const QString& csv_path, const QString& dir, std::optional<int> week, QString* error,
                      QStringList* warnings = nullptr);

// The grid files of s (scores.dat, odds.dat, diffs.dat) into files opened by
// replace_data_files, team by team as Save writes them; 0 or the failure with *failed set.
int write_grid_teams(const Season& s, std::map<DataFile, RecordFile>& files, DataFile* failed);

}  // namespace o97
