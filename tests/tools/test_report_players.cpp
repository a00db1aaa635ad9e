// The pool generator and the report tool's `players` step end to end: a made-up pool of
// 20 players written into a copy of the bundled 1997 season, then Player Summaries of
// every week printed by the tool, checked against the same pool made in memory.

#include "report_fixture.h"

#include "data/screen_view.h"
#include "data/season.h"
#include "data/season_csv.h"
#include "handicap/engine.h"
#include "session/session.h"
#include "platform/seams.h"
#include "pool/week_screen.h"
#include "tools/makepool/pool_gen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace o97;

namespace {

using namespace reportfix;

class ReportPlayers : public PoolDir {};

}  // namespace

TEST_F(ReportPlayers, EveryWeekMatchesThePoolMadeInMemory) {
    const ToolRun made = makepool({"--seed", "11", "--players", "20", "--paid-rate", "0.6", bundled_files_dir(), pool_});
    ASSERT_EQ(made.exit_code, 0) << made.err.toStdString();
    // Save wrote the 20 players, the end marker and 21 pick blocks.
    EXPECT_EQ(file_bytes(pool_ + "/picks.dat").size(), 21 * 399 * 3);
    for (const char* f : {"teams.dat", "where.dat", "matchups.dat", "days.dat", "options.dat", "scores.dat"})
        EXPECT_EQ(file_bytes(pool_ + "/" + f), file_bytes(bundled_files_dir() + "/" + f)) << f;

    QStringList steps;
    for (int w = 1; w <= 18; ++w) steps << QStringLiteral("%1:players").arg(w);
    const ToolRun r = report(QStringList{pool_} + steps);
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();

    Season s = pool_in_memory(all_weeks(11, 20, 0.6));
    HeadlessPlatform hp;
    Platform p = hp.platform();
    QString expected;
    for (int k = 0; k < 18; ++k) {
        select_week(s, k);
        expected += QStringLiteral("## Week %1 players\n").arg(k + 1, 2, 10, QChar('0'));
        expected += print_view(run_screen(s, p, kWeekScreen), false);
    }
    EXPECT_EQ(r.out, expected);
    EXPECT_TRUE(r.out.contains("## Week 18 players\n= FinalMsg_lbl\tNFL 1997 schedule completed\n"));
    EXPECT_EQ(r.out.count("= playcnt_lbl\t20 players.\n"), 17);
    EXPECT_TRUE(r.out.contains("\nTieBreaker\t"));
}

TEST_F(ReportPlayers, ChosenWeeksRatesAndTheSeed) {
    ASSERT_EQ(makepool({"--seed", "4", "--players", "6", "--weeks", "2,4-5", "--paid-rate", "0", bundled_files_dir(), pool_})
                  .exit_code,
              0);
    const ToolRun r = report({pool_, "1:players", "2:players", "5:players", "6:players"});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("## Week 01 players\n= FinalMsg_lbl\tNo players yet!\n"));
    EXPECT_TRUE(r.out.contains("## Week 06 players\n= FinalMsg_lbl\tNo players yet!\n"));
    EXPECT_EQ(r.out.count("= Pooldol_lbl\t$30 committed / $0 paid\n"), 2);
    EXPECT_TRUE(r.out.contains("## Week 02 players\n# week_grid\n\tAnn\tBob\tcarl\tDee\tEd\tFran\n"));

    // The same seed gives the same files; another seed other picks.
    const QString again = dir_.filePath("again"), other = dir_.filePath("other");
    ASSERT_EQ(makepool({"--seed", "4", "--players", "6", "--weeks", "2,4-5", "--paid-rate", "0", bundled_files_dir(), again})
                  .exit_code,
              0);
    ASSERT_EQ(makepool({"--seed", "5", "--players", "6", "--weeks", "2,4-5", "--paid-rate", "0", bundled_files_dir(), other})
                  .exit_code,
              0);
    EXPECT_EQ(file_bytes(again + "/picks.dat"), file_bytes(pool_ + "/picks.dat"));
    EXPECT_NE(file_bytes(other + "/picks.dat"), file_bytes(pool_ + "/picks.dat"));
    EXPECT_EQ(file_bytes(again + "/user.dat"), file_bytes(pool_ + "/user.dat"));
}

TEST_F(ReportPlayers, FullPoolOf128) {
    ASSERT_EQ(makepool({"--players", "128", "--weeks", "10", bundled_files_dir(), pool_}).exit_code, 0);
    EXPECT_EQ(file_bytes(pool_ + "/picks.dat").size(), 128 * 399 * 3);  // no slot after the 128th
    const ToolRun r = report({pool_, "10:players"});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("= playcnt_lbl\t128 players.\n"));
    EXPECT_TRUE(r.out.contains("$640 committed / $"));
}

TEST_F(ReportPlayers, WrongArgumentsWriteNothing) {
    struct Case {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--players", "129"}, "--players"},
        {{"--weeks", "0"}, "--weeks"},
        {{"--weeks", "18"}, "--weeks"},
        {{"--weeks", "5-3"}, "--weeks"},
        {{"--paid-rate", "1.5"}, "--paid-rate"},
        {{"--seed", "x"}, "--seed"},
    };
    for (const auto& c : cases) {
        const ToolRun r = makepool(c.args + QStringList{bundled_files_dir(), pool_});
        EXPECT_EQ(r.exit_code, 2) << c.says;  // a wrong argument
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pool_ + "/picks.dat"));
    }
    EXPECT_NE(makepool({dir_.filePath("nowhere"), pool_}).exit_code, 0);
    EXPECT_NE(makepool({bundled_files_dir()}).exit_code, 0);

    // A directory that already holds a season is left alone.
    ASSERT_EQ(makepool({"--players", "2", bundled_files_dir(), pool_}).exit_code, 0);
    const QByteArray before = file_bytes(pool_ + "/user.dat");
    const ToolRun again = makepool({"--players", "9", bundled_files_dir(), pool_});
    EXPECT_NE(again.exit_code, 0);
    EXPECT_TRUE(again.err.contains("already exists"));
    EXPECT_EQ(file_bytes(pool_ + "/user.dat"), before);
}
