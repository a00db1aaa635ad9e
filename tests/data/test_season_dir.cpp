#include "data/data_files.h"
#include "data/season_dir.h"
#include "data_fixture.h"
#include "season/bundled.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

using namespace o97;
using namespace o97test;

TEST(SeasonDir, EmptyDirectoryGetsTheBundledSeason) {
    init_bundled_resources();
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/a";
    QString err;
    EXPECT_EQ(prepare_season_dir(dir, &err), dir) << err.toStdString();
    for (DataFile f : kAllDataFiles) {
        EXPECT_EQ(file_bytes(dir, f), file_bytes(QStringLiteral(":/season/") + data_file_name(f))) << data_file_name(f);
        EXPECT_TRUE(QFileInfo(data_file_path(dir, f)).isWritable());
    }
    EXPECT_EQ(file_bytes(dir + "/texture.rle"), file_bytes(":/season/texture.rle"));
}

// A directory that already holds a data file is a season: nothing is copied into it.
TEST(SeasonDir, ExistingSeasonIsLeftAlone) {
    init_bundled_resources();
    QTemporaryDir tmp;
    write_bytes(data_file_path(tmp.path(), DataFile::Pool), "x");
    QString err;
    EXPECT_EQ(prepare_season_dir(tmp.path(), &err), QDir(tmp.path()).absolutePath());
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"pool.dat"});
    EXPECT_EQ(file_bytes(data_file_path(tmp.path(), DataFile::Pool)), "x");
}

TEST(SeasonDir, DefaultIsThePerUserDataDirectory) {
    init_bundled_resources();
    QTemporaryDir tmp;
    qputenv("XDG_DATA_HOME", tmp.path().toUtf8());
    const QString want = tmp.path() + "/Oddsmith97";
    EXPECT_EQ(default_season_dir(), want);
    QString err;
    EXPECT_EQ(prepare_season_dir(QString(), &err), want);
    EXPECT_TRUE(QFile::exists(want + "/teams.dat"));
    qunsetenv("XDG_DATA_HOME");
}

// Without HOME and XDG_DATA_HOME the season is kept in the account's own home directory,
// never under the root's /.local/share.
TEST(SeasonDir, WithoutHomeTheAccountsHomeDirectory) {
    const QByteArray home = qgetenv("HOME"), data = qgetenv("XDG_DATA_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    const QString dir = default_season_dir();
    if (!home.isEmpty()) qputenv("HOME", home);
    if (!data.isEmpty()) qputenv("XDG_DATA_HOME", data);
    const struct passwd* pw = ::getpwuid(::getuid());
    ASSERT_TRUE(pw);
    if (QByteArray(pw->pw_dir) == "/") EXPECT_EQ(dir, QString());
    else EXPECT_EQ(dir, QString::fromLocal8Bit(pw->pw_dir) + "/.local/share/Oddsmith97");
    EXPECT_FALSE(dir.startsWith("/.local"));
}

TEST(SeasonDir, AFileInTheWayIsAnError) {
    QTemporaryDir tmp;
    write_bytes(tmp.path() + "/plain", "x");
    QString err;
    EXPECT_TRUE(prepare_season_dir(tmp.path() + "/plain", &err).isEmpty());
    EXPECT_TRUE(err.contains("not a directory"));
    EXPECT_TRUE(prepare_season_dir(tmp.path() + "/plain/sub", &err).isEmpty());
}

// A named directory is made only inside an existing one; a missing parent is an error
// that leaves nothing behind.
TEST(SeasonDir, NamedDirectoryNeedsAnExistingParent) {
    init_bundled_resources();
    QTemporaryDir tmp;
    QString err;
    EXPECT_TRUE(prepare_season_dir(tmp.path() + "/a/b", &err).isEmpty());
    EXPECT_EQ(err, QString("cannot create the directory %1/a/b: %1/a does not exist").arg(tmp.path()));
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/a"));
}
