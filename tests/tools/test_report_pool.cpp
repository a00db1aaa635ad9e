// The report tool's `monday` and `season` steps end to end: a made-up pool written into a
// copy of the bundled 1997 season, every week printed by the tool, checked against the
// same pool run through the same steps in memory. The season steps score the weeks in the
// tool's session only: the files stay as they were.

#include "report_fixture.h"

#include "data/screen_view.h"
#include "data/season.h"
#include "data/season_csv.h"
#include "session/session.h"
#include "platform/seams.h"
#include "pool/monday.h"
#include "pool/season_screen.h"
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

class ReportPool : public PoolDir {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PoolDir::SetUp());
        const ToolRun made =
            makepool({"--seed", "23", "--players", "20", "--paid-rate", "0.7", bundled_files_dir(), pool_});
        ASSERT_EQ(made.exit_code, 0) << made.err.toStdString();
    }
};

// The steps run in memory as the tool runs them: choose the week (re-running the screen
// shown), then run the step's screen.
QString steps_in_memory(const std::vector<std::pair<int, int>>& steps) {
    Season s = pool_in_memory(all_weeks(23, 20, 0.7));
    HeadlessPlatform hp;
    Platform p = hp.platform();
    QString out;
    for (auto [k, screen] : steps) {
        select_week(s, k);
        (void)rerun_current_screen(s, p);
        out += QStringLiteral("## Week %1 %2\n")
                   .arg(k + 1, 2, 10, QChar('0'))
                   .arg(screen == kMondayScreen ? QStringLiteral("monday") : QStringLiteral("season"));
        out += print_view(run_screen(s, p, screen), false);
    }
    return out;
}

}  // namespace

TEST_F(ReportPool, EveryWeekMatchesTheSameStepsInMemory) {
    QStringList args{pool_};
    std::vector<std::pair<int, int>> steps;
    for (int k = 0; k < 18; ++k) {
        args << QStringLiteral("%1:monday").arg(k + 1) << QStringLiteral("%1:season").arg(k + 1);
        steps.push_back({k, kMondayScreen});
        steps.push_back({k, kSeasonScreen});
    }
    const QByteArray picks_before = file_bytes(pool_ + "/picks.dat");
    const ToolRun r = report(args);
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, steps_in_memory(steps));
    EXPECT_EQ(file_bytes(pool_ + "/picks.dat"), picks_before);

    EXPECT_TRUE(r.out.contains("## Week 18 monday\n= FinalMsg_lbl\tNFL 1997 schedule completed\n"));
    EXPECT_TRUE(r.out.contains("# monday_grid\n\tWins\tPick\tPoints\tIf "));
    EXPECT_TRUE(r.out.contains("# season_grid(0)\n#\tPlayer\tWon\tLost\tpick\t+/-\tdif\n"));
    EXPECT_TRUE(r.out.contains("# season_grid(1)\n#\tPlayer\tWon\tLost\t%\n"));
    EXPECT_EQ(r.out.count("= Label9(1)\t20 players in the pool.\n"), 18);
    EXPECT_EQ(r.out.count("= Label20\tSeason\n"), 17);
    // The completed season: final standings and no week table.
    const QString last = r.out.mid(r.out.indexOf("## Week 18 season\n"));
    EXPECT_TRUE(last.contains("= Label20\tFinal Season Standings\n"));
    EXPECT_FALSE(last.contains("# season_grid(0)"));
    EXPECT_TRUE(last.contains("= Label7(1)\tNo Players Last Week\n"));
}

TEST_F(ReportPool, MadeUpPoolHoldsEveryWeeksResults) {
    // The made-up pool's files hold every week's results, as a pool whose weeks were viewed:
    // week 5 alone shows the same season table as weeks 1 to 5 viewed in turn.
    const ToolRun one = report({pool_, "5:season"});
    const ToolRun all = report({pool_, "1:season", "2:season", "3:season", "4:season", "5:season"});
    ASSERT_EQ(one.exit_code, 0) << one.err.toStdString();
    ASSERT_EQ(all.exit_code, 0);
    auto season_table = [](const QString& out) {
        const QString last = out.mid(out.lastIndexOf("## Week 05 season"));
        return last.mid(last.indexOf("# season_grid(1)"));
    };
    EXPECT_EQ(season_table(one.out), season_table(all.out));
    EXPECT_EQ(season_table(all.out),
              season_table(steps_in_memory({{0, kSeasonScreen}, {1, kSeasonScreen}, {2, kSeasonScreen},
                                            {3, kSeasonScreen}, {4, kSeasonScreen}})));
}

TEST_F(ReportPool, CsvRecords) {
    const ToolRun r = report({"--csv", pool_, "10:monday", "10:season"});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("##,Week 10 monday\r\n#,monday_grid\r\n,Wins,Pick,Points,If "));
    EXPECT_TRUE(r.out.contains("\r\n=,Paid_lbl,"));
    EXPECT_TRUE(r.out.contains("\r\n#,season_grid(0)\r\n#,Player,Won,Lost,pick,+/-,dif\r\n"));
    EXPECT_TRUE(r.out.contains("\r\n=,Label7(1),Week 10\r\n"));
}
