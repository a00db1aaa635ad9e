/*
 * Types known results into a season as its replay day moves on, and takes them back when the day
 * moves back. plan_reveal cuts the games list down to the scores still to be typed, and the reveal
 * functions pass that list to the import, for a season in memory or in a directory. hide_in_season
 * reverses this for games that are no longer past; hide_in_dir applies it to the files, and
 * hide_replay_results to the files and then to the season in memory. A stored score that differs
 * from the list is kept and reported in both directions.
 */
#include "scores/reveal.h"

#include "data/data_files.h"
#include "data/file_commit.h"
#include "data/reporters.h"
#include "data/replay.h"
#include "data/season_csv.h"
#include "pool/players.h"
#include "scores/import.h"

#include <QDir>
#include <algorithm>
#include <map>
#include <QTemporaryFile>

namespace o97 {

// Changes nothing in the season. A plan with games at 0 means there is nothing to type, and the
// callers stop there.
RevealPlan plan_reveal(const Season& s, const QString& games_csv, const QDate& today) {
    RevealPlan plan;
    std::vector<GamesCsvRecord> records;
    QString ignored;
    // A games list that does not read reveals nothing; the import names its fault when typed.
    if (!read_games_csv(games_csv, &records, &ignored)) return plan;

    QStringList lines = games_csv.split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) lines[i].clear();  // the header stays
    for (const GamesCsvRecord& r : records) {
        const QStringList& f = r.fields;
        // The games of the weeks before the current week, and the current week's of the days
        // already past.
        if (game_day_state(s, r.week, f[2], today) != GameDay::Past) continue;
        // A team the season does not know leaves its score field filled, so the game still reaches
        // the import, which refuses it with its line number.
        const auto home = find_team(s, f[3]);
        const auto visitor = find_team(s, f[4]);
        QStringList typed = f;
        // An empty field types nothing, so the stored odds stay.
        typed[7].clear();  // lines are the pool master's
        // Clears a field whose team already has a score, so the import cannot overwrite it. An
        // equal score is dropped silently; a stored 20 against 21 in the list is reported as
        // "score 20 kept (1997: 21)".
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
        // A game with one score left to type stays in the plan with the other field empty.
        if (typed[5].isEmpty() && typed[6].isEmpty()) continue;
        lines[r.line_no - 1] = typed.join(QLatin1Char(','));
        ++plan.games;
        if (!plan.weeks.contains(r.week)) plan.weeks << r.week;
    }
    plan.csv_text = lines.join(QLatin1Char('\n'));
    std::sort(plan.weeks.begin(), plan.weeks.end());
    return plan;
}

QString reveal_kept_text(const QStringList& kept) {
    return QStringLiteral("These scores were typed before the replay revealed them and differ from the 1997 "
                          "results; they were kept:\n\n") +
           kept.join(QLatin1Char('\n'));
}

// On a refusal s is unchanged, because the import types into a copy and brings the grids back
// after the last game. kept and weeks are filled from the plan before that, so they are set on
// failure too.
bool reveal_in_season(Season& s, const QString& games_csv, QStringList* kept, QString* error, QList<int>* weeks) {
    const RevealPlan plan = plan_reveal(s, games_csv, s.today);
    if (kept) *kept = plan.kept;
    if (weeks) *weeks = plan.weeks;
    if (plan.games == 0) return true;
    QString why;
    if (!update_season_from_csv(s, plan.csv_text, std::nullopt, &why)) {
        if (error) *error = QStringLiteral("games1997.csv: ") + why;
        return false;
    }
    return true;
}

namespace {

// The season in dir as the reveal reads it; false with error set when it cannot be read.
// damaged, when given, receives the damaged files.
bool load_replayed_season(Season& s, const QString& dir, QString* error, std::vector<DamagedFile>* damaged = nullptr) {
    // Set before loading, since load_data_files is given no other path to the season's files.
    s.app_path = QDir(dir).absolutePath();
    set_constants(s);
    GaugeSeam gauge;
    try {
        load_data_files(s, gauge, /*create_missing=*/false, damaged);
    } catch (const DataError& e) {
        if (error) *error = QStringLiteral("%1: data error %2 while reading the season").arg(s.app_path).arg(e.code);
        return false;
    }
    return true;
}

}  // namespace

// True covers three outcomes: scores written, nothing to reveal, and a refusal by confirm. The
// last is told apart through declined. A failure returns false.
bool reveal_in_dir(const QString& dir, const QString& games_csv, const QDate& today, QStringList* kept,
                   QString* error, const std::function<bool(const RevealPlan&)>& confirm, bool* declined) {
    if (declined) *declined = false;
    Season s;
    if (!load_replayed_season(s, dir, error)) return false;
    const RevealPlan plan = plan_reveal(s, games_csv, today);
    if (kept) *kept = plan.kept;
    if (plan.games == 0) return true;
    // The question is put when the plan spans more than one week; scores of a single week are
    // typed without asking.
    if (plan.weeks.size() > 1 && confirm && !confirm(plan)) {
        if (declined) *declined = true;
        return true;
    }
    // The import reads its games from a file: the plan goes into a private temporary one.
    QTemporaryFile csv(QDir::temp().filePath(QStringLiteral("oddsmith97-reveal-XXXXXX.csv")));
    const QByteArray bytes = plan.csv_text.toUtf8();
    // The import opens the file by its name, so the bytes must have left this object's buffer
    // first. A short write counts as a failure, so a truncated list is not imported.
    if (!csv.open() || csv.write(bytes) != bytes.size() || !csv.flush()) {
        if (error) *error = QStringLiteral("cannot write the scores to reveal: ") + csv.errorString();
        return false;
    }
    QString why;
    // The import loads the directory again by itself; s served for the plan alone. csv has to stay
    // in scope until the call returns, because its destructor removes the file.
    if (update_season_dir(csv.fileName(), dir, std::nullopt, &why) != 0) {
        // A refusal names the line of the games list (its lines keep their numbers).
        if (error) *error = why.replace(csv.fileName(), QStringLiteral("games1997.csv"));
        return false;
    }
    return true;
}

// Takes back the scores of games that were past on was_today and are not past on today. A stored
// score equal to the list's counts as revealed, even if it was typed by hand. The odds stay. It
// returns false when the list cannot be read, before s is touched.
bool hide_in_season(Season& s, const QString& games_csv, const QDate& today, const QDate& was_today,
                    QStringList* hidden, QStringList* kept, QString* error) {
    std::vector<GamesCsvRecord> records;
    QString why;
    if (!read_games_csv(games_csv, &records, &why)) {
        if (error) *error = QStringLiteral("games1997.csv: ") + why;
        return false;
    }
    std::map<int, int> games_of_week;
    QStringList kept_now;
    for (const GamesCsvRecord& r : records) {
        const QStringList& f = r.fields;
        // Only what the replay had revealed, and is now ahead again.
        if (game_day_state(s, r.week, f[2], was_today) != GameDay::Past) continue;
        if (game_day_state(s, r.week, f[2], today) == GameDay::Past) continue;
        const auto home = find_team(s, f[3]);
        const auto visitor = find_team(s, f[4]);
        if (!home || !visitor) continue;
        bool took = false;
        auto side = [&](int field, int team, const char* which) {
            const int stored = s.scores(team, r.week);
            if (stored == kNoValue || f[field].isEmpty()) return;
            if (QString::number(stored) != f[field]) {
                kept_now << QStringLiteral("Week %1, %2 at %3: %4 score %5 kept (1997: %6)")
                                .arg(r.week)
                                .arg(f[4], f[3], QLatin1String(which))
                                .arg(stored)
                                .arg(f[field]);
                return;
            }
            s.scores(team, r.week) = kNoValue;
            took = true;
        };
        side(5, *home, "home");
        side(6, *visitor, "visitor");
        // When neither score was taken back, the game's margins stay and it is not counted.
        if (!took) continue;
        // A margin needs both scores.
        s.diffs(*home, r.week) = TaggedValue::int16(kNoValue);
        s.diffs(*visitor, r.week) = TaggedValue::int16(kNoValue);
        ++games_of_week[r.week];
    }
    // The weeks that are no longer past lose the lock the start-up gave them as past weeks.
    std::vector<int> unlocked;
    // Pool rows count from 0 and replay weeks from 1. Going back from week 6 to week 3 visits rows
    // 2, 3 and 4, which are weeks 3 to 5; week 6 was not yet past. If the week did not move back,
    // the loop does not run.
    for (int w = replay_week(s, today) - 1; w < replay_week(s, was_today) - 1 && w < kPoolRows; ++w) {
        TaggedValue& cell = s.pool[w][pool_cell::entry_locked];
        // A cell with another number or with no number is left alone.
        if (const auto v = cell.try_number(); v && *v == 1) {
            cell = TaggedValue::int16(0);
            unlocked.push_back(w);
        }
    }
    if (kept) *kept = kept_now;
    // Each kind of change to the season adds a line here, so an empty list means that nothing
    // changed. hide_in_dir relies on this to skip writing.
    if (hidden) {
        hidden->clear();
        for (const auto& [week, n] : games_of_week)
            *hidden << QStringLiteral("%1: %2 %3 hidden again")
                           .arg(selector_text(week - 1))
                           .arg(n)
                           .arg(n == 1 ? QStringLiteral("game's score") : QStringLiteral("games' scores"));
        for (int w : unlocked) *hidden << QStringLiteral("%1: entries open again").arg(selector_text(w));
    }
    return true;
}

bool hide_in_dir(const QString& dir, const QString& games_csv, const QDate& today, const QDate& was_today,
                 QStringList* hidden, QStringList* kept, QString* error) {
    const QString path = QDir(dir).absolutePath();
    finish_replace(path);
    Season s;
    std::vector<DamagedFile> damaged;
    if (!load_replayed_season(s, path, error, &damaged)) return false;
    // Odds are not changed, but write_grid_teams writes the three grid files together, so that
    // file must be undamaged too. Damage in a file outside this list does not stop the run.
    const std::vector<DataFile> files = {DataFile::Scores, DataFile::Odds, DataFile::Diffs, DataFile::Pool};
    for (const DamagedFile& d : damaged)
        if (std::find(files.begin(), files.end(), d.file) != files.end()) {
            if (error)
                *error = d.path + QStringLiteral(" is damaged; the replay does not write over it (") + d.what +
                         QStringLiteral(")");
            return false;
        }
    // A local list, so the test for "nothing to write" works when the caller passes no hidden.
    QStringList lines;
    if (!hide_in_season(s, games_csv, today, was_today, &lines, kept, error)) return false;
    if (hidden) *hidden = lines;
    if (lines.isEmpty()) return true;
    return replace_data_files(
               path, files,
               [&s](std::map<DataFile, RecordFile>& out, DataFile* failed) {
                   // write_grid_teams names the failed file itself; write_pool_row has no
                   // parameter for it, so it is set here.
                   if (const int e = write_grid_teams(s, out, failed)) return e;
                   for (int r = 0; r < kPoolRows; ++r)
                       if (const int e = write_pool_row(s, r, out[DataFile::Pool])) {
                           *failed = DataFile::Pool;
                           return e;
                       }
                   return 0;
               },
               error) == 0;
}

// Changes the files first and the season in memory after that, so a failure on disk leaves s as it
// was.
bool hide_replay_results(Season& s, const QString& games_csv, const QDate& today, const QDate& was_today,
                         QStringList* hidden, QString* error) {
    QStringList kept;
    // The files written here are this program's own: a later save takes them for no other
    // program's change, unless another program had changed the files before.
    const SeasonStamp before = season_stamp(s.app_path);
    // The sizes are compared before std::equal, which would otherwise read past the end of a
    // shorter second list.
    const bool stamp_current = s.disk_stamp.dir == s.app_path && s.disk_stamp.files.size() == before.files.size() &&
                               std::equal(before.files.begin(), before.files.end(), s.disk_stamp.files.begin(),
                                          [](const FileStamp& a, const FileStamp& b) { return a.same_bytes(b); });
    if (!hide_in_dir(s.app_path, games_csv, today, was_today, hidden, &kept, error)) return false;
    // When the files already differed from the stamp, the old stamp stays, so a later save can
    // still notice the other program's change.
    if (stamp_current) s.disk_stamp = season_stamp(s.app_path);
    // hide_in_dir worked on its own copy loaded from disk, so s still holds the scores. The result
    // can be ignored because the same list was read successfully just before.
    hide_in_season(s, games_csv, today, was_today, nullptr, nullptr, nullptr);
    if (hidden)
        *hidden << kept;  // typed by hand: "... kept (1997: 21)"
    return true;
}

}  // namespace o97
