// The backup: the refusal of the program's own directory, the files and records it
// writes, failures on the way, and that a backup directory opens as a season.

#include "data/backup.h"
#include "data/data_files.h"
#include "data/password.h"
#include "data/record_file.h"
#include "data/replay.h"
#include "data_fixture.h"
#include "session/session.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>

using namespace o97;
using namespace o97test;

namespace {

struct FaultGuard {
    ~FaultGuard() { RecordFaults::plan().clear(); }
};

Season load_from(const QString& dir) {
    Season s = fresh_season(dir);
    GaugeSeam g;
    load_data_files(s, g);
    return s;
}

// The bundled season with 3 players and a password, in a directory of its own.
struct BackupFixture {
    QTemporaryDir app, dest;
    Season s;
    HeadlessPlatform hp;
    RecordingGauge gauge;
    Platform p = hp.platform();
    BackupFixture() {
        copy_bundled(app.path());
        s = load_from(app.path());
        add_players(s, 3);
        s.password = TaggedValue::text(QStringLiteral("clear"));  // as an older file holds it
        p.gauge = &gauge;
    }
    BackupResult run(const QString& dir) {
        hp.pointer.busy = false;
        const BackupResult r = run_backup(s, p, dir);
        EXPECT_FALSE(gauge.visible());
        EXPECT_FALSE(gauge.saving_flag);
        EXPECT_FALSE(hp.pointer.busy);
        return r;
    }
};

qint64 file_size(const QString& dir, DataFile f) { return QFileInfo(data_file_path(dir, f)).size(); }

}  // namespace

TEST(Backup, FilePathsDoNotDoubleTheSeparator) {
    EXPECT_EQ(backup_file_path("/media/usb/", "scores.dat"), "/media/usb/scores.dat");
    EXPECT_EQ(backup_file_path("/media/usb", "scores.dat"), "/media/usb/scores.dat");
    EXPECT_EQ(backup_file_path("/", "user.dat"), "/user.dat");
}

TEST(Backup, WritesTheSixFilesAndOpensAsASeason) {
    BackupFixture fx;
    // An older, longer backup there is overwritten record by record, never shortened.
    write_bytes(data_file_path(fx.dest.path(), DataFile::Picks), QByteArray(10 * 399 * 3, 'x'));

    EXPECT_EQ(fx.run(fx.dest.path()), BackupResult::Done);
    EXPECT_TRUE(fx.hp.messages.shown.empty());
    EXPECT_EQ(fx.gauge.shows, 1);
    EXPECT_EQ(fx.gauge.closes, 1);
    EXPECT_EQ(fx.gauge.last_text, "One moment . . . saving data files.");
    // A step per team, one for the player file, one per pool record, one per pick block.
    EXPECT_EQ(fx.gauge.changes, 30 + 1 + 108 + 4);

    const QString d = fx.dest.path();
    EXPECT_EQ(file_size(d, DataFile::Scores), 510 * 2);
    EXPECT_EQ(file_size(d, DataFile::Odds), 510 * 10);
    EXPECT_EQ(file_size(d, DataFile::Diffs), 510 * 10);
    EXPECT_EQ(file_size(d, DataFile::Pool), 108 * 50);
    // The password, 3 names and 125 "eof" slots; the picks of players 0..3.
    EXPECT_EQ(file_size(d, DataFile::User), 129 * 25);
    const QByteArray picks = file_bytes(d, DataFile::Picks);
    EXPECT_EQ(picks.size(), 10 * 399 * 3);
    EXPECT_EQ(picks.indexOf('x'), 4 * 399 * 3);
    EXPECT_EQ(record_bytes(d, DataFile::User, 129).mid(0, 7), QByteArray("\x08\x00\x03\x00" "eof", 7));
    // The clear-text password is written hashed, in memory too.
    EXPECT_TRUE(is_hashed_password(fx.s.password.to_text()));
    EXPECT_FALSE(file_bytes(d, DataFile::User).contains("clear"));

    // The directory opens as a season: the same tables, the same screens.
    Season back = load_from(d);
    EXPECT_TRUE(check_password(back, "clear"));
    expect_same_tables(back, fx.s);
    for (Season* x : {&fx.s, &back}) select_week(*x, 9);
    for (int screen : {1, 7})
        EXPECT_EQ(print_view(testing_support::run_screen_headless(back, screen), false),
                  print_view(testing_support::run_screen_headless(fx.s, screen), false))
            << "screen " << screen;
}

TEST(Backup, CopiesTheBackgroundPicture) {
    BackupFixture fx;
    const QString from = fx.app.filePath("texture.rle"), to = fx.dest.filePath("texture.rle");
    // Without a picture in the program's directory none is written.
    QFile::remove(from);
    EXPECT_EQ(fx.run(fx.dest.path()), BackupResult::Done);
    EXPECT_FALSE(QFileInfo::exists(to));
    // With one, the backup's copy is the same bytes, an older copy there replaced.
    const QByteArray picture = QByteArray("BM") + QByteArray(3000, '\x11');
    write_bytes(from, picture);
    write_bytes(to, QByteArray(5000, 'x'));
    EXPECT_EQ(fx.run(fx.dest.path()), BackupResult::Done);
    QFile f(to);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), picture);
    EXPECT_TRUE(fx.hp.messages.shown.empty());
}

// The replay goes with the season: its file is copied, and a backup's old one goes when
// the season has none.
TEST(Backup, CarriesTheReplayFile) {
    BackupFixture fx;
    const Replay r = start_replay(6, QDate(2026, 12, 17));
    ASSERT_TRUE(write_replay_file(fx.app.path(), r, nullptr));
    EXPECT_EQ(fx.run(fx.dest.path()), BackupResult::Done);
    EXPECT_EQ(file_bytes(replay_file_path(fx.dest.path())), file_bytes(replay_file_path(fx.app.path())));
    ASSERT_TRUE(remove_replay_file(fx.app.path(), nullptr));
    EXPECT_EQ(fx.run(fx.dest.path()), BackupResult::Done);
    EXPECT_FALSE(QFileInfo::exists(replay_file_path(fx.dest.path())));
    EXPECT_TRUE(fx.hp.messages.shown.empty());
}

TEST(Backup, ProgramDirectoryRefusedUnderAnySpelling) {
    BackupFixture fx;
    const QString app = fx.app.path();
    const QString link = fx.dest.path() + "/link";
    ASSERT_TRUE(QFile::link(app, link));
    const QString up = app + "/../" + QFileInfo(app).fileName();
    for (const QString& spelling : {app, app + "/", app + "/.", up, link}) {
        fx.hp.messages.shown.clear();
        const QByteArray before = file_bytes(app, DataFile::User);
        EXPECT_EQ(fx.run(spelling), BackupResult::Refused) << spelling.toStdString();
        ASSERT_EQ(fx.hp.messages.shown.size(), 1u);
        const auto& m = fx.hp.messages.shown[0];
        EXPECT_EQ(m.text, "Don't save backups to " + app + ".  Use a different path.");
        EXPECT_EQ(m.buttons, Buttons::OK);
        EXPECT_EQ(m.title, kDefaultTitle);
        EXPECT_EQ(file_bytes(app, DataFile::User), before);
    }
    EXPECT_EQ(fx.gauge.shows, 0);
}

TEST(Backup, FailuresKeepTheRecordsWrittenAndEndTheBackup) {
    struct Case {
        const char* what;
        int err;
        QString text;
        Buttons buttons;
        Answer answer;
    };
    const Case cases[] = {
        {"disk full", ENOSPC, "The disk is full.", Buttons::OK, Answer::OK},
        {"device unavailable, Retry", ENXIO, "That device appears to be unavailable.", Buttons::RetryCancel,
         Answer::Retry},
        {"device unavailable, Cancel", ENXIO, "That device appears to be unavailable.", Buttons::RetryCancel,
         Answer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BackupFixture fx;
        FaultGuard guard;
        fx.hp.messages.answers = {c.answer};
        // 100 records go through: 33 whole grid cells and the score of the 34th.
        RecordFaults::plan().writes_before_failure = 100;
        RecordFaults::plan().write_errno = c.err;
        EXPECT_EQ(fx.run(fx.dest.path()), BackupResult::Failed);
        ASSERT_EQ(fx.hp.messages.shown.size(), 1u);  // whatever the answer, the backup ends
        EXPECT_EQ(fx.hp.messages.shown[0].text, c.text);
        EXPECT_EQ(fx.hp.messages.shown[0].buttons, c.buttons);
        EXPECT_EQ(fx.hp.messages.shown[0].icon, Icon::Exclamation);
        EXPECT_EQ(fx.hp.messages.shown[0].title, "File Error");
        EXPECT_EQ(file_size(fx.dest.path(), DataFile::Scores), 34 * 2);
        EXPECT_EQ(file_size(fx.dest.path(), DataFile::Odds), 33 * 10);
        EXPECT_EQ(file_size(fx.dest.path(), DataFile::User), 0);
    }
}

TEST(Backup, MissingDirectoryReportsPathNotFound) {
    BackupFixture fx;
    EXPECT_EQ(fx.run(fx.dest.path() + "/gone"), BackupResult::Failed);
    ASSERT_EQ(fx.hp.messages.shown.size(), 1u);
    EXPECT_EQ(fx.hp.messages.shown[0].text, "That path doesn't exist.");
}
