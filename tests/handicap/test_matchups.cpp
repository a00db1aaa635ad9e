// The matchups screen and the schedule view, on small hand-made weeks and on the 1997
// season.

#include "hscreens_fixture.h"

#include "handicap/engine.h"
#include "handicap/matchups.h"
#include "handicap/screen_util.h"
#include "session/session.h"

#include <gtest/gtest.h>

using namespace o97;
using namespace o97::fixture;

namespace {

using Row = std::vector<QString>;

// Week 1 gives every team that plays it a record; week 2 holds one game for each way a
// line and a result can fall. Winners of week 1 rank above its losers, and the teams
// without a week 1 game ("n/a") above both.
const QStringList kLineWeeks = {
    "1,1997-08-31,sun,Arizona,Atlanta,27,20,",
    "1,1997-08-31,sun,Buffalo,Baltimore,30,20,",
    "1,1997-08-31,sun,Carolina,Chicago,21,14,",
    "1,1997-08-31,sun,Cincinnati,Dallas,20,10,",
    "1,1997-08-31,sun,Detroit,Denver,24,17,",
    "1,1997-08-31,sun,Green Bay,Houston,21,,",          // Houston's score not in yet
    "2,1997-09-07,sun,Arizona,Baltimore,24,17,3",       // g0 higher-ranked favourite covers
    "2,1997-09-07,sun,Buffalo,Atlanta,24,17,7",         // g1 push
    "2,1997-09-07,sun,Carolina,Dallas,30,0,",           // g2 off the board
    "2,1997-09-07,sun,Cincinnati,Chicago,17,24,3",      // g3 lower-ranked visitor covers
    "2,1997-09-07,sun,Denver,Detroit,10,24,3",          // g4 higher-ranked visitor covers
    "2,1997-09-07,sun,Green Bay,Houston,,,-3.5",        // g5 visitor favoured, not played
    "2,1997-09-07,sun,Indianapolis,Jacksonville,20,17,0",  // g6 even, home wins
};

// A week 1 in which every team but the given ones plays, paired in team-number order.
QStringList week_without(const QStringList& byes) {
    QStringList playing;
    for (int r = 0; r < kTeams; ++r)
        if (!byes.contains(team_name(r))) playing << team_name(r);
    QStringList games;
    for (int i = 0; i + 1 < playing.size(); i += 2)
        games << QStringLiteral("1,1997-08-31,sun,%1,%2,20,10,3").arg(playing[i], playing[i + 1]);
    return games;
}

int grid_count(const ScreenView& v) {
    int n = 0;
    for (const auto& it : v.items)
        if (it.type == ViewItem::Type::Grid) ++n;
    return n;
}

QString cell(const ScreenView& v, int g, int row, int col) { return grid_rows(v, matchup_grid_name(g))[row][col]; }

}  // namespace

TEST(Matchups, Week18ShowsTheCompletionMessage) {
    Season s = season_1997();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    choose_week(s, 17);
    const ScreenView v = run_screen(s, p, 4);
    ASSERT_TRUE(v.final_msg);
    EXPECT_EQ(*v.final_msg, "NFL 1997 schedule completed");
    EXPECT_EQ(grid_count(v), 0);
    EXPECT_EQ(s.cur_screen, -1);
}

TEST(Matchups, ByeWeeksSetTheGridsShownAndTheByesLine) {
    HeadlessPlatform hp;
    Platform p = hp.platform();
    {
        Season s = season_from_games(week_without({"Buffalo", "Denver", "Miami", "Seattle"}));
        const ScreenView v = show_matchups(s, p);
        EXPECT_EQ(s.bye_count, 4);
        EXPECT_EQ(grid_count(v), 13);
        EXPECT_NE(v.grid("MatchupGrid(12)"), nullptr);
        EXPECT_EQ(v.grid("MatchupGrid(13)"), nullptr);
        EXPECT_EQ(v.grid("MatchupGrid(14)"), nullptr);
        EXPECT_EQ(v.hints.at(kHintGames), 13);
        EXPECT_EQ(v.label("byes_lbl"), QString("Byes:    Buffalo  Denver  Miami  Seattle"));
    }
    {
        Season s = season_from_games(week_without({}));
        const ScreenView v = show_matchups(s, p);
        EXPECT_EQ(grid_count(v), 15);
        EXPECT_EQ(v.label("byes_lbl"), QString("Byes: None"));
    }
}

TEST(Matchups, ScrollBarValuesAndBoxTops) {
    EXPECT_EQ(kScrollLarge, (kScrollMax + 1) / 3);
    EXPECT_EQ(kScrollSmall, (kScrollMax * 2 + 25) / 50);  // 5460 / 25 = 218.4, rounded
    Season s = season_1997();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    const ScreenView v = show_matchups(s, p);
    EXPECT_EQ(v.hints.at(kHintScrollMax), 5460);
    EXPECT_EQ(v.hints.at(kHintScrollLarge), 1820);
    EXPECT_EQ(v.hints.at(kHintScrollSmall), 218);
    EXPECT_EQ(v.hints.at(kHintScrollValue), 0);
}

// The line stands on the favourite's row without its sign; "even" and "off" on the home
// row. Green: a played game with a line whose higher-ranked team covered.
TEST(Matchups, LinePlacementAndTheCoveredHigherRankedGreen) {
    Season s = season_from_games(kLineWeeks);
    HeadlessPlatform hp;
    Platform p = hp.platform();
    choose_week(s, 1);
    const ScreenView v = show_matchups(s, p);
    ASSERT_FALSE(v.final_msg);
    ASSERT_EQ(grid_count(v), 7);

    struct Case {
        const char* what;
        QString visitor, home, visitor_line, home_line;
        bool home_ranked_higher;
        bool green;
    };
    const Case cases[] = {
        {"home favoured by 3 covers", "Baltimore", "Arizona", "  ", "3", true, true},
        {"higher-ranked wins by exactly the line: push", "Atlanta", "Buffalo", "  ", "7", true, false},
        {"off the board, won by 30", "Dallas", "Carolina", "  ", "off", true, false},
        {"lower-ranked visitor covers", "Chicago", "Cincinnati", "  ", "3", true, false},
        {"higher-ranked visitor covers", "Detroit", "Denver", "  ", "3", false, true},
        {"visitor favoured by 3.5, no scores", "Houston", "Green Bay", "3.5", "  ", true, false},
        {"even line, home wins", "Jacksonville", "Indianapolis", "  ", "even", true, true},
    };
    for (int g = 0; g < 7; ++g) {
        const Case& c = cases[g];
        SCOPED_TRACE(c.what);
        const auto rows = grid_rows(v, matchup_grid_name(g));
        EXPECT_EQ(rows[0][0], c.visitor);
        EXPECT_EQ(rows[1][0], c.home);
        EXPECT_EQ(rows[0][1], c.visitor_line);
        EXPECT_EQ(rows[1][1], c.home_line);
        EXPECT_EQ(rows[1][2].toInt() < rows[0][2].toInt(), c.home_ranked_higher);
        const auto color = v.color(matchup_grid_name(g));
        EXPECT_EQ(color.has_value(), c.green);
        if (color) {
            EXPECT_EQ(*color, (Rgb{195, 255, 195}));
        }
    }
}

// The green needs the covering team to be the higher-ranked one, whichever row it is on.
TEST(Matchups, LowerRankedTeamThatCoversIsNotGreen) {
    HeadlessPlatform hp;
    Platform p = hp.platform();
    struct Case {
        const char* what;
        QString week2;
        bool green;
    };
    // Week 1: Arizona wins, Atlanta loses, so Atlanta ranks below Arizona in week 2.
    const Case cases[] = {
        {"lower-ranked home underdog covers", "2,1997-09-07,sun,Atlanta,Arizona,30,10,-3", false},
        {"lower-ranked home favourite covers", "2,1997-09-07,sun,Atlanta,Arizona,30,10,3", false},
        {"higher-ranked visitor favourite covers", "2,1997-09-07,sun,Atlanta,Arizona,10,30,-3", true},
        {"higher-ranked visitor underdog covers", "2,1997-09-07,sun,Atlanta,Arizona,20,21,3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Season s = season_from_games({"1,1997-08-31,sun,Arizona,Atlanta,27,20,", c.week2});
        choose_week(s, 1);
        const ScreenView v = show_matchups(s, p);
        ASSERT_FALSE(v.final_msg);
        ASSERT_EQ(cell(v, 0, 1, 0), "Atlanta");
        ASSERT_GT(cell(v, 0, 1, 2).toInt(), cell(v, 0, 0, 2).toInt());
        EXPECT_EQ(v.color("MatchupGrid(0)").has_value(), c.green);
    }
}

// Every figure of both rows of one game, worked by hand. Arizona beat Atlanta (then
// .000, a -500 team) by 7 at home: 7 x 1.2 = 8.4 -> 8, x 1.1 (week 1) = 8.8 -> 9.
// Baltimore lost by 10 at Buffalo (1.000, +500) on turf: 10 x 1.1 = 11, x 1.1 = 12.1 ->
// 12, a single +500 loss limited to -10.
TEST(Matchups, RowsCarryRanksFieldRecordsAndMargins) {
    Season s = season_from_games(kLineWeeks);
    HeadlessPlatform hp;
    Platform p = hp.platform();
    choose_week(s, 1);
    const ScreenView v = show_matchups(s, p);
    auto rows = grid_rows(v, "MatchupGrid(0)");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][2], QString::number(power_row(s, "Arizona") + 1));
    EXPECT_EQ(rows[0][2], QString::number(power_row(s, "Baltimore") + 1));
    rows[0][2] = rows[1][2] = "r";
    EXPECT_EQ(rows[1], (Row{"Arizona", "3", "r", "grass", "0-0", ".0", "1-0", "9.0", "1-0", "W", "1-0", "0-0", "1-0",
                            "0-0"}));
    EXPECT_EQ(rows[0], (Row{"Baltimore", "  ", "r", "", "0-1", "-10.0", "0-0", ".0", "0-1", "L", "0-0", "0-1", "0-0",
                            "0-1"}));
    // Buffalo's field is turf.
    EXPECT_EQ(cell(v, 1, 1, 3), "turf");
    // The week's byes, in team-number order.
    EXPECT_EQ(v.label("byes_lbl"),
              QString("Byes:    Kansas City  Miami  Minnesota  New England  New Orleans  NY Giants  NY Jets  "
                      "Oakland  Philadelphia  Pittsburgh  San Diego  San Francisco  Seattle  St. Louis  "
                      "Tampa Bay  Washington"));
}

// "Week 01": nothing before it, so every record is 0-0, every margin .0, every last
// result n/a, and all ranks are equal ("n/a"), leaving team-number order.
TEST(Matchups, Week01HasNoStatisticsAndRanksInTeamOrder) {
    Season s = season_1997();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    const ScreenView v = show_matchups(s, p);
    ASSERT_EQ(grid_count(v), 15);
    for (int g = 0; g < 15; ++g) {
        const auto rows = grid_rows(v, matchup_grid_name(g));
        for (int r = 0; r < 2; ++r) {
            const auto team = find_team(s, rows[r][0]);
            ASSERT_TRUE(team) << rows[r][0].toStdString();
            EXPECT_EQ(rows[r][2], QString::number(*team));
            for (int c : {4, 6, 8, 10, 11, 12, 13}) EXPECT_EQ(rows[r][c], "0-0");
            EXPECT_EQ(rows[r][5], ".0");
            EXPECT_EQ(rows[r][7], ".0");
            EXPECT_EQ(rows[r][9], "n/a");
        }
        EXPECT_EQ(rows[0][3], "");  // the visitor's field stays empty
    }
    // Ranks by team number still decide the green: Baltimore (3), home underdog by 3,
    // lost 27-28 to Jacksonville (14) and covered; Minnesota (17) covered at Buffalo (4).
    EXPECT_EQ(cell(v, 0, 1, 0), "Baltimore");
    EXPECT_TRUE(v.color("MatchupGrid(0)"));
    EXPECT_EQ(cell(v, 1, 0, 0), "Minnesota");
    EXPECT_FALSE(v.color("MatchupGrid(1)"));
    EXPECT_EQ(v.label("byes_lbl"), QString("Byes: None"));
}

TEST(Matchups, CellOfTheWrongKindGivesTheDataErrorMessage) {
    HeadlessPlatform hp;
    Platform p = hp.platform();
    {
        Season s = season_from_games(kLineWeeks);
        choose_week(s, 1);
        s.odds(1, 2) = TaggedValue::text("three");  // Arizona's line in week 2
        const ScreenView v = show_matchups(s, p);
        ASSERT_TRUE(v.final_msg);
        EXPECT_EQ(*v.final_msg, kDataErrorText);
    }
    {
        Season s = season_from_games(kLineWeeks);
        choose_week(s, 2);
        s.match_team1 = "Arizona";
        s.match_team2 = "Baltimore";
        s.diffs(1, 1) = TaggedValue::text("x");  // Arizona's week 1 margin
        const ScreenView v = game_results(s, p);
        ASSERT_TRUE(v.final_msg);
        EXPECT_EQ(*v.final_msg, kDataErrorText);
    }
}

// A click on grid 0 of "Week 02" opens Arizona (home, left) and Baltimore (right).
TEST(Schedule, BothTeamsWithScoresOnlyBeforeTheSelectedWeek) {
    Season s = season_from_games(kLineWeeks);
    HeadlessPlatform hp;
    Platform p = hp.platform();
    choose_week(s, 1);
    const ScreenView mv = run_screen(s, p, 4);
    ASSERT_TRUE(choose_matchup(s, mv, 0));
    EXPECT_EQ(s.match_team1, "Arizona");
    EXPECT_EQ(s.match_team2, "Baltimore");
    ScreenView v = run_screen(s, p, 12);
    EXPECT_EQ(s.cur_screen, 12);
    auto left = grid_rows(v, "sched_grid(0)");
    auto right = grid_rows(v, "sched_grid(1)");
    ASSERT_EQ(left.size(), 17u);
    ASSERT_EQ(right.size(), 17u);
    EXPECT_EQ(left[0], (Row{"1", " ", "Atlanta", "27 - 20"}));
    EXPECT_EQ(left[1], (Row{"2", " ", "Baltimore", " "}));  // the selected week: no score yet
    EXPECT_EQ(left[2], (Row{"3", " ", "bye", " "}));
    EXPECT_EQ(left[16], (Row{"17", " ", "bye", " "}));
    EXPECT_EQ(right[0], (Row{"1", "@", "Buffalo", "20 - 30"}));
    EXPECT_EQ(right[1], (Row{"2", "@", "Arizona", " "}));
    EXPECT_EQ(v.label("teamname_lbl(0)"), QString("Arizona (1-0)"));
    EXPECT_EQ(v.label("teamname_lbl(1)"), QString("Baltimore (0-1)"));

    // The week selector while the schedules are shown: the matchups run, then the same
    // two teams' schedules for the new week.
    select_week(s, 2);
    v = rerun_current_screen(s, p);
    EXPECT_EQ(v.screen, 12);
    EXPECT_EQ(s.cur_screen, 12);
    left = grid_rows(v, "sched_grid(0)");
    right = grid_rows(v, "sched_grid(1)");
    EXPECT_EQ(left[1], (Row{"2", " ", "Baltimore", "24 - 17"}));
    EXPECT_EQ(right[1], (Row{"2", "@", "Arizona", "17 - 24"}));
    EXPECT_EQ(v.label("teamname_lbl(0)"), QString("Arizona (2-0)"));
    EXPECT_EQ(v.label("teamname_lbl(1)"), QString("Baltimore (0-2)"));

    // "Week 01": nothing played yet.
    select_week(s, 0);
    s.cur_screen = 12;
    v = game_results(s, p);
    EXPECT_EQ(grid_rows(v, "sched_grid(0)")[0], (Row{"1", " ", "Atlanta", " "}));
    EXPECT_EQ(v.label("teamname_lbl(0)"), QString("Arizona (0-0)"));
}

TEST(Schedule, MissingOpponentScoreLeavesTheScoreBlank) {
    Season s = season_from_games(kLineWeeks);
    HeadlessPlatform hp;
    Platform p = hp.platform();
    choose_week(s, 1);
    const ScreenView mv = show_matchups(s, p);
    ASSERT_TRUE(choose_matchup(s, mv, 5));  // Houston at Green Bay
    const ScreenView v = game_results(s, p);
    EXPECT_EQ(grid_rows(v, "sched_grid(0)")[0], (Row{"1", " ", "Houston", " "}));
    EXPECT_EQ(grid_rows(v, "sched_grid(1)")[0], (Row{"1", "@", "Green Bay", " "}));
    EXPECT_EQ(v.label("teamname_lbl(0)"), QString("Green Bay (0-0)"));
}

TEST(Schedule, TeamNotInTheTableShowsItsNameAndNothingElse) {
    Season s = season_from_games(kLineWeeks);
    HeadlessPlatform hp;
    Platform p = hp.platform();
    choose_week(s, 2);
    s.match_team1 = "Arizona";
    s.match_team2 = "Baltimore";
    (void)game_results(s, p);  // leaves Arizona's 2-0 in the record rows
    s.match_team1 = " ";       // as at start-up, before any click
    const ScreenView v = game_results(s, p);
    for (const auto& row : grid_rows(v, "sched_grid(0)")) EXPECT_EQ(Row(row.begin() + 1, row.end()), (Row{" ", " ", " "}));
    EXPECT_EQ(v.label("teamname_lbl(0)"), QString("  (0-0)"));
    EXPECT_EQ(v.label("teamname_lbl(1)"), QString("Baltimore (0-2)"));
}

// The 1997 season: every week of both screens draws, with one grid per game.
TEST(Matchups1997, EveryWeekOfBothScreensDraws) {
    Season s = season_1997();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    for (int k = 0; k < 17; ++k) {
        SCOPED_TRACE(k);
        choose_week(s, k);
        const ScreenView mv = run_screen(s, p, 4);
        ASSERT_FALSE(mv.final_msg) << mv.final_msg->toStdString();
        const int games = static_cast<int>(week_games(s, k + 1).size());
        EXPECT_EQ(grid_count(mv), games);
        EXPECT_EQ(games, 15 - s.bye_count / 2);
        for (int g = 0; g < games; ++g) {
            ASSERT_TRUE(choose_matchup(s, mv, g));
            const ScreenView v = run_screen(s, p, 12);
            ASSERT_FALSE(v.final_msg);
            EXPECT_EQ(grid_rows(v, "sched_grid(0)").size(), 17u);
            EXPECT_EQ(grid_rows(v, "sched_grid(1)").size(), 17u);
        }
        EXPECT_FALSE(choose_matchup(s, mv, games));
    }
    choose_week(s, 17);
    EXPECT_TRUE(run_screen(s, p, 4).final_msg);
}

// "Week 10" of 1997: Seattle at Denver, Denver favoured by 9.5 and 7-1 before the week
// (its bye in week 7, its only loss 25-28 at Oakland in week 8).
TEST(Matchups1997, Week10DenverAndAByeInWeek5) {
    Season s = season_1997();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    choose_week(s, 9);
    const ScreenView mv = run_screen(s, p, 4);
    int denver = -1, week5_bye = -1;
    for (int g = 0; g < grid_count(mv); ++g) {
        if (cell(mv, g, 1, 0) == "Denver") denver = g;
        const auto home = find_team(s, cell(mv, g, 1, 0));
        if (week5_bye < 0 && home && s.where(*home, 5) == "b") week5_bye = g;
    }
    ASSERT_GE(denver, 0);
    EXPECT_EQ(cell(mv, denver, 0, 0), "Seattle");
    EXPECT_EQ(cell(mv, denver, 1, 1), "9.5");
    EXPECT_EQ(cell(mv, denver, 0, 1), "  ");
    EXPECT_EQ(cell(mv, denver, 1, 3), "grass");

    ASSERT_TRUE(choose_matchup(s, mv, denver));
    ScreenView v = run_screen(s, p, 12);
    EXPECT_EQ(v.label("teamname_lbl(0)"), QString("Denver (7-1)"));
    const auto rows = grid_rows(v, "sched_grid(0)");
    EXPECT_EQ(rows[6], (Row{"7", " ", "bye", " "}));
    EXPECT_EQ(rows[7], (Row{"8", "@", "Oakland", "25 - 28"}));
    EXPECT_EQ(rows[9], (Row{"10", " ", "Seattle", " "}));

    ASSERT_GE(week5_bye, 0);
    ASSERT_TRUE(choose_matchup(s, mv, week5_bye));
    v = run_screen(s, p, 12);
    EXPECT_EQ(grid_rows(v, "sched_grid(0)")[4], (Row{"5", " ", "bye", " "}));
}

// A home team whose opponent names no team: the visitor's row stays empty (only the line
// column has its blanks), no figures, no green.
TEST(Matchups, OpponentNotInTheTeamsTableLeavesTheVisitorRowEmpty) {
    Season s = season_from_games(kLineWeeks);
    HeadlessPlatform hp;
    Platform p = hp.platform();
    choose_week(s, 1);
    s.matchups(1, 2) = "Nowhere";  // Arizona's week 2 opponent
    const ScreenView v = show_matchups(s, p);
    ASSERT_FALSE(v.final_msg);
    const auto rows = grid_rows(v, "MatchupGrid(0)");
    EXPECT_EQ(rows[0], (Row{"", "  ", "", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[1][0], "Arizona");
    EXPECT_EQ(rows[1][1], "3");
    EXPECT_FALSE(v.color("MatchupGrid(0)"));
}

// A matchup reached by the keyboard scrolls into the view (3600 twips high, grids 510): one
// already in sight stays put, one below brings its bottom in, one above its top, within
// the scroll bar's range.
TEST(Matchups, ScrollToAGridMovesAsLittleAsItCan) {
    const struct {
        int grid, value, expected;
    } cases[] = {
        {0, 0, 0},        // in sight at the top
        {4, 0, 0},        // the first box's last grid: 2520..3030, in sight
        {5, 0, 90},       // the second box's first grid: 3120..3630, its bottom just below the view
        {6, 3000, 3000},  // in sight
        {1, 3000, 660},   // above: its top (with the box's margin) comes in
        {14, 0, 5460},    // the last grid: as far as the scroll bar goes
        {10, 5460, 5460}, // in sight at the bottom
    };
    for (const auto& c : cases)
        EXPECT_EQ(scroll_to_grid(c.grid, c.value, 510, 3600, kScrollMax), c.expected) << c.grid << " from " << c.value;
}
