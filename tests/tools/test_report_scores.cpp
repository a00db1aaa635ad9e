// The report tool's scores step on the bundled 1997 season: one line per row in use with
// the name, line and score texts, the name's colour and the day picture beside the row.

#include "report_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace o97::reportfix;

class ReportScores : public BundledCopy {};

TEST_F(ReportScores, LinesScoresColoursAndDayPictures) {
    const ToolRun r = report({dir_.path(), "1:scores", "14:scores", "16:scores", "18:scores"});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();

    const QStringList w1 = block(r.out, "## Week 01 scores", true);
    ASSERT_EQ(w1.size(), 31);
    EXPECT_EQ(w1[0], "# score_win");
    // Jacksonville (by 3) won 28-27 at Baltimore: the underdog covered (red).
    EXPECT_EQ(w1[1], "Jacksonville\t3\t28\t255,255,255\t");
    EXPECT_EQ(w1[2], "Baltimore\t\t27\t255,190,190\t");
    // Denver, favoured by 6.5, won 19-3 against Kansas City: green.
    EXPECT_EQ(w1[9], "Kansas City\t\t3\t255,255,255\t");
    EXPECT_EQ(w1[10], "Denver\t6.5\t19\t195,255,195\t");
    // The Monday game, Chicago at Green Bay (by 14), won 38-24: a push, both gray.
    EXPECT_EQ(w1[13], "Chicago\t\t24\t235,235,235\tpinmon");
    EXPECT_EQ(w1[14], "Green Bay\t14\t38\t235,235,235\t");

    const QStringList w14 = block(r.out, "## Week 14 scores", true);
    EXPECT_TRUE(w14[7].startsWith("Houston\t") && w14[7].endsWith("\tpinthu1")) << w14[7].toStdString();
    EXPECT_TRUE(w14[9].startsWith("Chicago\t") && w14[9].endsWith("\tpinthu2")) << w14[9].toStdString();
    EXPECT_TRUE(w14[15].startsWith("Green Bay\t") && w14[15].endsWith("\tpinmon")) << w14[15].toStdString();
    const QStringList w16 = block(r.out, "## Week 16 scores", true);
    EXPECT_TRUE(w16[15].startsWith("Pittsburgh\t") && w16[15].endsWith("\tpinsat1")) << w16[15].toStdString();
    EXPECT_TRUE(w16[19].startsWith("Washington\t") && w16[19].endsWith("\tpinsat2")) << w16[19].toStdString();

    EXPECT_EQ(block(r.out, "## Week 18 scores", true), (QStringList{"= FinalMsg_lbl\tNFL 1997 schedule completed"}));
}

}  // namespace
