// oddsmith97-makepool: a season directory with a made-up office pool, for demonstrations,
// tests and benchmarks.
//
//   oddsmith97-makepool [--seed N] [--players N] [--weeks LIST] [--paid-rate R]
//                       [--entry-rate R] SRC DIR
//
// Copies the season directory SRC into DIR (which must hold none of the eleven data files
// yet), then gives it N players (0 to 128, default 20) with picks, Monday-night tiebreakers
// and paid flags for the weeks of LIST ("1,3-5,17" or "all", the default), drawn from the
// seed (default 1997), and writes the pool through the program's own Save.

#include "data/data_files.h"
#include "data/season.h"
#include "platform/command_line.h"
#include "platform/seams.h"
#include "tools/makepool/pool_gen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace o97;

namespace {

int fail(const QString& why) {
    std::fprintf(stderr, "oddsmith97-makepool: %s\n", qPrintable(why));
    return 1;
}

bool rate_arg(const QString& text, double* out) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || v < 0 || v > 1) return false;
    *out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    CommandLine cl(QStringLiteral("oddsmith97-makepool"),
                   QStringLiteral("Copies the season directory SRC into DIR (which must hold none of the data files yet)\n"
                                  "and writes a made-up pool: players with picks, Monday-night tiebreakers and paid\n"
                                  "flags, drawn from the seed, scored as the Weekly Summaries screen scores a week."));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("The seed (default 1997)."), QStringLiteral("N"));
    const QCommandLineOption players(QStringLiteral("players"), QStringLiteral("Players, 0 to 128 (default 20)."), QStringLiteral("N"));
    const QCommandLineOption weeks(QStringLiteral("weeks"), QStringLiteral("The weeks with entries: \"1,3-5,17\" or \"all\" (the default)."),
                                   QStringLiteral("LIST"), QStringLiteral("all"));
    const QCommandLineOption paid(QStringLiteral("paid-rate"), QStringLiteral("Share of entries paid, 0 to 1 (default 0.75)."), QStringLiteral("R"));
    const QCommandLineOption entry(QStringLiteral("entry-rate"), QStringLiteral("Share of players entering a week, 0 to 1 (default 1)."), QStringLiteral("R"));
    cl.parser().addOptions({seed, players, weeks, paid, entry});
    cl.parser().addPositionalArgument(QStringLiteral("SRC"), QStringLiteral("A season directory."));
    cl.parser().addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("The new pool's directory."));
    if (const auto end = cl.parse(app.arguments())) return end->print();
    const QCommandLineParser& a = cl.parser();
    poolgen::Options o;
    bool ok = true;
    if (a.isSet(seed)) {
        o.seed = a.value(seed).toUInt(&ok);
        if (!ok) return cl.error("--seed needs a whole number, not '" + a.value(seed) + "'").print();
    }
    if (a.isSet(players)) {
        o.players = a.value(players).toInt(&ok);
        if (!ok || o.players < 0 || o.players > kPlayerSlots)
            return cl.error("--players needs 0 to 128, not '" + a.value(players) + "'").print();
    }
    o.weeks = poolgen::parse_weeks(a.value(weeks), &ok);
    // A bad option value is a wrong argument, as a wrong option is (exit status 2).
    if (!ok)
        return cl.error("--weeks needs a list of weeks 1 to 17 such as 1,3-5 or all, not '" + a.value(weeks) + "'").print();
    if (a.isSet(paid) && !rate_arg(a.value(paid), &o.paid_rate))
        return cl.error("--paid-rate needs 0 to 1, not '" + a.value(paid) + "'").print();
    if (a.isSet(entry) && !rate_arg(a.value(entry), &o.entry_rate))
        return cl.error("--entry-rate needs 0 to 1, not '" + a.value(entry) + "'").print();
    const QStringList rest = cl.positional();
    if (rest.size() != 2) return cl.error(QStringLiteral("give SRC and DIR (see --help)")).print();
    const QString src = QDir(rest[0]).absolutePath();
    if (!QFileInfo(src).isDir()) return fail("'" + rest[0] + "' is not a directory");
    if (QFileInfo(src) == QFileInfo(QDir(rest[1]).absolutePath())) return fail("SRC and DIR must be different directories");
    QString error;
    const QString dir = make_directory_argument(rest[1], &error);
    if (dir.isEmpty()) return fail(error);
    // Never write over a season: its pool would be lost.
    if (const QString taken = existing_data_file(dir); !taken.isEmpty())
        return fail(taken + " already exists; give an empty directory");
    int copied = 0;
    for (DataFile f : kAllDataFiles) {
        const QString from = data_file_path(src, f);
        if (!QFileInfo::exists(from)) continue;
        if (!QFile::copy(from, data_file_path(dir, f))) return fail("cannot copy " + from + " into " + dir);
        // A copy keeps the source's permissions; the pool's files must be writable.
        QFile::setPermissions(data_file_path(dir, f), QFile::permissions(from) | QFile::ReadOwner | QFile::WriteOwner);
        ++copied;
    }
    if (copied == 0) return fail("'" + rest[0] + "' holds no season data files");
    const QString texture = QDir(src).filePath(QStringLiteral("texture.rle"));
    if (QFileInfo::exists(texture)) QFile::copy(texture, QDir(dir).filePath(QStringLiteral("texture.rle")));

    HeadlessPlatform hp;
    Platform p = hp.platform();
    Season s;
    s.app_path = dir;
    set_grid_defaults(s);
    load_data_files(s, hp.gauge, /*create_missing=*/false);
    if (!poolgen::make_pool(s, o, &error)) return fail(error);
    if (!save_data_files(s, p)) {
        const QString shown = hp.messages.shown.empty() ? QString() : hp.messages.shown.back().text;
        return fail("the pool could not be saved in " + dir + (shown.isEmpty() ? QString() : ": " + shown));
    }
    return 0;
}
