// oddsmith97-season CSV DIR: the eleven data files of a season from its games list.
// oddsmith97-season --texture FILE: the background picture texture.rle.

#include "data/bmp_rle8.h"
#include "data/data_files.h"
#include "data/season_csv.h"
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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    CommandLine cl(QStringLiteral("oddsmith97-season"),
                   QStringLiteral("Writes the eleven data files of the season in CSV into DIR (which must hold none of\n"
                                  "them yet), or the background picture texture.rle into FILE."));
    const QCommandLineOption texture(QStringLiteral("texture"), QStringLiteral("Writes the background picture into FILE."),
                                     QStringLiteral("FILE"));
    cl.parser().addOption(texture);
    cl.parser().addPositionalArgument(QStringLiteral("CSV"), QStringLiteral("The season's games list."));
    cl.parser().addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("The directory the data files go into."));
    if (const auto end = cl.parse(app.arguments())) return end->print();
    const QStringList args = cl.positional();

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

    const QString csv = args[0];
    Season s;
    QString error;
    if (!fill_season_from_csv(s, csv, &error)) return fail(error);
    const QString dir = make_directory_argument(args[1], &error);
    if (dir.isEmpty()) return fail(error);
    // Writing over a season would keep the tails of longer old files and lose its pool.
    for (DataFile f : kAllDataFiles)
        if (QFileInfo::exists(data_file_path(dir, f)))
            return fail(data_file_path(dir, f) + " already exists; give an empty directory");
    if (write_all_data_files(s, dir, &error) != 0) return fail(error);
    return 0;
}
