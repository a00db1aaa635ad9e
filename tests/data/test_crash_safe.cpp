// A save cut short, by a write the kernel stopped at a page boundary or by the program
// being killed, leaves every record with either its old or its new bytes, and the files load.

#include "data/data_files.h"
#include "data/file_commit.h"
#include "data/record_file.h"
#include "data_fixture.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

using namespace o97;
using namespace o97test;

namespace {

struct FaultGuard {
    ~FaultGuard() { RecordFaults::plan().clear(); }
};

QByteArray records_of(char fill, int len, int count) {
    QByteArray b;
    for (int i = 0; i < count; ++i) {
        QByteArray rec(len, fill);
        rec[0] = static_cast<char>(i % 251);  // every record distinct from its neighbours
        b += rec;
    }
    return b;
}

// How many records of now hold the new bytes; fails the test for one that holds neither
// (a record missing from now counts as old when old lacks it too).
int count_new(const QByteArray& now, const QByteArray& old_b, const QByteArray& new_b, int len, const char* what) {
    int fresh = 0;
    const int count = static_cast<int>(std::max(old_b.size(), new_b.size()) / len);
    for (int k = 0; k < count; ++k) {
        const QByteArray r = now.mid(k * len, len);
        const QByteArray o = old_b.mid(k * len, len);
        const QByteArray n = new_b.mid(k * len, len);
        const bool old_missing = o.size() < len, now_missing = r.size() < len;
        if (n.size() == len && r == n) {
            ++fresh;
        } else if (!(old_missing ? now_missing : r == o)) {
            ADD_FAILURE() << what << ": record " << k + 1 << " holds neither its old nor its new bytes";
            return -1;
        }
    }
    return fresh;
}

}  // namespace

// The write of the buffered records stops after `cut` bytes (the kernel stops a write only
// at a page boundary); the next open puts back the old bytes of the record the cut split.
// Records wholly before the cut hold the new bytes, all the others the old ones.
TEST(CrashSafeWrites, WriteCutAtAPageBoundaryIsRepairedAtTheNextOpen) {
    const struct {
        int len, old_count, new_count;
        std::int64_t cut;
    } cases[] = {
        {3, 3000, 3000, 4096},   // cuts picks record 1366 (bytes 4095..4097)
        {3, 3000, 3000, 8192},   // and record 2731
        {25, 400, 400, 4096},    // a user record
        {50, 108, 108, 4096},    // a pool record
        {10, 510, 510, 4096},    // an odds record
        {3, 3000, 3000, 4095},   // on a record boundary: nothing cut
        {3, 3000, 3000, 0},      // nothing written
        {3, 3000, 3000, 9000},   // everything written, then the failure
        {3, 1000, 3000, 4096},   // the cut record lies past the old end: it reads as missing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "record length " << c.len << ", cut after " << c.cut);
        QTemporaryDir dir;
        const QString path = dir.filePath("f.dat");
        const QByteArray old_b = records_of('o', c.len, c.old_count);
        const QByteArray new_b = records_of('n', c.len, c.new_count);
        write_bytes(path, old_b);
        {
            FaultGuard guard;
            RecordFile f;
            ASSERT_EQ(f.open(path, c.len, RecordFile::Mode::ReadWrite), 0);
            for (int k = 0; k < c.new_count; ++k) ASSERT_EQ(f.write(k + 1, new_b.mid(k * c.len, c.len)), 0);
            RecordFaults::plan().flush_bytes_before_cut = c.cut;
            EXPECT_EQ(f.close(), kErrDeviceIO);
        }
        RecordFile again;
        ASSERT_EQ(again.open(path, c.len, RecordFile::Mode::ReadCreate), 0);
        again.close();
        EXPECT_FALSE(QFileInfo::exists(RecordFile::undo_path(path)));
        const QByteArray now = file_bytes(path);
        for (int k = 0; k < c.new_count; ++k) {
            const bool before_cut = std::int64_t(k + 1) * c.len <= c.cut;
            const QByteArray want = before_cut ? new_b.mid(k * c.len, c.len) : old_b.mid(k * c.len, c.len);
            const QByteArray got = now.mid(k * c.len, c.len);
            if (want.size() < c.len) {
                ASSERT_LT(got.size(), c.len) << "record " << k + 1 << " should read as missing";
            } else {
                ASSERT_EQ(got, want) << "record " << k + 1;
            }
        }
    }
}

// A write that finishes leaves no note behind; neither does one that needed none.
TEST(CrashSafeWrites, NoNoteOutlivesAFinishedWrite) {
    QTemporaryDir dir;
    for (const int len : {2, 3, 50}) {
        const QString path = dir.filePath(QStringLiteral("f%1.dat").arg(len));
        write_bytes(path, records_of('o', len, 4000));
        RecordFile f;
        ASSERT_EQ(f.open(path, len, RecordFile::Mode::ReadWrite), 0);
        for (int k = 1; k <= 4000; ++k) ASSERT_EQ(f.write(k, QByteArray(len, 'n')), 0);
        EXPECT_EQ(f.close(), 0);
        EXPECT_FALSE(QFileInfo::exists(RecordFile::undo_path(path))) << len;
        EXPECT_EQ(file_bytes(path), QByteArray(len * 4000, 'n')) << len;
    }
}

namespace {

// A season on disk with 127 players and a changed one of 128 players in memory: every
// record of the six changeable files differs between the two.
struct KillFixture {
    QTemporaryDir old_dir;
    Season next;
    std::map<DataFile, QByteArray> old_bytes, new_bytes;

    KillFixture() {
        copy_bundled(old_dir.path());
        Season s = fresh_season(old_dir.path());
        GaugeSeam g;
        load_data_files(s, g);
        add_players(s, 127);
        HeadlessPlatform hp;
        Platform p = hp.platform();
        EXPECT_TRUE(save_data_files(s, p));

        next = s;
        for (int t = 1; t <= kTeams; ++t)
            for (int w = 1; w <= kGameWeeks; ++w) {
                next.scores(t, w) = static_cast<std::int16_t>(1000 + 17 * t + w);
                next.odds(t, w) = TaggedValue::text(QStringLiteral("%1:%2").arg(t).arg(w));
                next.diffs(t, w) = TaggedValue::dbl(-t - w / 100.0);
            }
        for (int r = 0; r < kPoolRows; ++r)
            for (int f = 0; f < kPoolFields; ++f) next.pool[r][f] = TaggedValue::text(QStringLiteral("r%1f%2").arg(r).arg(f));
        next.password = TaggedValue::text(QStringLiteral("changed"));
        for (int i = 0; i < kPlayerSlots; ++i) next.users[i] = QStringLiteral("Q%1").arg(i);
        next.users[kPlayerSlots] = kEof;
        for (int pl = 0; pl < kPlayerSlots; ++pl)
            for (int f = 0; f < kFilePickFields; ++f)
                for (int w = 0; w < kFilePickWeeks; ++w) next.picks[pl][f][w] = {QChar('#'), QChar('a' + f), QChar('a' + w)};

        for (DataFile f : kChangedDataFiles) old_bytes[f] = file_bytes(old_dir.path(), f);
        QTemporaryDir new_dir;
        copy_to(new_dir.path());
        next.app_path = new_dir.path();
        EXPECT_TRUE(save_data_files(next, p));
        for (DataFile f : kChangedDataFiles) {
            new_bytes[f] = file_bytes(new_dir.path(), f);
            const int len = record_length(f);
            for (int k = 0; k * len < old_bytes[f].size(); ++k)
                EXPECT_NE(old_bytes[f].mid(k * len, len), new_bytes[f].mid(k * len, len))
                    << data_file_name(f) << " record " << k + 1;
        }
    }

    void copy_to(const QString& dir) {
        for (DataFile f : kAllDataFiles) write_bytes(data_file_path(dir, f), file_bytes(old_dir.path(), f));
    }

    // Forks a child that saves `next` into dir and, after `delay` from the start of the
    // save, kills it (a negative delay lets it finish). True when the kill ended it.
    bool save_in_child(const QString& dir, std::chrono::nanoseconds delay, std::chrono::nanoseconds* took) {
        int ready[2];
        if (::pipe(ready) != 0) return false;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            Season s = next;
            s.app_path = dir;
            HeadlessPlatform hp;
            Platform p = hp.platform();
            const char go = 'g';
            if (::write(ready[1], &go, 1) != 1) ::_exit(3);
            ::_exit(save_data_files(s, p) ? 0 : 2);
        }
        ::close(ready[1]);
        char go = 0;
        const bool started = ::read(ready[0], &go, 1) == 1;
        ::close(ready[0]);
        const auto t0 = std::chrono::steady_clock::now();
        if (started && delay.count() >= 0) {
            while (std::chrono::steady_clock::now() - t0 < delay) {
            }
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (took) *took = std::chrono::steady_clock::now() - t0;
        EXPECT_TRUE(started);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

}  // namespace

// A child process saves a season whose every changeable record differs from the one on
// disk and is killed at points spread over the whole save. After each kill the files load,
// and the season is wholly the old one or wholly the new one, never a mix of the two.
TEST(CrashSafeWrites, SaveKilledAtAnyPointLeavesOldOrNewRecords) {
    KillFixture fx;
    // How long a save takes here: the fastest of a few whole ones.
    std::chrono::nanoseconds whole = std::chrono::hours(1);
    for (int i = 0; i < 3; ++i) {
        QTemporaryDir d;
        fx.copy_to(d.path());
        std::chrono::nanoseconds took{};
        EXPECT_FALSE(fx.save_in_child(d.path(), std::chrono::nanoseconds(-1), &took));
        whole = std::min(whole, took);
        for (DataFile f : kChangedDataFiles) ASSERT_EQ(file_bytes(d.path(), f), fx.new_bytes[f]);
    }

    constexpr int kPoints = 120;
    int killed = 0, mixed = 0, old_kept = 0, tries = 0;
    for (int i = 0; i < kPoints || (killed < 100 && tries < 4 * kPoints); ++i, ++tries) {
        QTemporaryDir d;
        fx.copy_to(d.path());
        const auto delay = whole * (i % kPoints) / kPoints;
        if (!fx.save_in_child(d.path(), delay, nullptr)) continue;
        ++killed;
        Season loaded = fresh_season(d.path());
        GaugeSeam g;
        load_data_files(loaded, g);
        int fresh = 0, total = 0;
        for (DataFile f : kChangedDataFiles) {
            EXPECT_FALSE(QFileInfo::exists(RecordFile::undo_path(data_file_path(d.path(), f))));
            const int len = record_length(f);
            const int n = count_new(file_bytes(d.path(), f), fx.old_bytes[f], fx.new_bytes[f], len, data_file_name(f));
            ASSERT_GE(n, 0) << "killed after " << delay.count() << " ns of " << whole.count();
            fresh += n;
            total += static_cast<int>(fx.new_bytes[f].size() / len);
        }
        if (fresh > 0 && fresh < total) ++mixed;
        if (fresh == 0) ++old_kept;
        for (DataFile f : kChangedDataFiles)
            EXPECT_FALSE(QFileInfo::exists(data_file_path(d.path(), f) + ".new")) << data_file_name(f);
        EXPECT_FALSE(QFileInfo::exists(commit_note_path(d.path())));
        const int players = player_count(loaded);
        EXPECT_TRUE(players == 127 || players == 128) << players;
    }
    EXPECT_GE(killed, 100);
    EXPECT_EQ(mixed, 0) << "a kill left some files old and others new";
    EXPECT_GT(old_kept, 0) << "no kill landed before the save's commit point";
    std::printf("%d kills over a save of %.2f ms, %d of them before its commit point\n", killed, whole.count() / 1e6,
                old_kept);
}

// A reader loading the season while another process saves it again and again, two seasons
// in turn that differ in every file Save writes: each load is wholly one or the other.
TEST(CrashSafeWrites, ReaderRacingSavesNeverSeesAMixedSet) {
    QTemporaryDir dir;
    const Season base = bundled_with_players(dir.path(), 2);
    auto marked = [&](int m) {
        Season s = base;
        s.disk_stamp = {};
        const QString t = QString::number(m);
        for (int team = 1; team <= kTeams; ++team)
            for (int w = 1; w <= kGameWeeks; ++w) {
                s.scores(team, w) = static_cast<std::int16_t>(m);
                s.odds(team, w) = TaggedValue::text(t);
                s.diffs(team, w) = TaggedValue::dbl(m);
            }
        s.users[0] = "P" + t;
        s.pool[0][0] = TaggedValue::text(t);
        s.picks[0][15][0] = {QChar('0' + m), QChar(' '), QChar(' ')};  // a tiebreaker
        return s;
    };
    const Season one = marked(1), two = marked(2);
    {
        HeadlessPlatform hp;
        Platform p = hp.platform();
        Season first = one;
        ASSERT_TRUE(save_data_files(first, p));
    }
    const pid_t writer = ::fork();
    if (writer == 0) {
        HeadlessPlatform hp;
        Platform p = hp.platform();
        for (int i = 0; i < 100000; ++i) {
            Season s = i % 2 ? one : two;
            if (!save_data_files(s, p)) ::_exit(2);
        }
        ::_exit(0);
    }
    // The writer ends with the test, even one that fails.
    struct Reap {
        pid_t pid;
        int status = 0;
        ~Reap() {
            if (pid > 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
            }
        }
    } reap{writer};
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 300; ++i) {
        Season s = fresh_season(dir.path());
        GaugeSeam lg;
        load_data_files(s, lg, /*create_missing=*/false);
        const int m = s.scores(1, 1);
        ASSERT_TRUE(m == 1 || m == 2) << m;
        const QString t = QString::number(m);
        SCOPED_TRACE("load " + std::to_string(i) + " of season " + std::to_string(m));
        ASSERT_EQ(s.scores(30, 17), m);
        ASSERT_EQ(s.odds(7, 3), TaggedValue::text(t));
        ASSERT_EQ(s.diffs(12, 9), TaggedValue::dbl(m));
        ASSERT_EQ(s.users[0], "P" + t);
        ASSERT_EQ(s.pool[0][0], TaggedValue::text(t));
        ASSERT_EQ(s.picks[0][15][0][0], QChar('0' + m));
        ++seen[m];
    }
    int status = 0;
    EXPECT_EQ(::waitpid(writer, &status, WNOHANG), 0) << "the writer ended before the reader did";
    std::printf("%d loads of the first season and %d of the second\n", seen[1], seen[2]);
}

// A note left by a writer killed after its last rename, or one cut short before its commit
// point, stays until the next writer's start: a reader takes the files as they stand after
// its short wait, opening the set once, and never waits again and again on the note.
TEST(CrashSafeWrites, ANoteLeftByAKilledWriterIsWaitedOnOnce) {
    const struct {
        const char* name;
        QByteArray note;
        bool new_file_beside;  // a NAME.new no rename reached
    } cases[] = {
        {"renames done", "oddsmith97 commit\nscores.dat\nend\n", false},
        {"note cut short", "oddsmith97 commit\nscores.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const Season base = bundled_with_players(dir.path(), 2);
        const QString scores = data_file_path(dir.path(), DataFile::Scores);
        const QByteArray bytes = file_bytes(scores);
        write_bytes(commit_note_path(dir.path()), c.note);
        if (c.new_file_beside) write_bytes(new_data_file_path(scores), QByteArray(bytes.size(), '\x7f'));
        FaultGuard guard;
        RecordFaults::plan().opens_before_failure = 1000;
        RecordFaults::plan().open_errno = EIO;
        Season s = fresh_season(dir.path());
        GaugeSeam g;
        std::vector<DamagedFile> damaged;
        load_data_files(s, g, /*create_missing=*/false, &damaged);
        EXPECT_EQ(1000 - RecordFaults::plan().opens_before_failure, kDataFileCount) << "the set was opened again";
        EXPECT_TRUE(damaged.empty());
        EXPECT_EQ(s.scores(1, 1), base.scores(1, 1));
        EXPECT_EQ(file_bytes(scores), bytes);  // a reader writes nothing
    }
}
