#include "scores/import.h"

#include "data/data_files.h"
#include "data/reporters.h"
#include "data/season_csv.h"
#include "data/tagged_value.h"
#include "scores/entry.h"
#include "scores/scores.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStringList>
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

bool parse_score(const QString& f, int line_no, const char* side, QString* error) {
    if (f.isEmpty()) return true;
    bool ok = false;
    const int v = f.toInt(&ok);
    if (!ok || v < 0 || v > 75)
        return refuse(error, line_no, QStringLiteral("%1 score \"%2\" is not a score from 0 to 75").arg(side, f));
    return true;
}

// The line field as the pool master types it.
bool parse_line(const QString& f, GameEntry& g, QString* error) {
    if (f.isEmpty()) return true;
    const QString lower = f.toLower();
    if (lower == QLatin1String("off") || lower == QLatin1String("even")) {
        g.line_text = lower;
        return true;
    }
    const auto v = parse_number_text(f);
    if (!v)
        return refuse(error, g.line_no, QStringLiteral("line \"%1\" is not a number, even or off").arg(f));
    if (*v == 0) {
        g.line_text = QStringLiteral("even");
        return true;
    }
    QString typed = f;
    if (typed.startsWith(QLatin1Char('-')) || typed.startsWith(QLatin1Char('+'))) typed.remove(0, 1);
    const double n = std::abs(*v);
    if (!(n > 0 && n < 35))
        return refuse(error, g.line_no,
                      QStringLiteral("line \"%1\" is outside the screen's range (more than 0 and less than 35 "
                                     "points, even or off)")
                          .arg(f));
    if (typed.size() > kLineBoxMaxLength)
        return refuse(error, g.line_no,
                      QStringLiteral("line \"%1\" is longer than %2 characters").arg(f).arg(kLineBoxMaxLength));
    g.line_text = typed;
    g.line_for_home = *v > 0;
    return true;
}

std::optional<std::vector<GameEntry>> read_games(const Season& s, const QString& csv_text, std::optional<int> week,
                                                 QString* error) {
    std::vector<GamesCsvRecord> records;
    if (!read_games_csv(csv_text, &records, error)) return std::nullopt;
    std::vector<GameEntry> games;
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
        if (!parse_score(f[5], g.line_no, "home", error) || !parse_score(f[6], g.line_no, "visitor", error) ||
            !parse_line(f[7], g, error))
            return std::nullopt;
        g.home_score = f[5];
        g.visitor_score = f[6];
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

int update_season_dir(const QString& csv_path, const QString& dir, std::optional<int> week, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return 1;
    };
    QFile f(csv_path);
    if (!f.open(QIODevice::ReadOnly)) return fail(csv_path + QStringLiteral(": ") + f.errorString());
    const QString csv_text = QString::fromUtf8(f.readAll());

    const QString path = QDir(dir).absolutePath();
    if (!QFileInfo(path).isDir()) return fail(QStringLiteral("'%1' is not a directory").arg(dir));
    Season s;
    s.app_path = path;
    GaugeSeam gauge;
    try {
        // Missing files are not created: a refused import leaves the directory as it was.
        load_data_files(s, gauge, /*create_missing=*/false);
    } catch (const DataError& e) {
        return fail(QStringLiteral("%1: data error %2 while reading the season").arg(path).arg(e.code));
    }
    QString why;
    if (!update_season_from_csv(s, csv_text, week, &why)) return fail(csv_path + QStringLiteral(": ") + why);

    // The three grid files, as Save writes them.
    const DataFile kGridFiles[] = {DataFile::Scores, DataFile::Odds, DataFile::Diffs};
    std::map<DataFile, RecordFile> files;
    auto file_failed = [&](DataFile which, int code) {
        const QString msg = file_error_message(code);
        return fail(QStringLiteral("%1: %2 (file error %3)")
                        .arg(data_file_path(path, which), msg.isEmpty() ? QStringLiteral("cannot be written") : msg)
                        .arg(code));
    };
    for (DataFile d : kGridFiles)
        if (const int e = files[d].open(data_file_path(path, d), record_length(d), RecordFile::Mode::ReadWrite))
            return file_failed(d, e);
    for (int t = 1; t <= kTeams; ++t)
        if (const int e = write_grid_team(s, t, files[DataFile::Scores], files[DataFile::Odds], files[DataFile::Diffs])) {
            // Which file failed is not told by the writer: name the three.
            for (DataFile d : kGridFiles) files[d].close();
            if (error)
                *error = QStringLiteral("%1: writing scores.dat, odds.dat and diffs.dat failed: %2 (file error %3)")
                             .arg(path, file_error_message(e).isEmpty() ? QStringLiteral("cannot be written")
                                                                         : file_error_message(e))
                             .arg(e);
            return 1;
        }
    for (DataFile d : kGridFiles)
        if (const int e = files[d].close()) return file_failed(d, e);
    return 0;
}

}  // namespace o97
