#include "scores/reveal.h"

#include "data/data_files.h"
#include "data/reporters.h"
#include "data/replay.h"
#include "data/season_csv.h"
#include "scores/import.h"

#include <QDir>
#include <QTemporaryFile>

namespace o97 {

namespace {

// The day of a game in its Tuesday-to-Monday week; a day the list does not name counts as
// Sunday.
int game_day_in_week(const QString& day) {
    const int d = game_day_index(day);
    return d < 0 ? 5 : d;
}

}  // namespace

RevealPlan plan_reveal(const Season& s, const QString& games_csv, const QDate& today) {
    RevealPlan plan;
    std::vector<GamesCsvRecord> records;
    QString ignored;
    // A games list that does not read reveals nothing; the import names its fault when typed.
    if (!read_games_csv(games_csv, &records, &ignored)) return plan;
    const int week = week_from_date(s, today) + 1;  // the week the program opens on
    // The current week's games of the days already past, from the day its real week began.
    const bool in_week = week <= kGameWeeks && !(today < s.week_dates[week - 2]);
    const int day = day_in_week(today);

    QStringList lines = games_csv.split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) lines[i].clear();  // the header stays
    for (const GamesCsvRecord& r : records) {
        const QStringList& f = r.fields;
        const bool due = r.week < week || (in_week && r.week == week && game_day_in_week(f[2]) < day);
        if (!due) continue;
        const auto home = find_team(s, f[3]);
        const auto visitor = find_team(s, f[4]);
        QStringList typed = f;
        typed[7].clear();  // lines are the pool master's
        auto side = [&](int field, std::optional<int> team, const char* which) {
            if (f[field].isEmpty() || !team) return;
            const int stored = s.scores(*team, r.week);
            if (stored == kNoValue) return;
            typed[field].clear();
            if (QString::number(stored) != f[field])
                plan.kept << QStringLiteral("Week %1, %2 at %3: %4 score %5 kept (1997: %6)")
                                 .arg(r.week)
                                 .arg(f[4], f[3], QLatin1String(which))
                                 .arg(stored)
                                 .arg(f[field]);
        };
        side(5, home, "home");
        side(6, visitor, "visitor");
        if (typed[5].isEmpty() && typed[6].isEmpty()) continue;
        lines[r.line_no - 1] = typed.join(QLatin1Char(','));
        ++plan.games;
    }
    plan.csv_text = lines.join(QLatin1Char('\n'));
    return plan;
}

QString reveal_kept_text(const QStringList& kept) {
    return QStringLiteral("These scores were typed before the replay revealed them and differ from the 1997 "
                          "results; they were kept:\n\n") +
           kept.join(QLatin1Char('\n'));
}

bool reveal_in_season(Season& s, const QString& games_csv, QStringList* kept, QString* error) {
    const RevealPlan plan = plan_reveal(s, games_csv, s.today);
    if (kept) *kept = plan.kept;
    if (plan.games == 0) return true;
    QString why;
    if (!update_season_from_csv(s, plan.csv_text, std::nullopt, &why)) {
        if (error) *error = QStringLiteral("games1997.csv: ") + why;
        return false;
    }
    return true;
}

bool reveal_in_dir(const QString& dir, const QString& games_csv, const QDate& today, QStringList* kept,
                   QString* error) {
    Season s;
    s.app_path = QDir(dir).absolutePath();
    set_constants(s);
    GaugeSeam gauge;
    try {
        load_data_files(s, gauge, /*create_missing=*/false);
    } catch (const DataError& e) {
        if (error) *error = QStringLiteral("%1: data error %2 while reading the season").arg(s.app_path).arg(e.code);
        return false;
    }
    const RevealPlan plan = plan_reveal(s, games_csv, today);
    if (kept) *kept = plan.kept;
    if (plan.games == 0) return true;
    // The import reads its games from a file: the plan goes into a private temporary one.
    QTemporaryFile csv(QDir::temp().filePath(QStringLiteral("oddsmith97-reveal-XXXXXX.csv")));
    const QByteArray bytes = plan.csv_text.toUtf8();
    if (!csv.open() || csv.write(bytes) != bytes.size() || !csv.flush()) {
        if (error) *error = QStringLiteral("cannot write the scores to reveal: ") + csv.errorString();
        return false;
    }
    QString why;
    if (update_season_dir(csv.fileName(), dir, std::nullopt, &why) != 0) {
        // A refusal names the line of the games list (its lines keep their numbers).
        if (error) *error = why.replace(csv.fileName(), QStringLiteral("games1997.csv"));
        return false;
    }
    return true;
}

}  // namespace o97
