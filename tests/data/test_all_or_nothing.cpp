// The season tool's build and --update either complete or leave the directory as it was:
// a failure injected at every write, and a table of hostile games lists.

#include "common/tools.h"
#include "data/file_commit.h"
#include "pool/pick_entry.h"
#include "data/record_file.h"
#include "data/season_csv.h"
#include "data_fixture.h"
#include "scores/import.h"
#include "season/bundled.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <map>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

using namespace o97;
using namespace o97test;

namespace {

struct FaultGuard {
    ~FaultGuard() { RecordFaults::plan().clear(); }
};

const QString kHeader = "week,date,day,home,visitor,home_score,visitor_score,home_line\n";

// Every entry under dir, by its path below dir: the bytes of a file, "<dir>" or the target of
// a link, with the permissions.
using Snapshot = std::map<QString, QByteArray>;
Snapshot snapshot(const QString& dir) {
    Snapshot out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray v = info.isSymLink() ? "link:" + info.symLinkTarget().toUtf8()
                       : info.isDir()   ? QByteArray("<dir>")
                       : info.isFile()  ? file_bytes(path)
                                        : QByteArray("<special>");
        v += " mode " + QByteArray::number(int(info.permissions()));
        out[QDir(dir).relativeFilePath(path)] = v;
    }
    return out;
}

// The entries in which two snapshots differ, for a failure's message.
std::string differ(const Snapshot& a, const Snapshot& b) {
    std::string out;
    for (const auto& [k, v] : a)
        if (!b.count(k) || b.at(k) != v) out += " " + k.toStdString();
    for (const auto& [k, v] : b)
        if (!a.count(k)) out += " +" + k.toStdString();
    return out.empty() ? "same" : "differ in" + out;
}
#define EXPECT_SAME(a, b) EXPECT_EQ(differ(a, b), "same")
#define ASSERT_SAME(a, b) ASSERT_EQ(differ(a, b), "same")

// The 1997 games list with week 5 left without lines and scores, and week 5 alone.
QString games_without_week5() {
    QStringList out;
    for (const QString& l : QString::fromUtf8(file_bytes(testing_support::games_1997_csv())).split('\n')) {
        QStringList f = l.trimmed().split(',');
        if (f.size() == 8 && f[0] == "5")
            for (int c = 5; c < 8; ++c) f[c].clear();
        out << f.join(',');
    }
    return out.join('\n');
}
QString week5() {
    QString out = kHeader;
    for (const QString& l : QString::fromUtf8(file_bytes(testing_support::games_1997_csv())).split('\n'))
        if (l.startsWith("5,")) out += l.trimmed() + "\n";
    return out;
}

// A season directory of the 1997 season without week 5's results.
void make_season(const QString& dir) {
    const QString csv = QFileInfo(dir).absolutePath() + "/games.csv";
    write_bytes(csv, games_without_week5().toUtf8());
    QString error;
    ASSERT_EQ(build_season_dir(csv, dir, &error), 0) << error.toStdString();
}

// The three kinds of failure a test injects, each after k successes: a record write, an
// open and any other step, failing with the given errors.
struct Plan {
    const char* name;
    std::function<void(int)> set;
};
std::vector<Plan> fault_plans(int write_errno, int open_errno, int step_errno) {
    return {
        {"record write", [=](int k) { RecordFaults::plan().writes_before_failure = k; RecordFaults::plan().write_errno = write_errno; }},
        {"open", [=](int k) { RecordFaults::plan().opens_before_failure = k; RecordFaults::plan().open_errno = open_errno; }},
        {"step", [=](int k) { RecordFaults::plan().steps_before_failure = k; RecordFaults::plan().step_errno = step_errno; }},
    };
}

}  // namespace

// A failure at every record write, every open and every other step of the build: the
// directory is as it was after each, and the run after them succeeds.
TEST(AllOrNothing, BuildFailsCleanlyAtEveryWrite) {
    QTemporaryDir tmp;
    const QString csv = testing_support::games_1997_csv();
    const QString dir = tmp.filePath("season");
    ASSERT_TRUE(QDir().mkdir(dir));  // an empty directory, which the build takes
    const Snapshot before = snapshot(tmp.path());
    FaultGuard guard;
    const auto plans = fault_plans(ENOSPC, EACCES, EIO);
    for (const Plan& plan : plans) {
        int failures = 0;
        for (int k = 0;; ++k) {
            SCOPED_TRACE(std::string(plan.name) + " " + std::to_string(k));
            RecordFaults::plan().clear();
            plan.set(k);
            QString error;
            const int r = build_season_dir(csv, dir, &error);
            RecordFaults::plan().clear();
            if (r == 0) break;
            ++failures;
            ASSERT_SAME(snapshot(tmp.path()), before) << error.toStdString();
            ASSERT_TRUE(error.startsWith(dir)) << error.toStdString();
            ASSERT_LT(k, 10000);
        }
        EXPECT_GT(failures, std::string(plan.name) == "record write" ? 3000 : 2) << plan.name;
        // The run that got through wrote the bundled season; the next plan starts again from empty.
        init_bundled_resources();
        for (DataFile f : kAllDataFiles)
            EXPECT_EQ(file_bytes(dir, f), file_bytes(QStringLiteral(":/season/") + data_file_name(f))) << data_file_name(f);
        ASSERT_TRUE(QDir(dir).removeRecursively());
        ASSERT_TRUE(QDir().mkdir(dir));
    }
}

// The same for --update: before its commit point a failure leaves the directory as it was;
// a failure among the renames after it is finished by the next open that may write.
TEST(AllOrNothing, UpdateFailsCleanlyAtEveryWrite) {
    QTemporaryDir tmp, done_tmp;
    const QString dir = tmp.filePath("season"), done = done_tmp.filePath("season");
    ASSERT_NO_FATAL_FAILURE(make_season(dir));
    ASSERT_NO_FATAL_FAILURE(make_season(done));
    const QString csv = tmp.filePath("week5.csv");
    write_bytes(csv, week5().toUtf8());
    QString error;
    ASSERT_EQ(update_season_dir(csv, done, 5, &error), 0) << error.toStdString();
    const Snapshot before = snapshot(dir), after = snapshot(done);
    ASSERT_NE(differ(before, after), "same");

    FaultGuard guard;
    const auto plans = fault_plans(ENOSPC, EIO, ENOSPC);
    for (const Plan& plan : plans) {
        int failures = 0, finished = 0;
        for (int k = 0;; ++k) {
            SCOPED_TRACE(std::string(plan.name) + " " + std::to_string(k));
            RecordFaults::plan().clear();
            plan.set(k);
            const int r = update_season_dir(csv, dir, 5, &error);
            RecordFaults::plan().clear();
            if (r == 0) break;
            ++failures;
            if (snapshot(dir) != before) {
                // Past the commit point: the next open puts the new files in place.
                ++finished;
                ASSERT_TRUE(QFileInfo::exists(commit_note_path(dir))) << error.toStdString();
                finish_replace(dir);
                ASSERT_SAME(snapshot(dir), after);
                ASSERT_TRUE(QDir(dir).removeRecursively());
                ASSERT_NO_FATAL_FAILURE(make_season(dir));
            }
            ASSERT_LT(k, 5000) << plan.name << ": " << error.toStdString();
        }
        EXPECT_GT(failures, 0) << plan.name;
        if (std::string(plan.name) == "step") EXPECT_EQ(finished, 3);  // one for each rename
        EXPECT_SAME(snapshot(dir), after) << plan.name;
        ASSERT_TRUE(QDir(dir).removeRecursively());
        ASSERT_NO_FATAL_FAILURE(make_season(dir));
    }
}

// A pool of 3 players saved as the old season in dir, its snapshot, the way back to it, and
// a season whose every changeable file differs from it.
struct OldPool {
    HeadlessPlatform hp;
    Platform p = hp.platform();
    QString dir;
    Season old;
    Snapshot before;
    void make(const QString& d) {
        dir = d;
        ASSERT_NO_FATAL_FAILURE(make_season(dir));
        old = fresh_season(dir);
        load_data_files(old, hp.gauge);
        add_players(old, 3);
        ASSERT_TRUE(save_data_files(old, p));
        before = snapshot(dir);
    }
    void restore() {
        ASSERT_TRUE(QDir(dir).removeRecursively());
        ASSERT_NO_FATAL_FAILURE(make_season(dir));
        Season again = old;
        again.disk_stamp = {};
        ASSERT_TRUE(save_data_files(again, p));
        ASSERT_SAME(snapshot(dir), before);
    }
    Season changed() const {
        Season next = old;
        next.disk_stamp = {};
        for (int t = 1; t <= kTeams; ++t) next.scores(t, 3) = static_cast<std::int16_t>(t);
        next.pool[4][1] = TaggedValue::text("changed");
        next.users[2] = "Renamed";
        next.picks[3][2][3] = {QChar('X'), QChar(' '), QChar(' ')};
        return next;
    }
};

// Save and the pick save of a pool of 3 players whose every changeable record differs
// from the files: a failure at every record write, every open and every other step (a copy
// of an old file, a sync, the note, a rename) leaves the season as it was, byte for byte and
// entry for entry, or, past the commit point, is finished by the next start.
TEST(AllOrNothing, SaveFailsCleanlyAtEveryWrite) {
    QTemporaryDir tmp, done_tmp;
    const QString dir = tmp.filePath("season"), done = done_tmp.filePath("season");
    OldPool pool;
    ASSERT_NO_FATAL_FAILURE(pool.make(dir));
    HeadlessPlatform& hp = pool.hp;
    Platform& p = pool.p;
    const Snapshot& before = pool.before;
    auto restore_old = [&] { pool.restore(); };
    ASSERT_TRUE(QDir().mkdir(done));
    for (const QString& name : QDir(dir).entryList(QDir::Files)) ASSERT_TRUE(QFile::copy(dir + "/" + name, done + "/" + name));

    const Season next = pool.changed();
    const struct {
        const char* name;
        std::function<bool(Season&)> save;
    } saves[] = {
        {"Save", [&](Season& s) { return save_data_files(s, p); }},
        {"pick save", [&](Season& s) { return save_picks(s, p); }},
    };
    FaultGuard guard;
    for (const auto& sv : saves) {
        Season full = next;
        full.app_path = done;
        ASSERT_TRUE(sv.save(full)) << sv.name;
        const Snapshot after = snapshot(done);
        ASSERT_NE(differ(before, after), "same");
        for (const Plan& plan : fault_plans(ENOSPC, EIO, ENOSPC)) {
            int failures = 0;
            for (int k = 0;; ++k) {
                SCOPED_TRACE(std::string(sv.name) + " " + plan.name + " " + std::to_string(k));
                Season s = next;
                s.app_path = dir;
                RecordFaults::plan().clear();
                plan.set(k);
                hp.messages.shown.clear();
                const bool ok = sv.save(s);
                RecordFaults::plan().clear();
                if (ok) break;
                ++failures;
                if (QFileInfo::exists(commit_note_path(dir))) {
                    // Past the commit point: the next start puts the new files in place.
                    finish_replace(dir);
                    ASSERT_SAME(snapshot(dir), after);
                    ASSERT_NO_FATAL_FAILURE(restore_old());
                } else {
                    ASSERT_SAME(snapshot(dir), before);
                }
                ASSERT_LT(k, 20000);
            }
            EXPECT_GT(failures, 2) << sv.name << " " << plan.name;
            ASSERT_SAME(snapshot(dir), after);
            ASSERT_NO_FATAL_FAILURE(restore_old());  // the next plan starts from the old season again
        }
        // The next save starts from the old season in done too.
        ASSERT_TRUE(QDir(done).removeRecursively());
        ASSERT_TRUE(QDir().mkdir(done));
        for (const QString& name : QDir(dir).entryList(QDir::Files)) ASSERT_TRUE(QFile::copy(dir + "/" + name, done + "/" + name));
    }
}

// A save that failed among its renames, past its commit point, and then a second save that
// fails before its own: the first save's new files are not thrown away for the second's, so
// the next start puts the first save wholly in place, never a mix of its files and the old.
TEST(AllOrNothing, ASaveAfterOneCutShortAmongItsRenamesLeavesNoMix) {
    QTemporaryDir tmp, whole_tmp;
    const QString dir = tmp.filePath("season"), whole = whole_tmp.filePath("season");
    OldPool pool;
    ASSERT_NO_FATAL_FAILURE(pool.make(dir));
    Platform& p = pool.p;
    const Season next = pool.changed();
    ASSERT_TRUE(QDir().mkdir(whole));
    for (const QString& name : QDir(dir).entryList(QDir::Files)) ASSERT_TRUE(QFile::copy(dir + "/" + name, whole + "/" + name));
    {
        Season s = next;
        s.app_path = whole;
        ASSERT_TRUE(save_data_files(s, p));
    }
    const Snapshot after = snapshot(whole);

    FaultGuard guard;
    // The old season in dir, then a save of s that fails among its renames.
    auto cut_among_renames = [&](Season& s) {
        bool cut = false;
        for (int k = 0; k < 100 && !cut; ++k) {
            ASSERT_NO_FATAL_FAILURE(pool.restore());
            s = next;
            s.app_path = dir;
            s.disk_stamp = season_stamp(dir);
            RecordFaults::plan().clear();
            RecordFaults::plan().steps_before_failure = k;
            RecordFaults::plan().step_errno = EIO;
            if (save_data_files(s, p)) break;
            RecordFaults::plan().clear();
            // Past the commit point, with some of the files renamed and some not.
            cut = QFileInfo::exists(commit_note_path(dir)) && snapshot(dir).at("scores.dat") == after.at("scores.dat") &&
                  snapshot(dir).at("pool.dat") != after.at("pool.dat");
        }
        ASSERT_TRUE(cut) << "no failure fell among the renames";
    };
    Season first;
    ASSERT_NO_FATAL_FAILURE(cut_among_renames(first));
    Season s = next;
    s.app_path = dir;
    s.users[1] = "Second";
    RecordFaults::plan().steps_before_failure = 0;
    RecordFaults::plan().step_errno = ENOSPC;
    EXPECT_FALSE(save_data_files(s, p));
    RecordFaults::plan().clear();
    finish_replace(dir);  // the next start
    EXPECT_SAME(snapshot(dir), after);

    // Saved again by the window whose save failed: its own half-placed files are no other
    // program's change, and the save completes.
    ASSERT_NO_FATAL_FAILURE(cut_among_renames(first));
    pool.hp.messages.shown.clear();
    EXPECT_TRUE(save_data_files(first, p));
    for (const auto& m : pool.hp.messages.shown) EXPECT_NE(m.title, "Season Changed on Disk") << m.text.toStdString();
    EXPECT_SAME(snapshot(dir), after);
}

// --replay-new writes the season, its picture and its replay file beside DIR and renames
// them into place: a failure at any step, or a kill at any moment, leaves DIR absent (or
// the empty directory it was), and a run after it succeeds.
TEST(AllOrNothing, ReplayNewIsWholeOrAbsent) {
    QTemporaryDir tmp;
    const QString dir = tmp.filePath("replay");
    const QString tool = testing_support::build_dir() + "/tools/season/oddsmith97-season";
    auto complete = [&] {
        QStringList want;
        for (DataFile f : kAllDataFiles) want << data_file_name(f);
        want << "replay.txt" << "texture.rle";
        want.sort();
        return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) == want;
    };
    // Each step of the writing fails in turn (in process, through the same writer).
    Season s;
    QString error;
    ASSERT_TRUE(fill_season_from_csv(s, testing_support::games_1997_csv(), &error)) << error.toStdString();
    const std::map<QString, QByteArray> beside = {{"replay.txt", "replay\n"}, {"texture.rle", "BM"}};
    FaultGuard guard;
    const Snapshot before = snapshot(tmp.path());
    int failures = 0;
    for (int k = 0;; ++k) {
        RecordFaults::plan().clear();
        RecordFaults::plan().steps_before_failure = k;
        RecordFaults::plan().step_errno = ENOSPC;
        const int r = write_new_season_dir(s, dir, &error, beside);
        RecordFaults::plan().clear();
        if (r == 0) break;
        ++failures;
        ASSERT_SAME(snapshot(tmp.path()), before) << error.toStdString();
        ASSERT_LT(k, 100);
    }
    EXPECT_GE(failures, 4);  // the directory, each extra file, the sync, the rename
    EXPECT_TRUE(complete());
    ASSERT_TRUE(QDir(dir).removeRecursively());

    // The tool killed at moments spread over its run.
    std::int64_t whole = 0;
    {
        QElapsedTimer t;
        t.start();
        ASSERT_EQ(testing_support::run_program(tool, {"--replay-new", dir}).exit_code, 0);
        whole = t.nsecsElapsed();
        ASSERT_TRUE(complete());
        ASSERT_TRUE(QDir(dir).removeRecursively());
    }
    int killed = 0;
    for (int i = 0; i < 30; ++i) {
        QProcess p;
        p.start(tool, {"--replay-new", dir});
        ASSERT_TRUE(p.waitForStarted());
        QThread::usleep(static_cast<unsigned long>(whole / 1000 * i / 30));
        if (p.state() == QProcess::Running) {
            ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
            ++killed;
        }
        p.waitForFinished();
        const bool absent = !QFileInfo::exists(dir);
        ASSERT_TRUE(absent || complete()) << "kill " << i;
        // No half-made season lies beside DIR under a name a reader would open.
        const auto run = testing_support::run_program(tool, {"--replay-new", dir});
        ASSERT_EQ(run.exit_code, absent ? 0 : 1) << run.err.toStdString();
        ASSERT_TRUE(complete());
        ASSERT_TRUE(QDir(dir).removeRecursively());
    }
    EXPECT_GT(killed, 5);
}

// Hostile games lists: every refusal leaves the directory as it was; every acceptance
// loads in the report tool.
TEST(AllOrNothing, HostileGamesLists) {
    QTemporaryDir tmp;
    const QString season = tmp.filePath("season");
    ASSERT_NO_FATAL_FAILURE(make_season(season));
    const QString good = "5,1997-09-28,sun,Atlanta,Denver,21,29,-11\n";
    const QString full = QString::fromUtf8(file_bytes(testing_support::games_1997_csv()));
    struct Case {
        const char* name;
        bool update;                // --update into the season, else a build into a new directory
        std::function<void(const QString& csv)> make;  // writes the games list at csv
        const char* refusal;        // nullptr: accepted
        std::function<void()> fault = {};
    };
    auto text = [](const QString& t) { return [t](const QString& csv) { write_bytes(csv, t.toUtf8()); }; };
    auto bytes = [](const QByteArray& b) { return [b](const QString& csv) { write_bytes(csv, b); }; };
    QString quoted;
    for (const QString& l : full.split('\n', Qt::SkipEmptyParts)) quoted += "\"" + l.trimmed().split(',').join("\",\"") + "\"\r\n";
    QByteArray utf16("\xFF\xFE");
    for (QChar c : kHeader + good) utf16 += QByteArray(reinterpret_cast<const char*>(&c), 2);
    const Case cases[] = {
        {"every field quoted, CRLF", false, text(quoted), nullptr},
        {"a byte-order mark and quotes", true, text(QString(QChar(0xFEFF)) + kHeader + "\"5\",\"1997-09-28\",\"sun\",\"Atlanta\",\"Denver\",\"21\",\"29\",\"-11\"\r\n"), nullptr},
        {"UTF-16 with its mark", true, bytes(utf16), nullptr},
        {"Windows-1252 bytes", false, bytes(kHeader.toLatin1() + "1,1997-08-31,sun,Dallas,Denv\xE9r,,,\n"), "line 2: unknown team \"Denv\u00e9r\""},
        {"semicolons", true, text(QString(kHeader).replace(',', ';') + QString(good).replace(',', ';')), "separated by ';'"},
        {"tabs", false, text(QString(kHeader).replace(',', '\t')), "expected the header"},
        {"over 1 MiB", false, bytes(QByteArray(kMaxCsvBytes + 1, '\n')), "larger than 1 MiB"},
        {"1 MiB of blank lines", true, bytes(kHeader.toUtf8() + QByteArray(kMaxCsvBytes - 200, '\n')), nullptr},
        {"a FIFO", false, [](const QString& csv) { ASSERT_EQ(::mkfifo(qPrintable(csv), 0600), 0); }, "not a regular file"},
        {"a directory", true, [](const QString& csv) { ASSERT_TRUE(QDir().mkdir(csv)); }, "is a directory"},
        {"the same game twice", true, text(kHeader + good + good), "line 3: the game Denver at Atlanta in week 5 is given twice (lines 2 and 3)"},
        {"a team twice in a week", false, text(kHeader + "1,1997-08-31,sun,Dallas,Denver,,,\n1,1997-08-31,sun,Miami,Denver,,,\n"), "line 3: Denver already plays in week 1 (line 2)"},
        {"a score of 24852", false, text(kHeader + "1,1997-08-31,sun,Dallas,Denver,24852,2,\n"), "line 2: home score \"24852\""},
        {"a line of 1e1", true, text(kHeader + "5,1997-09-28,sun,Atlanta,Denver,21,29,1e1\n"), "line 2: line \"1e1\" is not a line"},
        {"even as a word", false, text(kHeader + "1,1997-08-31,sun,Dallas,Denver,1,2,EVEN\n"), nullptr},
        {"only the header", false, text(kHeader), "holds no game"},
        {"a wrong date", true, text(kHeader + "5,1997-09-21,sun,Atlanta,Denver,21,29,-11\n"), "is not the date of Denver at Atlanta"},
        {"a disk that fills", true, text(kHeader + good), "The disk is full.",
         [] { RecordFaults::plan().writes_before_failure = 700; RecordFaults::plan().write_errno = ENOSPC; }},
        {"a disk that fills in the build", false, text(full), "The disk is full.",
         [] { RecordFaults::plan().writes_before_failure = 2000; RecordFaults::plan().write_errno = ENOSPC; }},
    };
    FaultGuard guard;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString csv = tmp.filePath(QStringLiteral("games%1.csv").arg(++n));
        ASSERT_NO_FATAL_FAILURE(c.make(csv));
        const QString target = c.update ? season : tmp.filePath(QStringLiteral("new%1").arg(n));
        const Snapshot before = snapshot(tmp.path());
        if (c.fault) c.fault();
        QString error;
        const int r = c.update ? update_season_dir(csv, target, std::nullopt, &error) : build_season_dir(csv, target, &error);
        RecordFaults::plan().clear();
        if (c.refusal) {
            EXPECT_EQ(r, 1);
            EXPECT_TRUE(error.contains(c.refusal)) << c.name << ": " << error.toStdString();
            EXPECT_SAME(snapshot(tmp.path()), before);
            continue;
        }
        ASSERT_EQ(r, 0) << error.toStdString();
        const auto run = testing_support::run_program(testing_support::report_tool(), {"--today", "1998-01-15", target, "18:standings"});
        EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }

    // --update refuses a directory that holds no season, and writes nothing into it.
    const QString empty = tmp.filePath("empty");
    ASSERT_TRUE(QDir().mkdir(empty));
    write_bytes(tmp.filePath("w.csv"), (kHeader + good).toUtf8());
    QString error;
    EXPECT_EQ(update_season_dir(tmp.filePath("w.csv"), empty, std::nullopt, &error), 1);
    EXPECT_TRUE(error.contains("holds no season")) << error.toStdString();
    EXPECT_TRUE(QDir(empty).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));

    // The build refuses a directory that holds anything, even a dangling link.
    const QString used = tmp.filePath("used");
    ASSERT_TRUE(QDir().mkdir(used));
    ASSERT_EQ(::symlink("/nonexistent/pool.dat", qPrintable(used + "/pool.dat")), 0);
    EXPECT_EQ(build_season_dir(testing_support::games_1997_csv(), used, &error), 1);
    EXPECT_EQ(error, used + "/pool.dat already exists; give a new or empty directory");
    // The tool says so in words and ends with 1.
    const auto run = testing_support::run_program(testing_support::build_dir() + "/tools/season/oddsmith97-season",
                                                  {testing_support::games_1997_csv(), used});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err.trimmed(), "oddsmith97-season: " + error);
}
