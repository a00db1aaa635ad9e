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
#include <QStringList>

namespace o97 {

struct RevealPlan {
    QString csv_text;  // the games list with only the scores to type (other lines blank)
    int games = 0;     // games with a score to type
    QStringList kept;  // "Week 3, Dallas at Green Bay: home score 17 kept (1997: 21)"
};

// What to reveal into s (its schedule and scores as loaded, the calendar set) when the
// program's today is today: the lines of games_csv keep their numbers, so that a refusal
// names the line of the games list.
RevealPlan plan_reveal(const Season& s, const QString& games_csv, const QDate& today);

// The message shown when scores were kept: the heading and one line per kept score.
QString reveal_kept_text(const QStringList& kept);

// The reveal into s in memory (the report tool), for s.today. False with error set when
// the games list is refused; s is then as it was.
bool reveal_in_season(Season& s, const QString& games_csv, QStringList* kept, QString* error);

// The reveal into the season in dir (the program's start, the season tool): loaded, then
// written through the import's all-or-nothing update of the season's files when there is
// anything to type. False with error set on a refusal or a file failure; nothing is then
// written.
bool reveal_in_dir(const QString& dir, const QString& games_csv, const QDate& today, QStringList* kept,
                   QString* error);

}  // namespace o97
