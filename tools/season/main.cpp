// oddsmith97-season CSV DIR: the eleven data files of a season from its games list.
// oddsmith97-season --texture FILE: the background picture texture.rle.
// oddsmith97-season --update CSV DIR [--week N]: a week's lines and scores into a season.

#include "data/bmp_rle8.h"
#include "data/data_files.h"
#include "data/file_commit.h"
#include "data/season_csv.h"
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
    QStringList warnings;
    const int r = update_season_dir(args[0], args[1], week, &error, &warnings);
    for (const QString& w : warnings) std::fprintf(stderr, "oddsmith97-season: warning: %s\n", qPrintable(w));
    if (r != 0) return fail(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    CommandLine cl(QStringLiteral("oddsmith97-season"),
                   QStringLiteral("Writes the eleven data files of the season in CSV as a new season DIR (a new or\n"
                                  "empty directory), or the background picture texture.rle into FILE."));
    const QCommandLineOption texture(QStringLiteral("texture"), QStringLiteral("Writes the background picture into FILE."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption update(QStringLiteral("update"),
                                    QStringLiteral("Types the lines and scores of CSV into the season in DIR as the scores "
                                                   "screen takes them and writes scores.dat, odds.dat and diffs.dat."));
    const QCommandLineOption week(QStringLiteral("week"), QStringLiteral("With --update: only the games of game week N."),
                                  QStringLiteral("N"));
    cl.parser().addOption(texture);
    cl.parser().addOption(update);
    cl.parser().addOption(week);
    cl.parser().addPositionalArgument(QStringLiteral("CSV"), QStringLiteral("The season's games list."));
    cl.parser().addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("The directory the data files go into."));
    if (const auto end = cl.parse(app.arguments())) return end->print();
    const QStringList args = cl.positional();
    if (cl.parser().isSet(update)) return run_update(cl, args, cl.parser().isSet(week) ? cl.parser().value(week) : QString());
    if (cl.parser().isSet(week)) return cl.error(QStringLiteral("--week goes with --update (see --help)")).print();

    if (cl.parser().isSet(texture)) {
        if (!args.isEmpty()) return cl.error(QStringLiteral("--texture takes no CSV or DIR (see --help)")).print();
        const QString file = cl.parser().value(texture);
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
