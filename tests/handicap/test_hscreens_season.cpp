// The four screens on the whole 1997 season through the session, as the toolbar buttons
// run them: every week draws (no data error), and a message clears the current screen.

#include "hscreens_fixture.h"

#include "data/reporters.h"
#include "handicap/matchups.h"
#include "handicap/screen_util.h"
#include "session/session.h"

#include <gtest/gtest.h>

using namespace o97;
using namespace o97::fixture;

TEST(HandicapScreens, EveryWeekOf1997Draws) {
    Season s = season_1997();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    const std::vector<std::pair<int, QStringList>> screens = {
        {0, {"spread_grid1", "spread_grid2"}},
        {1, {"nfcegrd", "nfccgrd", "nfcwgrd", "afcegrd", "afccgrd", "afcwgrd"}},
        {3, {"rank1grd", "rank2grd"}},
        {5, {"picks_grid"}},
    };
    for (int k = 0; k < kSelectorWeeks; ++k) {
        select_week(s, k);
        for (const auto& [n, grids] : screens) {
            ASSERT_NE(screen_proc(n), nullptr) << n;
            const ScreenView v = run_screen(s, p, n);
            const bool message = (n == 3 && k < 2) || (n == 5 && (k < 2 || k == 17));
            ASSERT_EQ(v.final_msg.has_value(), message) << "screen " << n << " week " << k + 1;
            if (message) {
                EXPECT_NE(*v.final_msg, kDataErrorText);
                EXPECT_EQ(s.cur_screen, -1);
                continue;
            }
            EXPECT_EQ(s.cur_screen, n);
            for (const QString& g : grids) {
                const auto rows = grid_rows(v, g);
                EXPECT_FALSE(rows.empty()) << g.toStdString() << " week " << k + 1;
                for (const auto& r : rows)
                    for (const auto& cell : r)
                        if (g != "picks_grid") EXPECT_FALSE(cell.isEmpty()) << g.toStdString() << " week " << k + 1;
            }
        }
    }
}

TEST(HandicapScreens, NoNumberInAMarginGivesTheDataErrorMessage) {
    Season s = season_1997();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    select_week(s, 5);
    s.diffs(1, 1) = TaggedValue::text(QStringLiteral("won"));  // after the week tables
    // The text is the one the program's data-error box shows.
    ScriptedMessages box;
    report_data_error(box, 13);
    ASSERT_EQ(box.shown.size(), 1u);
    for (int n : {0, 1, 3, 5}) {
        const ScreenView v = run_screen(s, p, n);
        ASSERT_TRUE(v.final_msg) << n;
        EXPECT_EQ(*v.final_msg, box.shown[0].text) << n;
        EXPECT_EQ(*v.final_msg, kDataErrorText) << n;
        EXPECT_EQ(s.cur_screen, -1);
    }
}

// Every cell, label, colour and hint of the six handicapping screens and the team
// schedules of every game, with the power index the matchups leave, week by week over the
// 1997 season: once as played, once seen from the day after week 9 (the later weeks' last
// results not yet known). The hashes were taken from the screens as they stood before
// their computation was reworked for speed; any change of a cell, a rounding or a row's
// place changes them.
TEST(HandicapScreens, EveryCellOfEveryWeekIsKept) {
    HeadlessPlatform hp;
    Platform p = hp.platform();
    struct Run {
        bool early_today;
        std::vector<const char*> hashes;  // weeks 1..18
    };
    const std::vector<Run> runs = {
        {false,
         {"b778e38f1b51dbce", "947a65ab960c46c1", "777a4624d677152a", "91547495ffff2222", "9370e2a27880ff3a",
          "39f0f519df8ac6b2", "e071c1ad54465e52", "0af18f8318c103fd", "ec73aa42919e69d6", "115a88e24b068a9a",
          "b01e96cb4f692283", "434260316686922d", "c5b32bd23128f58b", "f5d6111d723e2c3a", "d0842bc24856c481",
          "30e8c104b215e54c", "66b0ccec151d6797", "1e783943c92ab928"}},
        {true,
         {"b778e38f1b51dbce", "947a65ab960c46c1", "777a4624d677152a", "91547495ffff2222", "9370e2a27880ff3a",
          "39f0f519df8ac6b2", "e071c1ad54465e52", "0af18f8318c103fd", "ec73aa42919e69d6", "115a88e24b068a9a",
          "85d9f21c72123011", "1d8d33a94b0f208f", "cfbceac220e9de66", "0e7c2cf43bb8f501", "ee10aedd6e4069fc",
          "e1439ba4aefad7ae", "be03809c540c0ef6", "1e783943c92ab928"}},
    };
    for (const Run& run : runs) {
        Season s = season_1997();
        if (run.early_today) s.today = s.week_dates[9];
        std::vector<std::string> got;
        for (int k = 0; k < kSelectorWeeks; ++k) {
            select_week(s, k);
            QString text;
            for (int n : {0, 1, 3, 5, 4}) text += testing_support::view_text(run_screen(s, p, n));
            for (const auto& row : s.power_index) text += row[0].to_text() + ' ' + row[1].to_text() + '\n';
            const ScreenView mv = run_screen(s, p, 4);
            for (int g = 0; g < kMatchupGrids; ++g)
                if (choose_matchup(s, mv, g)) text += testing_support::view_text(run_screen(s, p, 12));
            got.push_back(testing_support::golden_hash(text));
        }
        EXPECT_EQ(got, std::vector<std::string>(run.hashes.begin(), run.hashes.end()))
            << (run.early_today ? "early today" : "as played");
    }
}
