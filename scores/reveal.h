#pragma once
// The replay's reveal of results: a replayed season starts with the schedule and the lines
// of the 1997 season but none of its final scores; on each start the scores of every game
// of the weeks before the current week, and of the current week's games whose weekday
// (Thursday, Saturday, Sunday) is already past in the real week, are typed in from the
// 1997 games list through the lines-and-scores import. A score already in the season is
// never typed over: one that differs from the 1997 result is kept and named.

#include "data/season.h"

#include <QDate>
#include <QString>
#include <QList>
#include <QStringList>
#include <functional>

namespace o97 {

struct RevealPlan {
    QString csv_text;  // the games list with only the scores to type (other lines blank)
    int games = 0;     // games with a score to type
    QStringList kept;  // "Week 3, Dallas at Green Bay: home score 17 kept (1997: 21)"
    QList<int> weeks;  // the game weeks with a score to type, in order
};

// What to reveal into s (its schedule and scores as loaded, the calendar set) when the
// program's today is today: the lines of games_csv keep their numbers, so that a refusal
// names the line of the games list.
RevealPlan plan_reveal(const Season& s, const QString& games_csv, const QDate& today);

// The message shown when scores were kept: the heading and one line per kept score.
QString reveal_kept_text(const QStringList& kept);

// The reveal into s in memory (the report tool), for s.today. False with error set when
// the games list is refused; s is then as it was.
// weeks, when given, receives the game weeks revealed.
bool reveal_in_season(Season& s, const QString& games_csv, QStringList* kept, QString* error,
                      QList<int>* weeks = nullptr);

// The reveal into the season in dir (the program's start, the season tool): loaded, then
// written through the import's all-or-nothing update of the season's files when there is
// anything to type. False with error set on a refusal or a file failure; nothing is then
// written.
// confirm, when given, is asked before scores of more than one week would be typed at
// once (the plan's weeks); false from it types nothing and sets *declined.
bool reveal_in_dir(const QString& dir, const QString& games_csv, const QDate& today, QStringList* kept,
                   QString* error, const std::function<bool(const RevealPlan&)>& confirm = {},
                   bool* declined = nullptr);

// A replay moved back from the program's day was_today to today: the scores of the 1997
// games whose day was over on was_today and is not on today are taken out again, and the
// entry lock of the weeks from today's week up to (not including) was_today's, which only
// the start-up's locking of past weeks had set, is lifted. A score that differs from the
// 1997 result was typed by hand: it stays, named in kept as the reveal names it. hidden
// receives a line per week ("Week 05: 14 games' scores hidden again", "Week 06: entries
// open again"). Written all or nothing like the reveal; false with error set.
bool hide_in_dir(const QString& dir, const QString& games_csv, const QDate& today, const QDate& was_today,
                 QStringList* hidden, QStringList* kept, QString* error);
// The same in s only (the running program's season, whose files hide_in_dir wrote).
bool hide_in_season(Season& s, const QString& games_csv, const QDate& today, const QDate& was_today,
                    QStringList* hidden, QStringList* kept, QString* error);
// The running program's hide: the files of s's season (hide_in_dir), then s itself, so that
// a later save does not write back what was hidden; a score kept is named in hidden too.
bool hide_replay_results(Season& s, const QString& games_csv, const QDate& today, const QDate& was_today,
                         QStringList* hidden, QString* error);

}  // namespace o97
