// The replay from the command line: oddsmith97-season --replay and --replay-new, the start
// of the program on a replayed season, and the report tool following the replay file.

#include "common/support.h"
#include "common/tools.h"
#include "data/data_files.h"
#include "data/replay.h"
#include "session/startup.h"
#include "scores/reveal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace o97;
using namespace o97::testing_support;

namespace {

QString season_tool() { return build_dir() + "/tools/season/oddsmith97-season"; }
ToolRun season(const QStringList& args) { return run_program(season_tool(), args); }

QString games_csv() {
    QFile f(games_1997_csv());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// The program's start on dir up to its first window, on the real date `real`: the week the
// selector opens on.
QString opening_week(const QString& dir, ClockSeam& real) {
    ReplayStartup replay;
    start_replay_session(replay, dir, real, games_csv);
    EXPECT_TRUE(replay.message.isEmpty()) << replay.message.toStdString();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    p.clock = replay.clock ? static_cast<ClockSeam*>(&*replay.clock) : &real;
    Season s;
    startup_stage1(s, p, dir, false);
    return s.week_text;
}

// The rows of a scores step whose score box is empty.
int unscored_rows(const QString& out, const QString& heading) {
    int n = 0;
    for (const QString& line : block(out, heading, true))
        if (!line.startsWith('#') && line.split('\t').value(2).isEmpty()) ++n;
    return n;
}

}  // namespace

TEST(ReplayTools, ReplayOpensOnItsWeekEveryDayOfThisRealWeekAndOffEndsIt) {
    QTemporaryDir tmp;
    ASSERT_NO_FATAL_FAILURE(copy_bundled_files(tmp.path()));
    ToolRun r = season({"--replay", "5", tmp.path()});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "");  // the bundled season's scores are 1997's: none kept
    const ReplayFile file = read_replay_file(tmp.path());
    ASSERT_TRUE(file.replay);
    SystemClock system;
    EXPECT_EQ(file.replay->tuesday, tuesday_of(system.today()));
    for (int day = 0; day < 7; ++day) {
        FixedClock real(file.replay->tuesday.addDays(day));
        EXPECT_EQ(opening_week(tmp.path(), real), "Week 05") << "day " << day;
    }
    FixedClock next(file.replay->tuesday.addDays(7));
    EXPECT_EQ(opening_week(tmp.path(), next), "Week 06");

    r = season({"--replay", "off", tmp.path()});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(replay_file_path(tmp.path())));
    EXPECT_EQ(opening_week(tmp.path(), system), "Week 18");

    // Wrong arguments write nothing.
    struct Bad {
        QStringList args;
        int code;
        const char* err;
    };
    const Bad bad[] = {
        {{"--replay", "1", tmp.path()}, 2, "Week 01 is never the current week"},
        {{"--replay", "19", tmp.path()}, 2, "'19' is not a week from 2 to 18, or off"},
        {{"--replay", "5"}, 2, "--replay takes WEEK (or off) and DIR"},
        {{"--replay", "5", tmp.path() + "/none"}, 1, "holds no season"},
        {{"--replay", "5", "--update", tmp.path()}, 2, "give one of"},
        {{"--replay-new", tmp.path()}, 1, "already exists; give an empty directory"},
    };
    for (const Bad& b : bad) {
        r = season(b.args);
        EXPECT_EQ(r.exit_code, b.code) << b.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(b.err)) << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(replay_file_path(tmp.path())));
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/none"));

    // A season whose schedule is not 1997's: the reveal is refused, naming the line of the
    // games list, and neither the replay file nor the scores are written.
    const QString fresh = tmp.path() + "/fresh";
    ASSERT_EQ(season({"--replay-new", fresh}).exit_code, 0);  // Week 02: only week 1 is in
    QFile where(data_file_path(fresh, DataFile::Where));
    ASSERT_TRUE(where.open(QIODevice::WriteOnly | QIODevice::Truncate));  // every team on a bye
    where.close();
    const QByteArray scores = file_bytes(data_file_path(fresh, DataFile::Scores));
    const QByteArray replay = file_bytes(replay_file_path(fresh));
    r = season({"--replay", "5", fresh});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(r.err.contains(QRegularExpression("games1997.csv: line [0-9]+: the schedule has no game .* in week 2")))
        << r.err.toStdString();
    EXPECT_EQ(file_bytes(replay_file_path(fresh)), replay);  // the Week 02 replay stays
    EXPECT_EQ(file_bytes(data_file_path(fresh, DataFile::Scores)), scores);
}

TEST(ReplayTools, ReplayNewHoldsTheScoresOfTheWeeksBeforeOnlyAndEveryLine) {
    QTemporaryDir tmp, full;
    ASSERT_NO_FATAL_FAILURE(copy_bundled_files(full.path()));
    const QString dir = tmp.path() + "/pool";
    ToolRun r = season({"--replay-new", dir});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    ASSERT_TRUE(read_replay_file(dir).replay);
    EXPECT_EQ(read_replay_file(dir).replay->week, 2);
    EXPECT_TRUE(QFileInfo(dir + "/texture.rle").isFile());
    r = season({"--replay", "5", dir});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();

    const Season a = load_season_dir(full.path()), b = load_season_dir(dir);
    for (int t = 1; t <= kTeams; ++t)
        for (int w = 1; w <= kGameWeeks; ++w) {
            SCOPED_TRACE(QStringLiteral("team %1 week %2").arg(t).arg(w).toStdString());
            EXPECT_EQ(b.odds(t, w), a.odds(t, w));
            EXPECT_EQ(b.where(t, w), a.where(t, w));
            if (w < 5) {
                EXPECT_EQ(b.scores(t, w), a.scores(t, w));
                EXPECT_EQ(b.diffs(t, w), a.diffs(t, w));
            } else if (w > 5) {
                EXPECT_EQ(b.scores(t, w), kNoValue);
            } else if (b.scores(t, w) != kNoValue) {  // a game of a day already past this week
                EXPECT_EQ(b.scores(t, w), a.scores(t, w));
            }
        }
}

// The report tool reveals in memory what the program's start writes into the files, so
// both show the same screens; with --today it does not follow the replay.
TEST(ReplayTools, ReportFollowsTheReplayLikeTheProgram) {
    QTemporaryDir tmp;
    const QString in_memory = tmp.path() + "/a", written = tmp.path() + "/b";
    ASSERT_EQ(season({"--replay-new", in_memory}).exit_code, 0);
    // Week 07 this real week, its files not yet revealed.
    SystemClock system;
    const Replay replay = start_replay(7, system.today());
    ASSERT_TRUE(write_replay_file(in_memory, replay, nullptr));
    ASSERT_TRUE(QDir().mkdir(written));
    for (const QString& n : QDir(in_memory).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(in_memory + "/" + n, written + "/" + n));
    QString error;
    ASSERT_TRUE(reveal_in_dir(written, games_csv(), replay_today(replay, system.today()), nullptr, &error))
        << error.toStdString();

    QStringList steps;
    for (int w = 1; w <= 18; ++w)
        for (const char* screen : {"spread", "standings", "scores", "rankings", "matchups", "picks", "players",
                                   "monday", "season"})
            steps << QStringLiteral("%1:%2").arg(w).arg(QLatin1String(screen));
    const ToolRun a = run_program(report_tool(), QStringList{in_memory} + steps);
    const ToolRun b = run_program(report_tool(), QStringList{written} + steps);
    ASSERT_EQ(a.exit_code, 0) << a.err.toStdString();
    ASSERT_EQ(b.exit_code, 0) << b.err.toStdString();
    EXPECT_EQ(a.out, b.out);
    // Week 06's scores are in; with --today the files' own (none) show.
    EXPECT_EQ(unscored_rows(a.out, "## Week 06 scores"), 0);
    const ToolRun t = run_program(report_tool(), {"--today", "1998-01-15", in_memory, "6:scores"});
    ASSERT_EQ(t.exit_code, 0) << t.err.toStdString();
    EXPECT_EQ(unscored_rows(t.out, "## Week 06 scores"), 26);  // 13 games

    // A damaged replay file is an error of the report tool.
    QFile f(replay_file_path(in_memory));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("nonsense\n");
    f.close();
    const ToolRun d = run_program(report_tool(), {in_memory, "6:scores"});
    EXPECT_EQ(d.exit_code, 2);
    EXPECT_TRUE(d.err.contains("replay.txt: line 1: not a replay file")) << d.err.toStdString();
    EXPECT_EQ(d.out, "");
}

TEST(ReplayTools, ProgramTakesTodayForOneRun) {
    const QString program = build_dir() + "/mainwin/app/oddsmith97";
    QTemporaryDir tmp;
    const ToolRun help = run_program(program, {"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_TRUE(help.out.contains("--today <YYYY-MM-DD>")) << help.out.toStdString();
    const ToolRun bad = run_program(program, {"-platform", "offscreen", "--today", "1997-13-01", tmp.path() + "/new"});
    EXPECT_EQ(bad.exit_code, 2);
    EXPECT_TRUE(bad.err.contains("oddsmith97: '1997-13-01' is not a date YYYY-MM-DD")) << bad.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/new"));
}

// The season tool tells where the replay stands, and moved back hides again what it had
// revealed: the report of a week now ahead has no score in it.
TEST(ReplayTools, ReplayTellsItsDayAndMovedBackHidesAgain) {
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/pool";
    ToolRun r = season({"--replay-new", dir});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    const QDate real = QDate::currentDate();
    EXPECT_EQ(r.out, "Replay: " + replay_now_text(start_replay(2, real), real) + "\n");
    r = season({"--replay", "8", dir});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Replay: " + replay_now_text(start_replay(8, real), real) + "\n");
    EXPECT_TRUE(r.out.startsWith("Replay: Week 08, today "));
    ToolRun t = run_program(report_tool(), {dir, "6:scores"});
    EXPECT_EQ(unscored_rows(t.out, "## Week 06 scores"), 0);

    r = season({"--replay", "5", dir});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains("Week 06: 13 games' scores hidden again")) << r.out.toStdString();
    EXPECT_TRUE(lines.contains("Week 07: 12 games' scores hidden again")) << r.out.toStdString();
    EXPECT_TRUE(lines.last().startsWith("Replay: Week 05, today ")) << r.out.toStdString();
    t = run_program(report_tool(), {dir, "6:scores"});
    EXPECT_EQ(unscored_rows(t.out, "## Week 06 scores"), 26);
    EXPECT_EQ(season({"--replay", "off", dir}).out, "Replay: off\n");
}

// Dates the program refuses or asks about: --replay refuses a file dated ahead, and the
// report tool, which only reads, reveals in memory and warns.
TEST(ReplayTools, WrongReplayDatesAreRefusedOrWarnedAbout) {
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/pool";
    ASSERT_EQ(season({"--replay-new", dir}).exit_code, 0);
    const QDate real = QDate::currentDate();
    QString error;
    ASSERT_TRUE(write_replay_file(dir, Replay{5, tuesday_of(real).addDays(14)}, &error));
    const QByteArray scores = file_bytes(data_file_path(dir, DataFile::Scores));
    ToolRun r = season({"--replay", "6", dir});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(r.err.contains(replay_file_path(dir) + ": its Tuesday ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("is still ahead")) << r.err.toStdString();
    EXPECT_EQ(file_bytes(data_file_path(dir, DataFile::Scores)), scores);
    ToolRun t = run_program(report_tool(), {dir, "2:scores"});
    EXPECT_EQ(t.exit_code, 0);
    EXPECT_TRUE(t.err.contains("is still ahead")) << t.err.toStdString();

    // Years back: the report reveals it all in memory and says so.
    ASSERT_TRUE(write_replay_file(dir, Replay{5, tuesday_of(real.addYears(-6))}, &error));
    t = run_program(report_tool(), {dir, "6:scores"});
    EXPECT_EQ(t.exit_code, 0);
    EXPECT_EQ(unscored_rows(t.out, "## Week 06 scores"), 0);
    EXPECT_TRUE(t.err.contains("the replay reveals the results of Week 02, Week 03")) << t.err.toStdString();
    EXPECT_EQ(file_bytes(data_file_path(dir, DataFile::Scores)), scores);
}
