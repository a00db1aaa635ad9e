// Weekly Summaries: the week's scoring into the pick table, the week table with the
// Monday-night tiebreak and its "tie" marks, the season table and the labels, on a small
// week (support_monday.h).

#include "support_monday.h"

#include "handicap/engine.h"
#include "session/session.h"
#include "platform/seams.h"
#include "pool/monday.h"
#include "pool/players.h"
#include "pool/season_screen.h"

#include <gtest/gtest.h>

#include <optional>

namespace o97 {
namespace {

using monfix::add_entry;
using poolfix::row;
using Row = QStringList;

ScreenView weekly(Season& s) { return poolfix::run_screen_headless(s, kSeasonScreen); }

// Week-table rows 1..k.
std::vector<Row> week_body(const ScreenView& v, int k) {
    std::vector<Row> out;
    for (int r = 1; r <= k; ++r) out.push_back(row(v, "season_grid(0)", r));
    return out;
}

TEST(WeekTable, LeadersOrderedByTheMondayTotal) {
    // 24-20: total 44, margin 4. The leaders have the three Sunday winners and Dal.
    for (bool reversed : {false, true}) {
        Season s = monfix::small_week("24", "20");
        std::vector<std::pair<int, int>> scores = {{21, 20}, {24, 20}, {27, 20}, {32, 20}};
        if (reversed) std::reverse(scores.begin(), scores.end());
        for (auto [h, vis] : scores) add_entry(s, QStringLiteral("P%1").arg(h + vis), 3, h, vis);
        add_entry(s, "Low", 1, 30, 10);
        const ScreenView v = weekly(s);
        EXPECT_EQ(week_body(v, 5), (std::vector<Row>{
                                       {"1", "P44", "4", "0", "Dal", "+0", "+0"},
                                       {"2", "P41", "4", "0", "Dal", "-3", "-3"},
                                       {"3", "P47", "4", "0", "Dal", "+3", "+3"},
                                       {"4", "P52", "4", "0", "Dal", "+8", "+8"},
                                       {"5", "Low", "2", "2", "Dal", " ", " "},
                                   }))
            << (reversed ? "reversed" : "in order");
    }
}

TEST(WeekTable, LevelTotalsGoByTheMarginThenTie) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> scores;  // tiebreakers of two or three leaders
        std::vector<Row> body;
    } cases[] = {
        {"exact margin first",
         {{26, 18}, {24, 20}},
         {{"1", "P24", "4", "0", "Dal", "+0", "+0"}, {"2", "P26", "4", "0", "Dal", "+0", "+4"}}},
        {"the most negative margin error first",
         {{25, 19}, {23, 21}},
         {{"1", "P23", "4", "0", "Dal", "+0", "-2"}, {"2", "P25", "4", "0", "Dal", "+0", "+2"}}},
        {"only the leaders level with the first on the total go by the margin",
         {{27, 20}, {25, 16}, {26, 18}, {24, 20}},
         {{"1", "P24", "4", "0", "Dal", "+0", "+0"},
          {"2", "P26", "4", "0", "Dal", "+0", "+4"},
          {"3", "P25", "4", "0", "Dal", "-3", "+5"},
          {"4", "P27", "4", "0", "Dal", "+3", "+3"}}},
        {"same total and margin: tie",
         {{24, 20}, {24, 20}, {26, 18}},
         {{"tie", "P24", "4", "0", "Dal", "+0", "+0"},
          {"tie", "P24", "4", "0", "Dal", "+0", "+0"},
          {"3", "P26", "4", "0", "Dal", "+0", "+4"}}},
    };
    for (const auto& c : cases) {
        Season s = monfix::small_week("24", "20");
        for (auto [h, vis] : c.scores) add_entry(s, QStringLiteral("P%1").arg(h), 3, h, vis);
        EXPECT_EQ(week_body(weekly(s), static_cast<int>(c.body.size())), c.body) << c.what;
    }
}

TEST(WeekTable, TieNeedsTheSameTotalTextAndMargin) {
    // Level on wins and margin error but not on the total: no tie.
    Season s = monfix::small_week("24", "20");
    add_entry(s, "Ann", 3, 23, 19);  // 42, margin 4
    add_entry(s, "Bob", 3, 25, 21);  // 46, margin 4
    const ScreenView v = weekly(s);
    EXPECT_EQ(poolfix::column(v, "season_grid(0)", 0).mid(1, 2), QStringList({"1", "2"}));
}

// The states a week goes through: a game without both scores counts for nobody, and the
// tiebreaker columns stay blank until the Monday-night game has both scores. Ann picked
// Arz, Buf and Dal with 24-20; Bob Atl, Buf and Was with 21-17. Monday Matchups never
// counts the Monday-night game, so it reads the same from Sunday night on.
TEST(WeekTable, StatesOfAWeek) {
    struct Case {
        const char* what;
        QString sunday_home, sunday_visitor, dal, was;
        std::vector<Row> week, season;
        const char* stored_games;
        QStringList monday_wins;
    } cases[] = {
        {"no score", "", "", "", "",
         {{"1", "Ann", "0", "0", "Dal", " ", " "}, {"2", "Bob", "0", "0", "Was", " ", " "}},
         {{"1", "Ann", "0", "0", "0"}, {"2", "Bob", "0", "0", "0"}}, "0  ", {"0", "0"}},
        {"Sunday scored, Monday not", "20", "10", "", "",
         {{"1", "Ann", "2", "0", "Dal", " ", " "}, {"2", "Bob", "1", "1", "Was", " ", " "}},
         {{"1", "Ann", "2", "0", "1.000"}, {"2", "Bob", "1", "1", ".500"}}, "2  ", {"2", "1"}},
        {"one Monday score only", "20", "10", "24", "",
         {{"1", "Ann", "2", "0", "Dal", " ", " "}, {"2", "Bob", "1", "1", "Was", " ", " "}},
         {{"1", "Ann", "2", "0", "1.000"}, {"2", "Bob", "1", "1", ".500"}}, "2  ", {"2", "1"}},
        {"complete", "20", "10", "24", "20",
         {{"1", "Ann", "3", "0", "Dal", "+0", "+0"}, {"2", "Bob", "1", "2", "Was", " ", " "}},
         {{"1", "Ann", "3", "0", "1.000"}, {"2", "Bob", "1", "2", ".333"}}, "3  ", {"2", "1"}},
    };
    std::optional<std::vector<std::vector<QString>>> sunday_night_matchups;
    for (const auto& c : cases) {
        Season s = poolfix::season_from_games({
            poolfix::game(1, "sun", "Arizona", "Atlanta", c.sunday_home, c.sunday_visitor),
            poolfix::game(1, "sun", "Baltimore", "Buffalo", c.sunday_home.isEmpty() ? "" : "14",
                          c.sunday_visitor.isEmpty() ? "" : "21"),
            poolfix::game(1, "mon", "Dallas", "Washington", c.dal, c.was),
        });
        rebuild_week_tables(s);
        const int ann = poolfix::add_player(s, "Ann");
        const int bob = poolfix::add_player(s, "Bob");
        poolfix::enter(s, ann, 0, {{"Arz", "Buf"}, "Dal", 24, 20});
        poolfix::enter(s, bob, 0, {{"Atl", "Buf"}, "Was", 21, 17});
        const ScreenView v = weekly(s);
        EXPECT_EQ(week_body(v, 2), c.week) << c.what;
        EXPECT_EQ(row(v, "season_grid(1)", 1), c.season[0]) << c.what;
        EXPECT_EQ(row(v, "season_grid(1)", 2), c.season[1]) << c.what;
        EXPECT_EQ(pick_text(s, ann, field::week_games, 0), c.stored_games) << c.what;

        const ScreenView m = poolfix::run_screen_headless(s, kMondayScreen);
        EXPECT_EQ(monfix::body_column(m, "monday_grid", 1, 3), c.monday_wins) << c.what;
        const auto matchups = poolfix::grid_rows(m, QStringLiteral("monday_grid"));
        if (!c.sunday_home.isEmpty()) {
            if (!sunday_night_matchups) sunday_night_matchups = matchups;
            EXPECT_EQ(matchups, *sunday_night_matchups) << c.what;
        }
    }
}

TEST(WeekTable, ScoringWritesWeekWinsAndGames) {
    Season s = monfix::small_week("24", "20");
    const int ann = add_entry(s, "Ann", 3, 24, 20);               // 3 + Dal
    const int bob = add_entry(s, "Bob", 7, 24, 20, /*paid=*/false);
    const int cy = poolfix::add_player(s, "Cy");                  // no entry
    const int dee = add_entry(s, "Dee", 2, 24, 20);
    set_pick_text(s, dee, field::tiebreak_total, 0, "0");  // paid, but no entry
    const ScreenView v = weekly(s);
    EXPECT_EQ(pick_text(s, ann, field::week_wins, 0), "4  ");
    EXPECT_EQ(pick_text(s, ann, field::week_games, 0), "4  ");
    for (int p : {bob, cy, dee}) {
        EXPECT_EQ(pick_text(s, p, field::week_wins, 0), "0  ") << p;
        EXPECT_EQ(pick_text(s, p, field::week_games, 0), "0  ") << p;
    }
    // Only Ann is in the week table; everyone is in the season table.
    EXPECT_EQ(poolfix::column(v, "season_grid(0)", 1).mid(1, 2), QStringList({"Ann", ""}));
    EXPECT_EQ(v.label("Label9(0)"), QString("1 players / $5 won"));
    EXPECT_EQ(v.label("Label9(1)"), QString("4 players in the pool."));
    EXPECT_EQ(row(v, "season_grid(1)", 1), Row({"1", "Ann", "4", "0", "1.000"}));
    EXPECT_EQ(row(v, "season_grid(1)", 2), Row({"2", "Bob", "0", "0", "0"}));
}

TEST(WeekTable, LabelsAndSizes) {
    Season s = monfix::small_week("24", "20");
    for (int i = 0; i < 12; ++i) add_entry(s, QStringLiteral("P%1").arg(i), i % 3, 20, 17, /*paid=*/i < 9);
    ScreenView v = weekly(s);
    EXPECT_EQ(v.label("Label7(1)"), QString("Week 01"));
    EXPECT_EQ(v.label("Label20"), QString("Season"));
    EXPECT_EQ(v.label("Label9(0)"), QString("9 players / $45 won"));
    EXPECT_EQ(v.label("Label9(1)"), QString("12 players in the pool."));
    EXPECT_EQ(poolfix::grid_rows(v, "season_grid(0)").size(), 15u);
    EXPECT_EQ(poolfix::grid_rows(v, "season_grid(1)").size(), 15u);
    EXPECT_EQ(row(v, "season_grid(0)", 0), Row({"#", "Player", "Won", "Lost", "pick", "+/-", "dif"}));
    EXPECT_EQ(row(v, "season_grid(1)", 0), Row({"#", "Player", "Won", "Lost", "%"}));
    EXPECT_EQ(row(v, "season_grid(0)", 10), Row({"", "", "", "", "", "", ""}));
    s.pool[0][0] = TaggedValue::single(0.1f);  // single precision: a single-precision product
    EXPECT_EQ(weekly(s).label("Label9(0)"), QString("9 players / $0.9 won"));

    for (int i = 12; i < 20; ++i) add_entry(s, QStringLiteral("P%1").arg(i), 1, 20, 17);
    v = weekly(s);
    EXPECT_EQ(poolfix::grid_rows(v, "season_grid(0)").size(), 18u);  // 17 paid
    EXPECT_EQ(poolfix::grid_rows(v, "season_grid(1)").size(), 21u);  // 20 players
    EXPECT_EQ(v.hints.at("season_grid(1).rows"), 21);
}

TEST(WeekTable, NoPaidEntriesAndTheCompletedSeason) {
    Season s = monfix::small_week("24", "20");
    add_entry(s, "Ann", 3, 20, 17, /*paid=*/false);
    ScreenView v = weekly(s);
    EXPECT_FALSE(v.final_msg);
    EXPECT_EQ(s.cur_screen, kSeasonScreen);
    EXPECT_EQ(v.label("Label7(1)"), QString("No Players Last Week"));
    EXPECT_EQ(v.grid("season_grid(0)"), nullptr);
    EXPECT_EQ(v.hints.at("season_grid(0).visible"), 0);
    EXPECT_EQ(v.label("Label9(0)"), QString("0 players / $0 won"));
    EXPECT_EQ(row(v, "season_grid(1)", 1), Row({"1", "Ann", "0", "0", "0"}));

    add_entry(s, "Bob", 3, 20, 17);
    v = weekly(s);
    EXPECT_EQ(v.hints.at("season_grid(0).visible"), 1);
    select_week(s, 17);
    v = weekly(s);
    EXPECT_FALSE(v.final_msg);
    EXPECT_EQ(v.label("Label20"), QString("Final Season Standings"));
    EXPECT_EQ(v.grid("season_grid(0)"), nullptr);
    // Week 1's results still count in the final standings.
    EXPECT_EQ(row(v, "season_grid(1)", 1), Row({"1", "Bob", "4", "0", "1.000"}));
}

TEST(WeekTable, ATextFeeIsADataErrorAndScoresNothing) {
    Season s = monfix::small_week("24", "20");
    const int ann = add_entry(s, "Ann", 3, 24, 20);
    s.pool[0][0] = TaggedValue::text("five");
    const ScreenView v = weekly(s);
    ASSERT_TRUE(v.final_msg);
    EXPECT_TRUE(v.final_msg->startsWith("There was a data error."));
    EXPECT_EQ(s.cur_screen, -1);
    EXPECT_EQ(pick_text(s, ann, field::week_wins, 0), "0  ");
}

TEST(SeasonTable, EmptyPool) {
    Season s = monfix::small_week();
    const ScreenView v = weekly(s);
    EXPECT_EQ(v.label("Label7(1)"), QString("No Players Last Week"));
    EXPECT_EQ(v.label("Label9(0)"), QString("0 players / $0 won"));
    EXPECT_EQ(v.label("Label9(1)"), QString("0 players in the pool."));
    EXPECT_EQ(poolfix::grid_rows(v, "season_grid(1)").size(), 15u);
}

TEST(SeasonTable, SumsWeeksUpToTheSelectedOne) {
    Season s = monfix::small_week();
    const int ann = poolfix::add_player(s, "Ann");
    const int bob = poolfix::add_player(s, "Bob");
    const int cy = poolfix::add_player(s, "Cy");
    // Ann 20 of 28 over week indexes 0..3, Bob 21 of 28 but 9 of them in week index 5.
    const int ann_wins[] = {5, 5, 5, 5}, bob_wins[] = {4, 4, 4, 0};
    for (int w = 0; w < 4; ++w) {
        set_pick_number(s, ann, field::week_wins, w, ann_wins[w]);
        set_pick_number(s, ann, field::week_games, w, 7);
        set_pick_number(s, bob, field::week_wins, w, bob_wins[w]);
        set_pick_number(s, bob, field::week_games, w, 7);
    }
    set_pick_number(s, bob, field::week_wins, 5, 9);
    set_pick_number(s, bob, field::week_games, 5, 14);
    set_pick_text(s, cy, field::week_wins, 1, "ab");  // no number: skipped
    poolfix::choose_week(s, 4);  // "Week 05": indexes 0 to 4
    ScreenView v = weekly(s);
    EXPECT_EQ(v.label("Label7(1)"), QString("No Players Last Week"));
    EXPECT_EQ(row(v, "season_grid(1)", 1), Row({"1", "Ann", "20", "8", ".714"}));
    EXPECT_EQ(row(v, "season_grid(1)", 2), Row({"2", "Bob", "12", "16", ".429"}));
    EXPECT_EQ(row(v, "season_grid(1)", 3), Row({"3", "Cy", "0", "0", "0"}));
    poolfix::choose_week(s, 5);
    v = weekly(s);
    // Week index 5 has no entries: its fields were rewritten to 0 by this fill.
    EXPECT_EQ(row(v, "season_grid(1)", 1), Row({"1", "Ann", "20", "8", ".714"}));
    EXPECT_EQ(pick_text(s, bob, field::week_wins, 5), "0  ");
}

TEST(SeasonTable, OrderIsTheExchangePassOnWins) {
    // Equal wins change places under the exchange pass: Ann, Bob, Cy with 3, 3, 5 wins
    // end Cy, Bob, Ann (Ann and Cy swap, and Bob stays between them).
    Season s = monfix::small_week();
    for (const char* name : {"Ann", "Bob", "Cy"}) poolfix::add_player(s, name);
    const int wins[] = {3, 3, 5};
    for (int p = 0; p < 3; ++p) {
        set_pick_number(s, p, field::week_wins, 0, wins[p]);
        set_pick_number(s, p, field::week_games, 0, 5);
    }
    poolfix::choose_week(s, 1);
    const ScreenView v = weekly(s);
    EXPECT_EQ(poolfix::column(v, "season_grid(1)", 1).mid(1, 3), QStringList({"Cy", "Bob", "Ann"}));
}

TEST(WeekTable, MondayGameMissingOrUnknownOpponent) {
    // A Monday opponent that is not in teams: no actual total or margin, so the leaders
    // keep the order of the wins pass, no "tie" and blank columns. A week with no game on
    // "mon" takes its last game as the tiebreaker game instead.
    Season no_monday = poolfix::season_from_games({
        poolfix::game(1, "sun", "Arizona", "Atlanta", "20", "10"),
        poolfix::game(1, "sun", "Dallas", "Washington", "24", "20"),
    });
    Season unknown = monfix::small_week("24", "20");
    for (int t = 1; t <= kTeams; ++t)
        if (unknown.days(t, 1) == "mon" && unknown.where(t, 1) == "h") unknown.matchups(t, 1) = "Nowhere";
    add_entry(no_monday, "Ann", 3, 24, 20);
    add_entry(no_monday, "Bob", 3, 24, 20);
    const auto last_game = week_body(weekly(no_monday), 2);
    EXPECT_EQ(last_game[0][0], "tie");
    EXPECT_EQ(last_game[0][5], "+0");
    for (Season* s : {&unknown}) {
        add_entry(*s, "Ann", 3, 24, 20);
        add_entry(*s, "Bob", 3, 24, 20);
        const ScreenView v = weekly(*s);
        ASSERT_FALSE(v.final_msg);
        const auto b = week_body(v, 2);
        EXPECT_EQ(b[0][0], "1");
        EXPECT_EQ(b[1][0], "2");
        EXPECT_EQ(b[0][1], "Ann");
        EXPECT_EQ(b[0][5], " ");
        EXPECT_EQ(b[0][6], " ");
    }
}

}  // namespace
}  // namespace o97
