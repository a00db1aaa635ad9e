// oddsmith97-season CSV DIR: the eleven data files of a season from its games list.
// oddsmith97-season --texture FILE: the background picture texture.rle.
// oddsmith97-season --update CSV DIR [--week N]: a week's lines and scores into a season.

#include "data/bmp_rle8.h"
#include "data/data_files.h"
#include "data/season_csv.h"
#include "scores/import.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

using namespace o97;

namespace {

int usage() {
    std::fputs("usage: oddsmith97-season CSV DIR\n"
               "       oddsmith97-season --texture FILE\n"
               "       oddsmith97-season --update CSV DIR [--week N]\n"
               "Writes the eleven data files of the season in CSV into DIR (which must hold none of\n"
               "them yet), or the background picture texture.rle into FILE. --update types the lines\n"
               "and scores of CSV (of game week N only) into the season in DIR as the scores screen\n"
               "takes them and writes scores.dat, odds.dat and diffs.dat.\n",
               stderr);
    return 2;
}

int fail(const QString& why) {
    std::fprintf(stderr, "oddsmith97-season: %s\n", qPrintable(why));
    return 1;
}

// --update CSV DIR [--week N]
int run_update(const QStringList& args) {
    if (args.size() != 3 && args.size() != 5) return usage();
    std::optional<int> week;
    if (args.size() == 5) {
        bool ok = false;
        const int n = args[4].toInt(&ok);
        if (args[3] != QLatin1String("--week") || !ok || n < 1 || n > kGameWeeks) return usage();
        week = n;
    }
    QString error;
    if (update_season_dir(args[1], args[2], week, &error) != 0) return fail(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && args[0] == QLatin1String("--update")) return run_update(args);
    if (args.size() != 2) return usage();

    if (args[0] == QLatin1String("--texture")) {
        QFile f(args[1]);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(args[1] + ": " + f.errorString());
        const QByteArray bmp = background_texture_bmp();
        if (f.write(bmp) != bmp.size() || !f.flush()) return fail(args[1] + ": " + f.errorString());
        return 0;
    }

    const QString csv = args[0];
    const QString dir = QDir(args[1]).absolutePath();
    Season s;
    QString error;
    if (!fill_season_from_csv(s, csv, &error)) return fail(error);
    if (!QDir().mkpath(dir)) return fail("cannot create the directory " + dir);
    // Writing over a season would keep the tails of longer old files and lose its pool.
    for (DataFile f : kAllDataFiles)
        if (QFileInfo::exists(data_file_path(dir, f)))
            return fail(data_file_path(dir, f) + " already exists; give an empty directory");
    if (write_all_data_files(s, dir, &error) != 0) return fail(error);
    return 0;
}
