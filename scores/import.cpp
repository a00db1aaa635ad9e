#include "scores/import.h"

#include "data/data_files.h"
#include "data/file_commit.h"
#include "data/line_score.h"
#include "data/reporters.h"
#include "data/season_csv.h"
#include "data/tagged_value.h"
#include "scores/entry.h"
#include "scores/scores.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

namespace o97 {

namespace {

// One game to type: the line as typed and the row it goes into, and the two scores.
struct GameEntry {
    int line_no = 0;
    int week = 0;
    int home = 0, visitor = 0;
    QString line_text;      // empty: no line typed
    bool line_for_home = true;
    QString home_score, visitor_score;  // empty: not typed
};

bool refuse(QString* error, int line_no, const QString& why) {
    if (error) *error = QStringLiteral("line %1: %2").arg(line_no).arg(why);
    return false;
}

std::optional<std::vector<GameEntry>> read_games(const Season& s, const QString& csv_text, std::optional<int> week,
                                                 QString* error) {
    std::vector<GamesCsvRecord> records;
    if (!read_games_csv(csv_text, &records, error)) return std::nullopt;
    std::vector<GameEntry> games;
    // The line each game (by its home team and week) was given on.
    std::map<std::pair<int, int>, int> given;
    for (const GamesCsvRecord& r : records) {
        if (week && r.week != *week) continue;
        const QStringList& f = r.fields;
        GameEntry g;
        g.line_no = r.line_no;
        g.week = r.week;
        const auto home = find_team(s, f[3]);
        const auto visitor = find_team(s, f[4]);
        if (!home || !visitor || s.where(*home, g.week) != QLatin1String("h") ||
            s.matchups(*home, g.week) != s.teams[*visitor]) {
            refuse(error, g.line_no,
                   QStringLiteral("the schedule has no game %1 at %2 in week %3").arg(f[4], f[3]).arg(g.week));
            return std::nullopt;
        }
        g.home = *home;
        g.visitor = *visitor;
        if (const auto twice = given.find({g.home, g.week}); twice != given.end()) {
            refuse(error, g.line_no,
                   QStringLiteral("the game %1 at %2 in week %3 is given twice (lines %4 and %5)")
                       .arg(f[4], f[3])
                       .arg(g.week)
                       .arg(twice->second)
                       .arg(g.line_no));
            return std::nullopt;
        }
        given[{g.home, g.week}] = g.line_no;
        // The schedule's date of the game: its week's Tuesday and the game's day.
        const QDate on = game_date(g.week, s.days(g.home, g.week));
        if (r.date != on) {
            refuse(error, g.line_no,
                   QStringLiteral("date %1 is not the date of %2 at %3 in week %4 (%5)")
                       .arg(f[1], f[4], f[3])
                       .arg(g.week)
                       .arg(on.isValid() ? on.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("no date")));
            return std::nullopt;
        }
        QString why;
        std::optional<int> home_score, visitor_score;
        const auto line = read_line_field(f[7], &why);
        if (!read_score_field(f[5], "home", &home_score, &why) ||
            !read_score_field(f[6], "visitor", &visitor_score, &why) || !line) {
            refuse(error, g.line_no, why);
            return std::nullopt;
        }
        switch (line->kind) {
        case LineField::Kind::None: break;
        case LineField::Kind::Off: g.line_text = QStringLiteral("off"); break;
        case LineField::Kind::Even: g.line_text = QStringLiteral("even"); break;
        case LineField::Kind::Points:
            g.line_text = line->typed;
            g.line_for_home = line->home_favoured;
            break;
        }
        if (home_score) g.home_score = QString::number(*home_score);
        if (visitor_score) g.visitor_score = QString::number(*visitor_score);
        games.push_back(g);
    }
    return games;
}

}  // namespace

std::optional<int> update_season_from_csv(Season& s, const QString& csv_text, std::optional<int> week,
                                          QString* error) {
    const auto games = read_games(s, csv_text, week, error);
    if (!games) return std::nullopt;

    // Typed on the screen of a copy, so that a game the screen refuses leaves s as it was.
    // The tool types as the pool master: the copy has no password, so no lock holds.
    Season work = s;
    work.password = TaggedValue::text(kNoPassword);
    HeadlessPlatform hp;
    Platform p = hp.platform();
    ScoresEntry entry(work, p);
    for (const GameEntry& g : *games) {
        work.cur_week = g.week - 1;
        work.week_text = selector_text(work.cur_week);
        entry.load(scores_show(work, p));
        hp.messages.shown.clear();
        int vrow = -1;
        for (int r = 0; r + 1 < entry.box_count(); r += 2)
            if (entry.name(r) == work.teams[g.visitor] && entry.name(r + 1) == work.teams[g.home]) vrow = r;
        if (vrow < 0) {
            refuse(error, g.line_no, QStringLiteral("the scores screen does not show this game"));
            return std::nullopt;
        }
        auto type_into = [&](BoxKind k, int row, const QString& text) {
            if (text.isEmpty()) return;
            // The box's text selected, then the new text and Enter.
            entry.set_focus(k, row, 0, entry.text(k, row).size());
            entry.type(text + QLatin1Char('\r'));
        };
        type_into(BoxKind::Line, g.line_for_home ? vrow + 1 : vrow, g.line_text);
        type_into(BoxKind::Score, vrow, g.visitor_score);
        type_into(BoxKind::Score, vrow + 1, g.home_score);
        if (!hp.messages.shown.empty()) {
            refuse(error, g.line_no, QStringLiteral("the scores screen refused it: ") + hp.messages.shown.front().text);
            return std::nullopt;
        }
    }
    // Only the grids the screen writes come back; the week selection stays.
    for (int t = 1; t <= kTeams; ++t)
        for (int w = 1; w <= kGameWeeks; ++w) {
            s.scores(t, w) = work.scores(t, w);
            s.odds(t, w) = work.odds(t, w);
            s.diffs(t, w) = work.diffs(t, w);
        }
    return static_cast<int>(games->size());
}

int update_season_dir(const QString& csv_path, const QString& dir, std::optional<int> week, QString* error,
                      QStringList* warnings) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return 1;
    };
    QString csv_text;
    if (!read_csv_file(csv_path, &csv_text, error)) return 1;

    const QString path = QDir(dir).absolutePath();
    if (!QFileInfo(path).isDir()) return fail(QStringLiteral("'%1' is not a directory").arg(dir));
    // An import killed among its renames is finished first: the season as it stands is read.
    finish_replace(path);
    if (!holds_season(path))
        return fail(QStringLiteral("%1 holds no season (none of its eleven data files); give a season's directory")
                        .arg(path));
    Season s;
    s.app_path = path;
    GaugeSeam gauge;
    std::vector<DamagedFile> damaged;
    try {
        // Missing files are not created: a refused import leaves the directory as it was.
        load_data_files(s, gauge, /*create_missing=*/false, &damaged);
    } catch (const DataError& e) {
        return fail(QStringLiteral("%1: data error %2 while reading the season").arg(path).arg(e.code));
    }
    const std::vector<DataFile> kGridFiles = {DataFile::Scores, DataFile::Odds, DataFile::Diffs};
    if (warnings) *warnings = damaged_file_lines(damaged);
    for (const DamagedFile& d : damaged)
        if (std::find(kGridFiles.begin(), kGridFiles.end(), d.file) != kGridFiles.end())
            return fail(d.path + QStringLiteral(" is damaged; the import does not write over it (") + d.what +
                        QStringLiteral(")"));
    QString why;
    if (!update_season_from_csv(s, csv_text, week, &why)) return fail(csv_path + QStringLiteral(": ") + why);

    // The three grid files, as Save writes them, in place of the old ones all at once.
    return replace_data_files(
        path, kGridFiles,
        [&s](std::map<DataFile, RecordFile>& files, DataFile* failed) { return write_grid_teams(s, files, failed); },
        error);
}

int write_grid_teams(const Season& s, std::map<DataFile, RecordFile>& files, DataFile* failed) {
    for (int t = 1; t <= kTeams; ++t)
        if (const int e = write_grid_team(s, t, files[DataFile::Scores], files[DataFile::Odds], files[DataFile::Diffs],
                                          failed))
            return e;
    return 0;
}

}  // namespace o97
