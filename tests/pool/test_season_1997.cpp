// Monday Matchups and Weekly Summaries over the real 1997 season with a made-up pool of
// 20 players: every week draws, and the season table adds up to the correct picks of the
// paid entries, counted here straight from the scores.

#include "support_pool.h"

#include "mainwin/session.h"
#include "platform/seams.h"
#include "pool/monday.h"
#include "pool/players.h"
#include "pool/season_screen.h"
#include "tools/makepool/pool_gen.h"

#include <gtest/gtest.h>

#include <set>

namespace o97 {
namespace {

Season season_with_pool() {
    Season s = poolfix::season_1997();
    poolgen::Options o;
    o.players = 20;
    o.seed = 42;
    o.paid_rate = 0.7;
    o.entry_rate = 0.9;
    for (int w = 0; w < 17; ++w) o.weeks.push_back(w);
    QString error;
    EXPECT_TRUE(poolgen::make_pool(s, o, &error)) << error.toStdString();
    return s;
}

// The abbreviations of game week gw's straight-up winners, from the scores.
std::set<QString> winners_from_scores(const Season& s, int gw) {
    std::set<QString> out;
    for (int t = 1; t <= kTeams; ++t) {
        const auto opp = find_team(s, s.matchups(t, gw));
        if (!opp) continue;
        const int a = s.scores(t, gw), b = s.scores(*opp, gw);
        if (a != kNoValue && b != kNoValue && a > b) out.insert(team_abbrev(t - 1));
    }
    return out;
}

// Correct picks (fields 0 to 14) of week index w's paid entries.
int correct_paid_picks(const Season& s, int w) {
    const auto winners = winners_from_scores(s, w + 1);
    int n = 0;
    for (int p = 0; p < player_count(s); ++p) {
        if (pick_number(s, p, field::tiebreak_total, w) <= 0 || pick_text(s, p, field::entry_paid, w) != "1  ")
            continue;
        for (int f = 0; f <= field::monday_pick; ++f)
            if (winners.count(pick_text(s, p, f, w))) ++n;
    }
    return n;
}

int column_sum(const ScreenView& v, const QString& grid, int col) {
    int sum = 0;
    const auto rows = poolfix::grid_rows(v, grid);
    for (size_t r = 1; r < rows.size(); ++r) sum += rows[r][col].toInt();
    return sum;
}

TEST(Season1997, BothScreensDrawEveryWeek) {
    Season s = season_with_pool();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    for (int k = 0; k < 18; ++k) {
        poolfix::choose_week(s, k);
        const ScreenView m = run_screen(s, p, kMondayScreen);
        if (k == 17) {
            EXPECT_EQ(m.final_msg, QString("NFL 1997 schedule completed"));
        } else {
            ASSERT_FALSE(m.final_msg) << "week " << k + 1 << ": " << m.final_msg->toStdString();
            const auto rows = poolfix::grid_rows(m, "monday_grid");
            ASSERT_EQ(static_cast<int>(rows.size()), s.paid_count + 1) << k;
            // The first entry always has a fate; an out entry has none.
            EXPECT_FALSE(rows[1][4].isEmpty() && rows[1][5].isEmpty()) << k;
            for (size_t r = 1; r < rows.size(); ++r) {
                if (rows[r][3] == "out") {
                    EXPECT_TRUE(rows[r][4].isEmpty() && rows[r][5].isEmpty() && rows[r][6].isEmpty()) << k;
                } else {
                    EXPECT_TRUE(!rows[r][4].isEmpty() || !rows[r][5].isEmpty()) << "week " << k + 1 << " row " << r;
                }
            }
            EXPECT_TRUE(rows[0][4].startsWith("If ") && rows[0][4].endsWith(" wins")) << k;
        }
        const ScreenView w = run_screen(s, p, kSeasonScreen);
        ASSERT_FALSE(w.final_msg) << k;
        EXPECT_EQ(w.label("Label9(1)"), QString("20 players in the pool."));
        EXPECT_EQ(poolfix::grid_rows(w, "season_grid(1)").size(), 21u);
    }
}

TEST(Season1997, SeasonTableAddsUpToTheCorrectPicksOfPaidEntries) {
    Season s = season_with_pool();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    int expected = 0;
    for (int k = 0; k < 17; ++k) {
        poolfix::choose_week(s, k);
        const ScreenView v = run_screen(s, p, kSeasonScreen);
        const int week = correct_paid_picks(s, k);
        expected += week;
        ASSERT_NE(v.grid("season_grid(0)"), nullptr) << k;
        EXPECT_EQ(column_sum(v, "season_grid(0)", 2), week) << "week " << k + 1;
        EXPECT_EQ(column_sum(v, "season_grid(1)", 2), expected) << "through week " << k + 1;
        EXPECT_EQ(v.label("Label7(1)"), selector_text(k));
        // The week's first entry is a leader: its "+/-" is filled.
        if (column_sum(v, "season_grid(0)", 2) > 0) EXPECT_NE(poolfix::row(v, "season_grid(0)", 1)[5], " ") << k;
    }
    // Choosing "Week 18" keeps every week's results.
    poolfix::choose_week(s, 17);
    const ScreenView v = run_screen(s, p, kSeasonScreen);
    EXPECT_EQ(v.label("Label20"), QString("Final Season Standings"));
    EXPECT_EQ(column_sum(v, "season_grid(1)", 2), expected);
    EXPECT_GT(expected, 0);
}

// The generated pool is scored as the pool master's viewing of every week scores it: the
// season table of "Week 18" counts every week straight away, and viewing the weeks one by
// one changes no cell of the pick table. The selected week keeps its tables.
TEST(Season1997, GeneratedWeeksAreScoredAsTheScreenScoresThem) {
    HeadlessPlatform hp;
    Platform p = hp.platform();
    Season fresh = season_with_pool();
    int expected = 0;
    for (int k = 0; k < 17; ++k) expected += correct_paid_picks(fresh, k);
    poolfix::choose_week(fresh, 17);
    EXPECT_EQ(column_sum(run_screen(fresh, p, kSeasonScreen), "season_grid(1)", 2), expected);

    Season s = season_with_pool();
    const auto generated = s.picks;
    for (int k = 0; k < 17; ++k) {
        poolfix::choose_week(s, k);
        run_screen(s, p, kSeasonScreen);
    }
    EXPECT_TRUE(s.picks == generated);

    Season at9 = poolfix::season_1997();
    poolfix::choose_week(at9, 9);
    const auto winners = at9.week_winners;
    const int byes = at9.bye_count;
    poolfix::add_made_up_pool(at9, 10, {0, 4, 12}, 7);
    EXPECT_EQ(at9.cur_week, 9);
    EXPECT_EQ(at9.week_winners, winners);
    EXPECT_EQ(at9.bye_count, byes);
}

}  // namespace
}  // namespace o97
