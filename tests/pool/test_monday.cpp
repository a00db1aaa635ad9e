// Monday Matchups: the ordering, the leader and contender groups, the fates, the point
// ranges, the grid's height and the money label, on a small week (support_monday.h).

#include "support_monday.h"

#include "session/session.h"
#include "platform/seams.h"
#include "pool/monday.h"
#include "pool/players.h"

#include <gtest/gtest.h>

namespace o97 {
namespace {

using monfix::add_entry;
using poolfix::row;

using Row = QStringList;

ScreenView monday(Season& s) { return poolfix::run_screen_headless(s, kMondayScreen); }

std::vector<Row> body(const ScreenView& v) {
    std::vector<Row> out;
    const auto rows = poolfix::grid_rows(v, QStringLiteral("monday_grid"));
    for (size_t r = 1; r < rows.size(); ++r) {
        Row x;
        for (const auto& c : rows[r]) x << c;
        out.push_back(x);
    }
    return out;
}

TEST(MondayRanges, PointRanges) {
    struct Case {
        std::vector<double> totals;
        std::vector<QString> texts;
    } cases[] = {
        {{38, 45}, {"38 to 44 pts", "more than 44 pts"}},
        {{45, 38}, {"more than 44 pts", "38 to 44 pts"}},
        {{45, 46}, {"45 pts", "more than 45 pts"}},
        {{45, 45, 50}, {"45 to 49 pts", "45 to 49 pts", "more than 49 pts"}},
        {{50, 45, 45}, {"more than 49 pts", "45 to 49 pts", "45 to 49 pts"}},
        {{41}, {"more than 40 pts"}},
        {{45.5, 40}, {"more than 44.5 pts", "40 to 44.5 pts"}},
    };
    for (const auto& c : cases) EXPECT_EQ(point_ranges(c.totals), c.texts);
}

TEST(MondayGrid, AnnBobAndCy) {
    Season s = monfix::small_week();
    s.pool[0][0] = TaggedValue::dbl(5);
    add_entry(s, "Cy", 9, 24, 17);    // Dal
    add_entry(s, "Bob", 9, 20, 25);   // Was, 45
    add_entry(s, "Ann", 10, 20, 18);  // Dal, 38
    const ScreenView v = monday(s);
    ASSERT_FALSE(v.final_msg);
    EXPECT_EQ(s.cur_screen, kMondayScreen);
    EXPECT_EQ(row(v, "monday_grid", 0), Row({"", "Wins", "Pick", "Points", "If Dal wins", "If Was wins", "dif"}));
    EXPECT_EQ(body(v), (std::vector<Row>{
                           {"Ann", "10", "Dal", "38 ", "winner", "38 to 44 pts", "2"},
                           {"Bob", "9", "Was", "45 ", "out", "more than 44 pts", "5"},
                           {"Cy", "9", "Dal", "out", "", "", ""},
                       }));
    EXPECT_EQ(v.label("Paid_lbl"), QString("3 Paid Entries ($15)"));
    EXPECT_EQ(v.hints.at("monday_grid.rows"), 4);
    EXPECT_EQ(v.hints.at("monday_grid.height"), 15 * 5 + 225 * 4);
}

TEST(MondayGrid, OnePaidEntryWinsEitherWay) {
    Season s = monfix::small_week();
    add_entry(s, "Ann", 2, 20, 17);
    add_entry(s, "Bob", 3, 20, 17, /*paid=*/false);
    const ScreenView v = monday(s);
    // B is found through the team tables: Dallas plays Washington.
    EXPECT_EQ(row(v, "monday_grid", 0)[5], "If Was wins");
    EXPECT_EQ(body(v), (std::vector<Row>{{"Ann", "2", "Dal", "37 ", "winner", "winner", "3"}}));
    EXPECT_EQ(v.label("Paid_lbl"), QString("1 Paid Entries ($5)"));
}

TEST(MondayGrid, LeadersAloneAreDecidedByPointsInBothColumns) {
    Season s = monfix::small_week();
    add_entry(s, "Ann", 10, 25, 20);  // Dal 45
    add_entry(s, "Bob", 10, 20, 18);  // Dal 38
    add_entry(s, "Cy", 8, 20, 24);    // Was, two behind: out
    const ScreenView v = monday(s);
    EXPECT_EQ(row(v, "monday_grid", 0)[4], "If Dal wins");
    EXPECT_EQ(row(v, "monday_grid", 0)[5], "If Was wins");
    EXPECT_EQ(body(v), (std::vector<Row>{
                           {"Bob", "10", "Dal", "38 ", "38 to 44 pts", "38 to 44 pts", "2"},
                           {"Ann", "10", "Dal", "45 ", "more than 44 pts", "more than 44 pts", "5"},
                           {"Cy", "8", "Was", "out", "", "", ""},
                       }));
}

TEST(MondayGrid, FatesForEverySituation) {
    struct Player {
        const char* name;
        int wins, home, visitor;
    };
    struct Case {
        const char* what;
        std::vector<Player> players;
        std::vector<Row> body;
    } cases[] = {
        {"X = C, a = 1, b = 1: dif blank",
         {{"Ann", 9, 20, 17}, {"Bob", 9, 17, 20}},
         {{"Ann", "9", "Dal", "37 ", "winner", "out", " "}, {"Bob", "9", "Was", "37 ", "out", "winner", " "}}},
        {"X = C, a = 1, b > 1",
         {{"Ann", 9, 20, 17}, {"Bob", 9, 17, 30}, {"Cy", 9, 10, 20}},
         {{"Ann", "9", "Dal", "37 ", "winner", "out", "3"},
          {"Cy", "9", "Was", "30 ", "out", "30 to 46 pts", "10"},
          {"Bob", "9", "Was", "47 ", "out", "more than 46 pts", "13"}}},
        {"X = C, a > 1, b = 1",
         {{"Ann", 9, 20, 17}, {"Bob", 9, 30, 14}, {"Cy", 9, 10, 20}},
         {{"Ann", "9", "Dal", "37 ", "37 to 43 pts", "out", "3"},
          {"Bob", "9", "Dal", "44 ", "more than 43 pts", "out", "16"},
          {"Cy", "9", "Was", "30 ", "out", "winner", "10"}}},
        {"X = C, a > 1, b > 1 (nobody has a result yet)",
         {{"Ann", 0, 20, 17}, {"Bob", 0, 17, 21}, {"Cy", 0, 24, 17}, {"Dee", 0, 10, 30}},
         {{"Ann", "0", "Dal", "37 ", "37 to 40 pts", "out", "3"},
          {"Cy", "0", "Dal", "41 ", "more than 40 pts", "out", "7"},
          {"Bob", "0", "Was", "38 ", "out", "38 to 39 pts", "4"},
          {"Dee", "0", "Was", "40 ", "out", "more than 39 pts", "20"}}},
        {"X = C - 1, a = 1",
         {{"Ann", 9, 20, 17}, {"Bob", 8, 20, 25}},
         {{"Ann", "9", "Dal", "37 ", "winner", "37 to 44 pts", "3"},
          {"Bob", "8", "Was", "45 ", "out", "more than 44 pts", "5"}}},
        {"X = C - 1, the leader on the team that sorts last",
         {{"Ann", 9, 17, 20}, {"Cy", 8, 10, 20}, {"Bob", 8, 25, 20}},
         {{"Ann", "9", "Was", "37 ", "winner", "37 to 44 pts", "3"},
          {"Bob", "8", "Dal", "45 ", "out", "more than 44 pts", "5"},
          {"Cy", "8", "Was", "out", "", "", ""}}},
        {"X = C - 1, a > 1",
         {{"Ann", 9, 20, 17}, {"Bob", 9, 21, 17}, {"Cy", 8, 20, 25}},
         {{"Ann", "9", "Dal", "37 ", "37 pts", "37 pts", "3"},
          {"Bob", "9", "Dal", "38 ", "more than 37 pts", "38 to 44 pts", "4"},
          {"Cy", "8", "Was", "45 ", "out", "more than 44 pts", "5"}}},
    };
    for (const auto& c : cases) {
        Season s = monfix::small_week();
        for (const auto& pl : c.players) add_entry(s, pl.name, pl.wins, pl.home, pl.visitor);
        EXPECT_EQ(body(monday(s)), c.body) << c.what;
    }
}

TEST(MondayGrid, LiveEntriesMoveUpThroughTheExchangePass) {
    // After ordering: Ann (Dal 10), Dan (Dal 9, out), Bob (Was 9, contender), Eve (Dal 8,
    // out), Fay (Was 8, out). Pulling each live entry up leaves the out entries in the order
    // the pass gives: Fay, Eve, Dan.
    Season s = monfix::small_week();
    add_entry(s, "Ann", 10, 20, 17);
    add_entry(s, "Dan", 9, 20, 10);
    add_entry(s, "Bob", 9, 17, 25);
    add_entry(s, "Eve", 8, 24, 3);
    add_entry(s, "Fay", 8, 3, 24);
    EXPECT_EQ(body(monday(s)), (std::vector<Row>{
                                   {"Ann", "10", "Dal", "37 ", "winner", "37 to 41 pts", "3"},
                                   {"Bob", "9", "Was", "42 ", "out", "more than 41 pts", "8"},
                                   {"Fay", "8", "Was", "out", "", "", ""},
                                   {"Eve", "8", "Dal", "out", "", "", ""},
                                   {"Dan", "9", "Dal", "out", "", "", ""},
                               }));
}

TEST(MondayGrid, NoContenderWhenTheNextPickIsTwoBehind) {
    Season s = monfix::small_week();
    add_entry(s, "Ann", 10, 20, 17);
    add_entry(s, "Bob", 9, 20, 14);  // Dal, one behind: out
    add_entry(s, "Cy", 8, 10, 20);   // Was, two behind: no contender group
    const auto b = body(monday(s));
    EXPECT_EQ(b[0], Row({"Ann", "10", "Dal", "37 ", "winner", "winner", "3"}));
    // With nobody live but the first entry the grid keeps its order.
    EXPECT_EQ(b[1], Row({"Bob", "9", "Dal", "out", "", "", ""}));
    EXPECT_EQ(b[2], Row({"Cy", "8", "Was", "out", "", "", ""}));
}

TEST(MondayGrid, MondayScoreChangesNothing) {
    Season before = monfix::small_week();
    Season after = monfix::small_week("10", "31");
    for (Season* s : {&before, &after}) {
        add_entry(*s, "Ann", 3, 20, 17);
        add_entry(*s, "Bob", 3, 17, 20);
        add_entry(*s, "Cy", 2, 17, 24);
    }
    const ScreenView a = monday(before), b = monday(after);
    EXPECT_EQ(poolfix::grid_rows(a, "monday_grid"), poolfix::grid_rows(b, "monday_grid"));
    EXPECT_EQ(body(b)[0], Row({"Ann", "3", "Dal", "37 ", "winner", "out", " "}));
}

TEST(MondayGrid, SixteenPaidEntriesCapTheHeight) {
    Season s = monfix::small_week();
    for (int i = 0; i < 16; ++i) add_entry(s, QStringLiteral("P%1").arg(i), i % 4, 20 + i, 17);
    const ScreenView v = monday(s);
    EXPECT_EQ(v.hints.at("monday_grid.rows"), 17);
    EXPECT_EQ(15 * 18 + 225 * 17, 4095);
    EXPECT_EQ(v.hints.at("monday_grid.height"), 3855);
    EXPECT_EQ(monday_grid_height(15), 15 * 17 + 225 * 16);
    EXPECT_EQ(poolfix::grid_rows(v, "monday_grid").size(), 17u);
}

TEST(MondayGrid, NinePaidEntriesAtFiveDollars) {
    Season s = monfix::small_week();
    for (int i = 0; i < 12; ++i) add_entry(s, QStringLiteral("P%1").arg(i), 1, 20, 17, /*paid=*/i < 9);
    const ScreenView v = monday(s);
    EXPECT_EQ(v.label("Paid_lbl"), QString("9 Paid Entries ($45)"));
    EXPECT_EQ(poolfix::grid_rows(v, "monday_grid").size(), 10u);
    s.pool[0][0] = TaggedValue::dbl(0.1);
    EXPECT_EQ(monday(s).label("Paid_lbl"), QString("9 Paid Entries ($0.9)"));
    // A fee stored in single precision makes a single-precision product.
    s.pool[0][0] = TaggedValue::single(0.1f);
    EXPECT_EQ(monday(s).label("Paid_lbl"), QString("9 Paid Entries ($0.9)"));
}

TEST(MondayGrid, MessagesInsteadOfTheScreen) {
    Season s = monfix::small_week();
    add_entry(s, "Ann", 1, 20, 17, /*paid=*/false);
    ScreenView v = monday(s);
    EXPECT_EQ(v.final_msg, QString("No players or scores yet!"));
    EXPECT_EQ(s.cur_screen, -1);
    EXPECT_EQ(s.entry_count, 1);

    add_entry(s, "Bob", 1, 20, 17);
    select_week(s, 17);
    EXPECT_EQ(monday(s).final_msg, QString("NFL 1997 schedule completed"));

    // An entry whose tiebreaker total reads 0 is no entry, paid or not.
    Season t = monfix::small_week();
    const int p = add_entry(t, "Ann", 1, 20, 17);
    set_pick_text(t, p, field::tiebreak_total, 0, "0");
    EXPECT_EQ(monday(t).final_msg, QString("No players or scores yet!"));
}

TEST(MondayGrid, LeaderPickThatNamesNoTeamLeavesTheOtherHeaderEmpty) {
    Season s = monfix::small_week();
    const int p = add_entry(s, "Ann", 3, 20, 17);
    set_pick_text(s, p, field::monday_pick, 0, "0");
    const ScreenView v = monday(s);
    EXPECT_EQ(row(v, "monday_grid", 0)[4], "If 0   wins");
    EXPECT_EQ(row(v, "monday_grid", 0)[5], "If  wins");
    EXPECT_EQ(body(v)[0][4], "winner");
}

TEST(MondayGrid, ATextFeeIsADataError) {
    Season s = monfix::small_week();
    add_entry(s, "Ann", 3, 20, 17);
    s.pool[0][0] = TaggedValue::text("five");
    const ScreenView v = monday(s);
    ASSERT_TRUE(v.final_msg);
    EXPECT_TRUE(v.final_msg->startsWith("There was a data error."));
}

}  // namespace
}  // namespace o97
