// One season, one writer: the window holds its season, the season tool's writing commands
// and a second window refuse it naming the holder, the report tool reads it all the same,
// and a lock left by a killed window is taken over.

#include "common/support.h"
#include "common/tools.h"
#include "data/data_files.h"
#include "data/season_lock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <map>
#include <sys/stat.h>

using namespace o97;
using namespace o97::testing_support;

namespace {

QString window_program() { return build_dir() + "/mainwin/app/oddsmith97"; }
QString season_tool() { return build_dir() + "/tools/season/oddsmith97-season"; }

// The window program on dir, on the offscreen platform, until it holds the season.
void start_window(QProcess& w, const QString& dir) {
    w.setProcessChannelMode(QProcess::SeparateChannels);
    w.start(window_program(), {"-platform", "offscreen", "--today", "1997-10-28", dir});
    ASSERT_TRUE(w.waitForStarted(10000));
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(season_lock_path(dir)) && t.elapsed() < 30000 && w.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(season_lock_path(dir))) << w.readAllStandardError().toStdString();
}

}  // namespace

TEST(OneWriter, AWindowHoldsItsSeason) {
    QTemporaryDir tmp;
    const QString dir = tmp.filePath("season");
    ASSERT_TRUE(QDir().mkdir(dir));
    ASSERT_NO_FATAL_FAILURE(copy_bundled_files(dir));
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(start_window(first, dir));
    const auto held = files_of(dir);
    const QString holder =
        QStringLiteral("%1 is open in oddsmith97 (process %2 on ").arg(QDir(dir).absolutePath()).arg(first.processId());

    // The season tool's writing commands refuse it, naming the holder, and write nothing.
    for (const QStringList& args : {QStringList{"--update", games_1997_csv(), dir, "--week", "5"},
                                    QStringList{"--replay", "5", dir}, QStringList{"--replay", "off", dir}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolRun r = run_program(season_tool(), args);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_TRUE(r.err.startsWith("oddsmith97-season: " + holder)) << r.err.toStdString();
        EXPECT_EQ(files_of(dir), held);
    }
    // The report tool only reads, and takes no lock.
    const ToolRun report = run_program(report_tool(), {dir, "6:scores"});
    EXPECT_EQ(report.exit_code, 0) << report.err.toStdString();
    EXPECT_EQ(files_of(dir), held);

    // A second window says who holds the season and does not open it.
    QProcess second;
    second.start(window_program(), {"-platform", "offscreen", "--today", "1997-10-28", dir});
    ASSERT_TRUE(second.waitForStarted(10000));
    QByteArray err;
    QElapsedTimer t;
    t.start();
    while (!err.contains('\n') && t.elapsed() < 30000 && second.state() == QProcess::Running) {
        second.waitForReadyRead(100);
        err += second.readAllStandardError();
    }
    err += second.readAllStandardError();
    EXPECT_TRUE(QString::fromLocal8Bit(err).startsWith("oddsmith97: " + holder)) << err.toStdString();
    // It waits on its message box ("Season in Use"), holding nothing.
    second.kill();
    second.waitForFinished(10000);
    EXPECT_EQ(files_of(dir), held);
    EXPECT_EQ(first.state(), QProcess::Running);

    // A window killed leaves its lock behind; the next writer finds its process gone and takes it.
    first.kill();
    first.waitForFinished(10000);
    ASSERT_TRUE(QFileInfo::exists(season_lock_path(dir)));
    const ToolRun update = run_program(season_tool(), {"--update", games_1997_csv(), dir, "--week", "5"});
    EXPECT_EQ(update.exit_code, 0) << update.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(season_lock_path(dir)));
}

// The lock itself: held until destroyed, refused to a second holder in another process,
// and something that is no lock file in its place is refused without reading it.
TEST(OneWriter, SeasonLock) {
    QTemporaryDir tmp;
    {
        SeasonLock lock;
        QString why;
        ASSERT_EQ(lock.acquire(tmp.path(), &why), SeasonLock::Result::Held);
        EXPECT_TRUE(lock.held());
        EXPECT_TRUE(QFileInfo::exists(season_lock_path(tmp.path())));
        // Another process (the season tool) finds it held by this test.
        ASSERT_NO_FATAL_FAILURE(copy_bundled_files(tmp.path()));
        const ToolRun r = run_program(season_tool(), {"--replay", "off", tmp.path()});
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("(process %1 on ").arg(QCoreApplication::applicationPid())))
            << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(season_lock_path(tmp.path())));
    ASSERT_EQ(::mkfifo(qPrintable(season_lock_path(tmp.path())), 0600), 0);
    SeasonLock lock;
    QString why;
    EXPECT_EQ(lock.acquire(tmp.path(), &why), SeasonLock::Result::InUse);
    EXPECT_TRUE(why.contains("is not a lock file the program made")) << why.toStdString();
}
