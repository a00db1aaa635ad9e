// oddsmith97-season CSV DIR: the eleven data files of a season from its games list.
// oddsmith97-season --texture FILE: the background picture texture.rle.
// oddsmith97-season --update CSV DIR [--week N]: a week's lines and scores into a season.
// oddsmith97-season --replay WEEK|off DIR: starts or ends the replay of the season in DIR.
// oddsmith97-season --replay-new DIR: a new season to replay, from the bundled 1997 season.

#include "data/bmp_rle8.h"
#include "data/data_files.h"
#include "data/file_commit.h"
#include "data/replay.h"
#include "data/season_csv.h"
#include "data/season_lock.h"
#include "scores/reveal.h"
#include "season/games.h"
#include "scores/import.h"
#include "platform/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

using namespace o97;

namespace {

// Gives back the exit status 1 so that a caller can print the reason and leave with a single
// return. It serves failures of the work itself; wrong arguments go through cl.error instead.
int fail(const QString& why) {
    std::fprintf(stderr, "oddsmith97-season: %s\n", qPrintable(why));
    return 1;
}

// --update CSV DIR [--week N]
int run_update(const CommandLine& cl, const QStringList& args, const QString& week_arg) {
    if (args.size() != 2) return cl.error(QStringLiteral("--update takes CSV and DIR (see --help)")).print();
    for (const QString& a : args)
        if (const auto refused = cl.refuse_option_like(a)) return refused->print();
    std::optional<int> week;
    if (!week_arg.isNull()) {
        bool ok = false;
        const int n = week_arg.toInt(&ok);
        if (!ok || n < 1 || n > kGameWeeks)
            return cl.error(QStringLiteral("--week takes a game week from 1 to %1").arg(kGameWeeks)).print();
        week = n;
    }
    QString error;
    // The window or another run holding the season would lose the import at its next Save.
    SeasonLock lock;
    if (QFileInfo(args[1]).isDir() && lock.acquire(args[1], &error) == SeasonLock::Result::InUse) return fail(error);
    QStringList warnings;
    const int r = update_season_dir(args[0], args[1], week, &error, &warnings);
    for (const QString& w : warnings) std::fprintf(stderr, "oddsmith97-season: warning: %s\n", qPrintable(w));
    if (r != 0) return fail(error);
    return 0;
}

// Kept scores are told on standard error.
void tell_kept(const QStringList& kept) {
    if (!kept.isEmpty()) std::fprintf(stderr, "oddsmith97-season: %s\n", qPrintable(reveal_kept_text(kept)));
}

// --replay WEEK|off DIR: the replay file, then the scores it makes due typed into the
// season's files, or, moved back, the scores it had revealed that are ahead again taken out;
// when they cannot be, the replay file is put back as it was.
int run_replay(const CommandLine& cl, const QStringList& args, const QString& week_arg) {
    if (args.size() != 1) return cl.error(QStringLiteral("--replay takes WEEK (or off) and DIR (see --help)")).print();
    if (const auto refused = cl.refuse_option_like(args[0])) return refused->print();
    QString error;
    const auto week = parse_replay_week(week_arg, &error);
    if (!week) return cl.error(QStringLiteral("--replay: ") + error).print();
    const QString dir = QDir(args[0]).absolutePath();
    if (!QFileInfo(data_file_path(dir, DataFile::Teams)).isFile())
        return fail(QStringLiteral("'%1' holds no season (no teams.dat)").arg(dir));
    SeasonLock lock;
    if (lock.acquire(dir, &error) == SeasonLock::Result::InUse) return fail(error);
    if (*week == 0) {
        if (!remove_replay_file(dir, &error)) return fail(error);
        std::printf("Replay: off\n");
        return 0;
    }
    SystemClock clock;
    const QDate real_today = clock.today();
    const ReplayFile old = read_checked_replay_file(dir, real_today);
    if (!old.error.isEmpty()) return fail(old.error + QStringLiteral(" (remove it, or end it with --replay off)"));
    const Replay r = start_replay(*week, real_today);
    if (!write_replay_file(dir, r, &error)) return fail(error);
    auto put_back = [&] {
        if (old.replay) write_replay_file(dir, *old.replay, nullptr);
        else remove_replay_file(dir, nullptr);
        return fail(error);
    };
    const QDate today = replay_today(r, real_today);
    QStringList kept, hidden;
    if (old.replay && today < replay_today(*old.replay, real_today)) {
        if (!hide_in_dir(dir, bundled_games_csv(), today, replay_today(*old.replay, real_today), &hidden, &kept, &error))
            return put_back();
        if (!kept.isEmpty())
            std::fprintf(stderr, "oddsmith97-season: these scores were typed by hand and stay:\n%s\n",
                         qPrintable(kept.join(QLatin1Char('\n'))));
        kept.clear();
    }
    if (!reveal_in_dir(dir, bundled_games_csv(), today, &kept, &error)) return put_back();
    tell_kept(kept);
    for (const QString& h : hidden) std::printf("%s\n", qPrintable(h));
    std::printf("Replay: %s\n", qPrintable(replay_now_text(r, real_today)));
    return 0;
}

// --replay-new DIR: the bundled season's schedule and lines without its final scores, with
// the scores of the games already played typed in, and a replay that makes Week 02 (the
// first week the calendar opens on) current this week. The new season, its background
// picture and its replay file are written beside DIR and renamed into place at once: a run
// that fails or is killed leaves DIR as it was.
int run_replay_new(const CommandLine& cl, const QStringList& args) {
    if (args.size() != 1) return cl.error(QStringLiteral("--replay-new takes DIR (see --help)")).print();
    if (const auto refused = cl.refuse_option_like(args[0])) return refused->print();
    QString error;
    const QString dir = QDir(args[0]).absolutePath();
    if (const QString taken = existing_data_file(dir); !taken.isEmpty())
        return fail(taken + " already exists; give an empty directory");
    if (QFileInfo::exists(replay_file_path(dir))) return fail(replay_file_path(dir) + " already exists; give an empty directory");
    QStringList lines = bundled_games_csv().split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        QStringList f = lines[i].split(QLatin1Char(','));
        if (f.size() != 8) continue;
        f[5].clear();
        f[6].clear();
        lines[i] = f.join(QLatin1Char(','));
    }
    Season s;
    if (!fill_season_from_csv_text(s, lines.join(QLatin1Char('\n')), &error)) return fail(error);
    set_constants(s);
    SystemClock clock;
    const QDate real_today = clock.today();
    const Replay r = start_replay(kFirstReplayWeek, real_today);
    s.today = replay_today(r, real_today);
    QStringList kept;
    if (!reveal_in_season(s, bundled_games_csv(), &kept, &error)) return fail(error);
    const std::map<QString, QByteArray> beside = {
        {QFileInfo(replay_file_path(dir)).fileName(), replay_file_text(r).toUtf8()},
        {QStringLiteral("texture.rle"), background_texture_bmp()},
    };
    if (write_new_season_dir(s, dir, &error, beside) != 0) return fail(error);
    std::printf("Replay: %s\n", qPrintable(replay_now_text(r, real_today)));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    CommandLine cl(QStringLiteral("oddsmith97-season"),
                   QStringLiteral("Writes the eleven data files of the season in CSV as a new season DIR (a new or\n"
                                  "empty directory), or the background picture texture.rle into FILE; imports lines and\n"
                                  "scores (--update); starts, moves or ends the replay of the 1997 season as a live pool\n"
                                  "(--replay WEEK|off DIR, --replay-new DIR)."));
    const QCommandLineOption texture(QStringLiteral("texture"), QStringLiteral("Writes the background picture into FILE."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption update(QStringLiteral("update"),
                                    QStringLiteral("Types the lines and scores of CSV into the season in DIR as the scores "
                                                   "screen takes them and writes scores.dat, odds.dat and diffs.dat."));
    const QCommandLineOption week(QStringLiteral("week"), QStringLiteral("With --update: only the games of game week N."),
                                  QStringLiteral("N"));
    // WEEK is the value of the option, which leaves DIR as the only positional argument;
    // --replay-new takes no value and has its DIR positional as well.
    const QCommandLineOption replay(
        QStringLiteral("replay"),
        QStringLiteral("Replays the 1997 season in DIR as a live pool: makes Week WEEK (2 to 18) the current week "
                       "this real week (Tuesday to Monday), one week more every real week after, and types in the "
                       "1997 scores of the games already played. Writes replay.txt into DIR; --replay off DIR ends "
                       "the replay."),
        QStringLiteral("WEEK|off"));
    const QCommandLineOption replay_new(
        QStringLiteral("replay-new"),
        QStringLiteral("Writes a new season into DIR (which must hold none of the data files) with the 1997 "
                       "schedule and lines but no final scores, and starts its replay on Week 02 this real week; "
                       "the program then reveals the scores week by week."));
    cl.parser().addOption(texture);
    cl.parser().addOption(update);
    cl.parser().addOption(week);
    cl.parser().addOption(replay);
    cl.parser().addOption(replay_new);
    cl.parser().addPositionalArgument(QStringLiteral("CSV"), QStringLiteral("The season's games list."));
    cl.parser().addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("The directory the data files go into."));
    if (const auto end = cl.parse(app.arguments())) return end->print();
    const QStringList args = cl.positional();
    // Each isSet adds 0 or 1: --update with --texture makes 2 and is refused, while 0 is allowed
    // and means building a season from CSV.
    if (cl.parser().isSet(replay) + cl.parser().isSet(replay_new) + cl.parser().isSet(update) +
            cl.parser().isSet(texture) > 1)
        return cl.error(QStringLiteral("give one of --update, --replay, --replay-new and --texture (see --help)")).print();
    if (cl.parser().isSet(replay) || cl.parser().isSet(replay_new)) {
        if (cl.parser().isSet(week)) return cl.error(QStringLiteral("--week goes with --update (see --help)")).print();
        return cl.parser().isSet(replay) ? run_replay(cl, args, cl.parser().value(replay)) : run_replay_new(cl, args);
    }
    if (cl.parser().isSet(update)) return run_update(cl, args, cl.parser().isSet(week) ? cl.parser().value(week) : QString());
    // The replay and update branches have returned by now, so this covers both --texture and the
    // plain build.
    if (cl.parser().isSet(week)) return cl.error(QStringLiteral("--week goes with --update (see --help)")).print();

    if (cl.parser().isSet(texture)) {
        if (!args.isEmpty()) return cl.error(QStringLiteral("--texture takes no CSV or DIR (see --help)")).print();
        const QString file = cl.parser().value(texture);
        // The parser takes whatever follows --texture as its value, even another option, so FILE
        // is checked before the open below creates or empties it.
        if (const auto refused = cl.refuse_option_like(file)) return refused->print();
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(file + ": " + f.errorString());
        const QByteArray bmp = background_texture_bmp();
        if (f.write(bmp) != bmp.size() || !f.flush()) return fail(file + ": " + f.errorString());
        return 0;
    }
    if (args.size() != 2) return cl.error(QStringLiteral("give CSV and DIR, or --texture FILE (see --help)")).print();

    QString error;
    // Writing over a season would keep the tails of longer old files and lose its pool: the
    // season goes into a new or empty directory only, all or nothing.
    if (const auto refused = cl.refuse_option_like(args[1])) return refused->print();
    if (build_season_dir(args[0], args[1], &error) != 0) return fail(error);
    return 0;
}
