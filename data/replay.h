#pragma once
// The replay calendar: the 1997 season run as a live pool today. A replay makes one week
// of the season the current week in one real week (Tuesday to Monday) and moves on one
// season week per real week: the program takes as today the day of its own 1997 calendar
// that makes the replay's week current, on the same weekday as the real date. It lives in
// the season directory in the text file replay.txt:
//
//     Oddsmith 97 replay
//     week 5
//     tuesday 2026-12-15
//
// The first line names the file; then "week N" (2 to 18: the week that is current in the
// real week starting on that Tuesday) and "tuesday YYYY-MM-DD" (a Tuesday), in either
// order. Blank lines and lines starting with '#' are ignored. Without the file there is
// no replay and today is the real date.

#include "platform/seams.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace o97 {

struct Season;

inline constexpr const char* kReplayFileName = "replay.txt";
inline constexpr int kFirstReplayWeek = 2;  // the calendar never opens on "Week 01"
inline constexpr int kLastReplayWeek = 18;

struct Replay {
    int week = kFirstReplayWeek;  // the week current in the real week from `tuesday` on
    QDate tuesday;                // a real Tuesday
};

// The Tuesday on or before date.
QDate tuesday_of(const QDate& date);
// The day of date in its Tuesday-to-Monday week: 0 for Tuesday to 6 for Monday.
int day_in_week(const QDate& date);

// A replay that makes week the current week in the real week of real_today.
Replay start_replay(int week, const QDate& real_today);

// The program's today for the real date: the day of the 1997 calendar on the same
// weekday that makes the replay's week current, moved on by the real weeks since.
QDate replay_today(const Replay& r, const QDate& real_today);

// The file's path in a season directory.
QString replay_file_path(const QString& dir);

// The replay file read, bounded in size and never blocking: no file gives no replay;
// a file that is not a replay file as above gives error set (what is wrong with it).
struct ReplayFile {
    std::optional<Replay> replay;
    QString error;  // empty when the file is missing or good
};
ReplayFile read_replay_file(const QString& dir);

// The file's text for r, and its writing in place of the old one (all or nothing).
QString replay_file_text(const Replay& r);
bool write_replay_file(const QString& dir, const Replay& r, QString* error);
// Ends the replay: removes the file (none is no error).
bool remove_replay_file(const QString& dir, QString* error);

// What is wrong with the dates of a replay on the real date real_today, or an empty text:
// a replay whose Tuesday is still ahead would run a calendar nobody has reached.
QString replay_date_fault(const Replay& r, const QDate& real_today);

// The replay file read as read_replay_file does, with its dates checked against the real
// date: a file whose dates are wrong gives error set (the file named) and no replay.
ReplayFile read_checked_replay_file(const QString& dir, const QDate& real_today);

// Where the replay stands on the real date: "Week 05, today 3 Jan 2027 = 27 Jul 1997"
// (the week current now, the real date and the program's today).
QString replay_now_text(const Replay& r, const QDate& real_today);

// The game week current on the replay's day today (2 to 18, as the calendar opens).
int replay_week(const Season& s, const QDate& today);

// The day of a game in its Tuesday-to-Monday week from the schedule's day ("thu", "sun"):
// 0 for Tuesday to 6 for Monday; a day the schedule does not name counts as Sunday.
int game_day_in_week(const QString& day);

// Where the day of a game of game week gw played on day ("thu", ...) stands on the
// program's day today of the season's calendar: not begun, begun today, or over.
enum class GameDay { Ahead, Today, Past };
GameDay game_day_state(const Season& s, int gw, const QString& day, const QDate& today);

// The game weeks of the scores a start reveals, as "Week 05, Week 06" (at most a line).
QString week_list_text(const QList<int>& weeks);

// Why a season is open for looking only, when it is (Season::looking_only): the refusal of
// a save, told as the message "Save" and true; false (nothing told) when the season may be
// written.
bool refuse_looking_only(const Season& s, Platform& p);

// "--replay WEEK" and the pool manager's choice: a week from 2 to 18, or "off".
// Returns the week, 0 for off, or nullopt with error set.
std::optional<int> parse_replay_week(const QString& arg, QString* error);

// The date seam of a replay: every reader of today goes through it.
struct ReplayClock : ClockSeam {
    ClockSeam& real;
    Replay replay;
    ReplayClock(ClockSeam& real_clock, const Replay& r) : real(real_clock), replay(r) {}
    QDate today() override { return replay_today(replay, real.today()); }
    QDate real_today() override { return real.real_today(); }
};

}  // namespace o97
