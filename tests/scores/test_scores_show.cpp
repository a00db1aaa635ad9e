// Drawing the scores screen: the rows of the 1997 weeks with their day pictures, the
// completion message of "Week 18", and a damaged cell that the drawing reports and passes.

#include "scores_fixture.h"

#include "handicap/screen_util.h"

using namespace o97;
using namespace o97::scores_test;

namespace {

// Row index -> picture of every row that has one.
std::map<int, std::string> pictures(const ScreenView& v) {
    std::map<int, std::string> out;
    const auto& rows = v.grid(kScoreGrid)->rows;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (!rows[i][kPictureCol].isEmpty()) out[i] = (rows[i][kPictureCol] + " " + rows[i][kNameCol]).toStdString();
    return out;
}

TEST(ScoresShow, DayPicturesOf1997) {
    Season s = testing_support::season_1997();
    struct WeekCase {
        int week;
        std::map<int, std::string> expected;
        int box_count;
    };
    const WeekCase cases[] = {
        {1, {{12, "pinmon Chicago"}}, 30},
        // Two Monday games: only the first is marked.
        {9, {{6, "pinmon Chicago"}}, 28},
        {14, {{6, "pinthu1 Houston"}, {8, "pinthu2 Chicago"}, {14, "pinmon Green Bay"}}, 30},
        // Saturday games in game order: New England's before the Giants'.
        {16, {{14, "pinsat1 Pittsburgh"}, {18, "pinsat2 Washington"}, {26, "pinmon Denver"}}, 30},
    };
    for (const WeekCase& c : cases) {
        SCOPED_TRACE(c.week);
        testing_support::choose_week(s, c.week - 1);
        const ScreenView v = testing_support::run_screen_headless(s, kScoresScreen);
        EXPECT_EQ(v.hints.at(kBoxCountHint), c.box_count);
        EXPECT_EQ(static_cast<int>(v.grid(kScoreGrid)->rows.size()), c.box_count);
        EXPECT_EQ(pictures(v), c.expected);
        EXPECT_EQ(s.cur_screen, kScoresScreen);
    }
}

TEST(ScoresShow, RowsOfAPlayedWeek) {
    Season s = testing_support::season_1997();
    const ScreenView v = testing_support::run_screen_headless(s, kScoresScreen);
    const auto& rows = v.grid(kScoreGrid)->rows;
    // Jacksonville (by 3) won 28-27 at Baltimore: Baltimore covered as the underdog.
    EXPECT_EQ(rows[0], (std::vector<QString>{"Jacksonville", "3", "28", "255,255,255", ""}));
    EXPECT_EQ(rows[1], (std::vector<QString>{"Baltimore", "", "27", "255,190,190", ""}));
    // Minnesota 34-13 at Buffalo (by 2.5): the underdog covered.
    EXPECT_EQ(rows[2], (std::vector<QString>{"Minnesota", "", "34", "255,190,190", ""}));
    EXPECT_EQ(rows[3], (std::vector<QString>{"Buffalo", "2.5", "13", "255,255,255", ""}));
    // Denver (by 6.5) 19-3: the favourite covered.
    EXPECT_EQ(rows[9], (std::vector<QString>{"Denver", "6.5", "19", "195,255,195", ""}));
    EXPECT_EQ(v.grid(kScoreGrid)->cell_back.at({9, kNameCol}), (Rgb{195, 255, 195}));
}

TEST(ScoresShow, Week18ShowsOnlyTheCompletionMessage) {
    Season s = testing_support::season_1997();
    testing_support::choose_week(s, 17);
    const ScreenView v = testing_support::run_screen_headless(s, kScoresScreen);
    ASSERT_TRUE(v.final_msg);
    EXPECT_EQ(*v.final_msg, "NFL 1997 schedule completed");
    EXPECT_TRUE(v.items.empty());
    EXPECT_EQ(s.cur_screen, -1);
}

TEST(ScoresShow, DataErrorIsReportedAndTheDrawingGoesOn) {
    Screen sc;
    sc.s.odds(kArizona, 1) = TaggedValue::text("abc");  // a line that is no number
    sc.s.scores(kBuffalo, 1) = 10;
    sc.draw();
    // The colours and the line boxes of that game each meet the cell once.
    ASSERT_EQ(sc.hp.messages.shown.size(), 2u);
    for (const auto& m : sc.hp.messages.shown) {
        EXPECT_EQ(m.text, data_error_message());
        EXPECT_EQ(m.icon, Icon::Question);
        EXPECT_EQ(m.buttons, Buttons::OK);
    }
    const auto& rows = sc.view.grid(kScoreGrid)->rows;
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::vector<QString>{"Dallas", "", "", "255,255,255", ""}));
    EXPECT_EQ(rows[1], (std::vector<QString>{"Arizona", "", "", "255,255,255", ""}));
    EXPECT_EQ(rows[3], (std::vector<QString>{"Buffalo", "off", "10", "235,235,235", ""}));
    EXPECT_EQ(rows[4][kPictureCol], "pinmon");
    // The entry takes the drawn boxes as they stand.
    EXPECT_EQ(sc.e.box_count(), 6);
    EXPECT_EQ(sc.e.text(BoxKind::Score, 3), "10");
}

}  // namespace
