#include "data/data_files.h"
#include "data/password.h"
#include "data/record_file.h"
#include "data_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <unistd.h>

using namespace o97;
using namespace o97test;

namespace {

struct FaultGuard {
    ~FaultGuard() { RecordFaults::plan().clear(); }
};

struct Result {
    bool ok;
    ScriptedMessages messages;
    GaugeSeam gauge;
    NullPointer pointer;
};

void run_save(Season& s, Result& r) {
    Platform p;
    p.messages = &r.messages;
    p.gauge = &r.gauge;
    p.pointer = &r.pointer;
    r.pointer.busy = false;
    r.ok = save_data_files(s, p);
    EXPECT_FALSE(r.gauge.visible());
    EXPECT_FALSE(r.gauge.saving_flag);
    EXPECT_FALSE(r.pointer.busy);
}

using Bytes = std::map<DataFile, QByteArray>;

Bytes changed_files(const QString& dir) {
    Bytes b;
    for (DataFile f : kChangedDataFiles) b[f] = file_bytes(dir, f);
    return b;
}

// An old season on disk (3 players) and a changed one in memory: every changeable record
// differs between the two.
struct SaveFixture {
    QTemporaryDir dir;
    Season s;
    Bytes old_bytes, new_bytes;

    SaveFixture() {
        copy_bundled(dir.path());
        s = fresh_season(dir.path());
        GaugeSeam g;
        load_data_files(s, g);
        add_players(s, 3);
        Result r;
        run_save(s, r);
        old_bytes = changed_files(dir.path());

        for (int t = 1; t <= kTeams; ++t)
            for (int w = 1; w <= kGameWeeks; ++w) {
                s.scores(t, w) = static_cast<std::int16_t>(t + w);
                s.odds(t, w) = TaggedValue::text("1.5");
                s.diffs(t, w) = TaggedValue::dbl(-t);
            }
        for (auto& row : s.pool) row[1] = TaggedValue::text("Tuesday");
        // Hashed here once, so that every save of a copy writes the same record 1.
        s.password = TaggedValue::text(hash_password("secret"));
        s.users[0] = "Zed";
        s.users[1] = "Yve";
        s.users[2] = "Xan";
        for (int p = 0; p <= 3; ++p) s.picks[p][5][5] = {QChar('9'), QChar('9'), QChar('9')};

        QTemporaryDir other;
        for (DataFile f : kChangedDataFiles) write_bytes(data_file_path(other.path(), f), old_bytes[f]);
        Season copy = s;
        copy.app_path = other.path();
        Result full;
        run_save(copy, full);
        EXPECT_TRUE(full.ok);
        new_bytes = changed_files(other.path());
    }

    // Records 1..written[f] of each file hold the new season, the rest the old one.
    void expect_written(const std::map<DataFile, int>& written) {
        for (DataFile f : kChangedDataFiles) {
            const int len = record_length(f);
            const int m = written.count(f) ? written.at(f) : 0;
            const QByteArray now = file_bytes(dir.path(), f);
            ASSERT_EQ(now.size(), old_bytes[f].size()) << data_file_name(f);
            EXPECT_EQ(now.left(m * len), new_bytes[f].left(m * len)) << data_file_name(f);
            EXPECT_EQ(now.mid(m * len), old_bytes[f].mid(m * len)) << data_file_name(f);
            if (m > 0) EXPECT_NE(now.left(m * len), old_bytes[f].left(m * len)) << data_file_name(f);
        }
    }
};

}  // namespace

// A write that fails partway: the reporter's message for its code and the file it failed
// on; not one record of the season changed, and nothing is left beside its files.
TEST(SaveFailures, InjectedWriteFailuresLeaveTheSeasonAsItWas) {
    const struct {
        const char* name;
        int err;
        int writes_before;
        const char* text;  // nullptr: no message
        Buttons buttons;
        DataFile file;
    } cases[] = {
        {"disk full in the grids", ENOSPC, 100, "The disk is full.", Buttons::OK, DataFile::Odds},
        {"device error in the grids", EIO, 101, "The disk is full.", Buttons::OK, DataFile::Diffs},
        {"device gone in user.dat", ENXIO, 1530 + 3, "That device appears to be unavailable.", Buttons::RetryCancel,
         DataFile::User},
        {"disk not ready in pool.dat", ENOMEDIUM, 1530 + 5 + 40, "The disk is not ready.", Buttons::OK, DataFile::Pool},
        {"too many open files in picks.dat", EMFILE, 1530 + 5 + 108 + 500, nullptr, Buttons::OK, DataFile::Picks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFixture fx;
        const QStringList before = QDir(fx.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        FaultGuard guard;
        RecordFaults::plan().writes_before_failure = c.writes_before;
        RecordFaults::plan().write_errno = c.err;
        Result r;
        run_save(fx.s, r);
        EXPECT_FALSE(r.ok);
        if (c.text) {
            ASSERT_EQ(r.messages.shown.size(), 1u);
            EXPECT_EQ(r.messages.shown[0].text.toStdString(),
                      (QString(c.text) + "\n\n" + data_file_path(fx.dir.path(), c.file) +
                       " could not be written; nothing in the season was changed.")
                          .toStdString());
            EXPECT_EQ(r.messages.shown[0].title, "File Error");
            EXPECT_EQ(r.messages.shown[0].icon, Icon::Exclamation);
            EXPECT_EQ(r.messages.shown[0].buttons, c.buttons);
        } else {
            EXPECT_TRUE(r.messages.shown.empty());
        }
        fx.expect_written({});
        EXPECT_EQ(QDir(fx.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }
}

// The message comes while the gauge is still up, before the files are closed; after it the
// gauge is hidden and the pointer restored.
TEST(SaveFailures, MessageShownBeforeTheSaveEnds) {
    struct Watch : MessageSeam {
        GaugeSeam* gauge = nullptr;
        NullPointer* pointer = nullptr;
        std::vector<std::pair<bool, bool>> seen;  // gauge shown, hourglass
        Answer ask(const QString&, Buttons, Icon, const QString&, std::optional<Answer>) override {
            seen.push_back({gauge->visible(), pointer->busy});
            return Answer::Cancel;
        }
    };
    SaveFixture fx;
    FaultGuard guard;
    RecordFaults::plan().writes_before_failure = 1600;
    RecordFaults::plan().write_errno = ENXIO;
    GaugeSeam gauge;
    NullPointer pointer;
    Watch watch;
    watch.gauge = &gauge;
    watch.pointer = &pointer;
    Platform p;
    p.messages = &watch;
    p.gauge = &gauge;
    p.pointer = &pointer;
    EXPECT_FALSE(save_data_files(fx.s, p));
    EXPECT_EQ(watch.seen, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_FALSE(gauge.visible());
    EXPECT_FALSE(pointer.busy);
    fx.expect_written({});
}

// picks.dat cannot be opened: nothing is written, not even to the files already open.
TEST(SaveFailures, OpenFailureWritesNothing) {
    SaveFixture fx;
    FaultGuard guard;
    RecordFaults::plan().opens_before_failure = 3;
    RecordFaults::plan().open_errno = EACCES;
    Result r;
    run_save(fx.s, r);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.shown.size(), 1u);
    EXPECT_EQ(r.messages.shown[0].text.toStdString(),
              "Can't open your file for that type of access.\n\n" + data_file_path(fx.dir.path(), DataFile::Picks).toStdString() +
                  " could not be written; nothing in the season was changed.");
    fx.expect_written({});
}

// The directory vanished: "That path doesn't exist." and nothing is created.
TEST(SaveFailures, VanishedDirectory) {
    QTemporaryDir dir;
    Season s = fresh_season(dir.path() + "/season");
    ASSERT_TRUE(QDir().mkpath(s.app_path));
    ASSERT_TRUE(QDir(s.app_path).removeRecursively());
    Result r;
    run_save(s, r);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.shown.size(), 1u);
    EXPECT_TRUE(r.messages.shown[0].text.startsWith("That path doesn't exist.\n\n" + s.app_path));
    EXPECT_FALSE(QFileInfo::exists(s.app_path));
}

// No season directory at all: nothing is read, and Save writes nowhere.
TEST(SaveFailures, EmptyDirectoryPathWritesNowhere) {
    Season s = fresh_season(QString());
    GaugeSeam g;
    load_data_files(s, g);
    EXPECT_EQ(s.matchups(1, 1), "bye");
    Result r;
    run_save(s, r);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.shown.size(), 1u);
    EXPECT_EQ(r.messages.shown[0].text, "That path doesn't exist.");
    EXPECT_FALSE(QFileInfo::exists("/scores.dat"));
}

// A link in place of a data file, even to a real full device: Save is refused before
// anything is written, with the file named, and never writes through the link.
TEST(SaveFailures, LinkInPlaceOfADataFileIsRefused) {
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    QTemporaryDir dir;
    Season s = fresh_season(dir.path());
    const QString scores = data_file_path(dir.path(), DataFile::Scores);
    ASSERT_EQ(::symlink("/dev/full", qPrintable(scores)), 0);
    Result r;
    run_save(s, r);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.shown.size(), 1u);
    EXPECT_TRUE(r.messages.shown[0].text.startsWith(scores + " is a symbolic link")) << r.messages.shown[0].text.toStdString();
    EXPECT_TRUE(QFileInfo(scores).isSymLink());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"scores.dat"});
}

// A value that does not fit its record is never written: the save stops there, silently.
TEST(SaveFailures, ValuesThatDoNotFitStopTheSave) {
    {
        SCOPED_TRACE("a line of 7 characters");
        SaveFixture fx;
        fx.s.odds(2, 3) = TaggedValue::text("1234567");
        Result r;
        run_save(fx.s, r);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.messages.shown.empty());
        fx.expect_written({});
    }
    {
        SCOPED_TRACE("a name Windows-1252 cannot hold");
        SaveFixture fx;
        fx.s.users[1] = QString::fromUtf8("日本");
        Result r;
        run_save(fx.s, r);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.messages.shown.empty());
        fx.expect_written({});
    }
}

// A file made read-only: the start-up says the season cannot be saved, naming it, and Save
// is refused before anything is written (it would otherwise replace the file).
TEST(SaveFailures, ReadOnlyFileIsSaidAtStartAndNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes any file";
    SaveFixture fx;
    const QString picks = data_file_path(fx.dir.path(), DataFile::Picks);
    ASSERT_TRUE(QFile::setPermissions(picks, QFile::ReadOwner));
    EXPECT_TRUE(read_only_season_message(fx.dir.path()).contains(picks));
    Result r;
    run_save(fx.s, r);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.shown.size(), 1u);
    EXPECT_TRUE(r.messages.shown[0].text.startsWith("Can't open your file for that type of access.\n\n" + picks));
    fx.expect_written({});
    QFile::setPermissions(picks, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(read_only_season_message(fx.dir.path()).isEmpty());
}
