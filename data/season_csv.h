#pragma once
// A season from a games list in CSV form:
//   week,date,day,home,visitor,home_score,visitor_score,home_line
// one game a line (week 1..17, date YYYY-MM-DD, day sun/mon/thu/sat..., the two team
// identifiers of the built-in table, the final scores or empty, the home team's line or
// empty: negative when the visitor was favoured, 0 for a pick'em game).

#include "data/season.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace o97 {

// One game line of a games list: its line number (from 1, the line its record starts on),
// its eight fields trimmed, its week (1..17) and its date.
struct GamesCsvRecord {
    int line_no = 0;
    QStringList fields;
    int week = 0;
    QDate date;
};

// The date of a game of the 1997 season in game week `week` (1..17) on `day` ("sun", "mon",
// ...): game week 1 begins on Tuesday 26 August 1997. An invalid date for another day text.
QDate game_date(int week, const QString& day);
// A game's day in its Tuesday-to-Monday week: 0 for "tue" to 6 for "mon", -1 for another
// day text.
int game_day_index(const QString& day);

// The most a games list may hold: a season's list is about 11 KB and 240 games.
constexpr qint64 kMaxCsvBytes = 1024 * 1024;
constexpr int kMaxCsvGames = 1000;

// The text of the games list in the file at path, as a spreadsheet saves it: UTF-8 (with or
// without its byte-order mark), UTF-16 with its mark, or else Windows-1252. Only a regular
// file is read (a FIFO, a device or a socket is refused before it is opened), and only up
// to kMaxCsvBytes. False with a message naming the file otherwise.
bool read_csv_file(const QString& path, QString* text, QString* error);

// The game lines of a games list, read as RFC 4180 has it (fields in double quotes may hold
// commas, line breaks and doubled quotes; CRLF or LF line ends): the header checked, blank
// lines skipped, each record split into its eight fields with a week of 1 to 17 and a real
// date (YYYY-MM-DD). False with a message naming the line ("line 3: expected 8 fields,
// found 7") when the text is not of that form.
bool read_games_csv(const QString& csv_text, std::vector<GamesCsvRecord>* out, QString* error);

// Resets every table that the data files hold to its default and fills it from the CSV,
// as the files of that season would hold it after a load:
// - teams (and team_list) in the order of the built-in team table;
// - where "h"/"a", matchups the opponent's identifier, days as given; a bye week keeps
//   "b"/"bye"/"sun";
// - scores as 16-bit integers; both teams' margins as doubles once both scores are in;
// - the line as a typed line is stored: the favourite's cell holds the text of the line
//   without its sign (as the pool master types it, "3.5"), the partner's cell the negated
//   number as a double; a 0 line is the integer 0 ("even") in both cells; no line leaves
//   the integer 255 in both;
// - an empty pool: password "none", no players, blank picks, fee 5 as a double and deadline
//   "Friday" in every week, both locks the 16-bit integer 0, the reserved fields empty;
//   options empty.
// Lines and scores are read as the scores screen takes them (data/line_score.h).
// Returns false with a message naming the line when the CSV cannot be read or a game is
// not valid (unknown team, a team playing twice in a week, naming both lines, a line or a
// score the screen would refuse, ...) or when it holds no game at all.
bool fill_season_from_csv(Season& s, const QString& csv_path, QString* error);

// The same from CSV text already in memory.
bool fill_season_from_csv_text(Season& s, const QString& csv_text, QString* error);

}  // namespace o97
