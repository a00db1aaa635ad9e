// Monday Matchups and Weekly Summaries over the real 1997 season with a made-up pool of
// 20 players: every week draws, and the season table adds up to the correct picks of the
// paid entries, counted here straight from the scores.

#include "support_pool.h"

#include "session/session.h"
#include "platform/seams.h"
#include "pool/monday.h"
#include "pool/players.h"
#include "pool/results.h"
#include "pool/season_screen.h"
#include "pool/week_screen.h"
#include "tools/makepool/pool_gen.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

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

// Every cell, label and hint of both screens and the pick table's scored fields, week by
// week, over two full pools of 128 players: the benchmarks' pool, and a pool with absent,
// unpaid and oddly stored entries (a paid flag of 2, a tiebreaker of "4.5", earlier weeks'
// counts that are text or negative, and six leaders a week whose tiebreakers tie or come
// near the actual scores). The hashes are the first 16 hex digits of the SHA-256
// of the text written by week_fingerprint, taken from the screens as they stood before
// their computation was reworked for speed; any change of a cell, a row's place or a
// rounding changes them.
std::string week_fingerprint(Season& s, Platform& p, int k) {
    QString text;
    for (int screen : {kMondayScreen, kSeasonScreen}) {
        text += testing_support::view_text(run_screen(s, p, screen));
        text += QStringLiteral("paid %1 entries %2\n").arg(s.paid_count).arg(s.entry_count);
    }
    for (int pl = 0; pl < kPlayerSlots; ++pl)
        for (int f : {field::week_wins, field::week_games}) text += pick_text(s, pl, f, k);
    return testing_support::golden_hash(text);
}

Season full_pool(double paid_rate, double entry_rate, unsigned seed) {
    Season s = poolfix::season_1997();
    poolgen::Options o;
    o.players = kPlayerSlots;
    o.seed = seed;
    o.paid_rate = paid_rate;
    o.entry_rate = entry_rate;
    for (int w = 0; w < 17; ++w) o.weeks.push_back(w);
    QString error;
    EXPECT_TRUE(poolgen::make_pool(s, o, &error)) << error.toStdString();
    return s;
}

// Six paid entries of week index w that pick every winner, as the week's leaders: two
// alike with the exact total and margin (a "tie" on top), one 3 under and one 3 over the
// total, one more 3 under with another margin, one more 3 over.
void add_leaders(Season& s, int w) {
    poolfix::choose_week(s, w);
    const auto monday = monday_result(s);
    const QStringList home = poolfix::pick_row_teams(s, w + 1, true);
    const QStringList visitor = poolfix::pick_row_teams(s, w + 1, false);
    const QStringList mon = poolfix::monday_teams(s, w + 1);
    if (!monday || mon.size() != 2) return;
    auto won = [&](const QString& a) { return is_correct_pick(s, pick_cell_text(to_pick_cell(a))); };
    const int total = static_cast<int>(monday->total), margin = static_cast<int>(monday->margin);
    const int tries[6][2] = {{0, 0}, {0, 0}, {-3, 0}, {3, 0}, {-3, 2}, {3, 0}};
    for (int i = 0; i < 6; ++i) {
        const int p = 40 + 13 * i;
        poolfix::Entry e;
        for (int r = 0; r < home.size(); ++r) e.picks << (won(home[r]) ? home[r] : visitor[r]);
        e.monday = won(mon[0]) ? mon[0] : mon[1];
        const int t = total + tries[i][0];
        e.visitor = (t - margin - tries[i][1]) / 2;
        e.home = t - e.visitor;
        poolfix::enter(s, p, w, e);
    }
}

// The two held pools; odd_cells adds the oddly stored entries and the week's leaders.
Season held_pool(double paid_rate, double entry_rate, unsigned seed, bool odd_cells) {
    Season s = full_pool(paid_rate, entry_rate, seed);
    if (odd_cells) {
        for (int w = 0; w < 17; ++w) {
            set_pick_text(s, (w * 7) % 128, field::entry_paid, w, QStringLiteral("2"));
            set_pick_text(s, (w * 11 + 3) % 128, field::tiebreak_total, w, QStringLiteral("4.5"));
            set_pick_text(s, (w * 13 + 5) % 128, field::week_wins, w, QStringLiteral("x"));
            set_pick_text(s, (w * 17 + 9) % 128, field::week_games, w, QStringLiteral("-1"));
            set_pick_text(s, (w * 19 + 2) % 128, field::monday_pick, w, QString());
            add_leaders(s, w);
        }
    }
    return s;
}

struct HeldPool {
    double paid_rate, entry_rate;
    unsigned seed;
    bool odd_cells;
    std::vector<const char*> hashes;  // weeks 1..18
};

// Each held pool, prepared, gives its stored hashes week by week.
void expect_weekly_hashes(const std::vector<HeldPool>& pools, const std::function<void(Season&)>& prepare,
                          const std::function<std::string(Season&, int)>& fingerprint) {
    for (const HeldPool& pool : pools) {
        Season s = held_pool(pool.paid_rate, pool.entry_rate, pool.seed, pool.odd_cells);
        if (pool.odd_cells) prepare(s);
        std::vector<std::string> got;
        for (int k = 0; k < 18; ++k) {
            poolfix::choose_week(s, k);
            got.push_back(fingerprint(s, k));
        }
        EXPECT_EQ(got, std::vector<std::string>(pool.hashes.begin(), pool.hashes.end())) << "seed " << pool.seed;
    }
}

TEST(Season1997, BothScreensKeepEveryCellOverFullPools) {
    HeadlessPlatform hp;
    Platform p = hp.platform();
    const std::vector<HeldPool> pools = {
        {0.9, 1.0, 1997, false,
         {"fe91b89e08289fe3", "15aeac382b9d69e6", "b61dab207cd133bb", "c1f71ca9db20e06b", "615fee4fe3ac97e4",
          "bff13f4cb5472047", "85b50edb77c6b583", "68f219f7d56f7ee9", "4531aa77a1ce5484", "81d43b025c603d80",
          "f45ddfc820980583", "2328485accb515f7", "f3d30c9757b6d659", "dad353c67b50aaf5", "557b1b55d292af70",
          "6e6e2bd565ca7167", "93fb70cdf9206f24", "23b316daa97e9818"}},
        {0.6, 0.8, 7, true,
         {"be1cf3a2c3785873", "7788d10830f2283c", "b9b7acdcf4fa33d0", "b7c79b7aded6cc49", "b362dba1ec846155",
          "bb013ec4df2f56e1", "601cb85793493fb8", "7606131f5e375e02", "f11094e52e66dc50", "9698e77a2820984d",
          "5133a5d9cd77bf76", "96d33531e9ed2202", "35e68cc933e6e488", "3995c67ba68d82bf", "cc3148fc9a93f625",
          "9d68034081aa297f", "1e4448f9cb2cdc4d", "5914101d7715e5bc"}},
    };
    expect_weekly_hashes(pools, [](Season&) {}, [&](Season& s, int k) { return week_fingerprint(s, p, k); });
}

// Player Summaries, every cell, label and hint, week by week over the same two pools; in
// the second, some names differ from another's only in letter case or lead with a blank
// or a digit, so that the columns' order by name is held too. The hashes were taken from
// the screen as it stood before its computation was reworked for speed.
TEST(Season1997, PlayerSummariesKeepEveryCellOverFullPools) {
    HeadlessPlatform hp;
    Platform p = hp.platform();
    const std::vector<HeldPool> pools = {
        {0.9, 1.0, 1997, false,
         {"44518be77e5ab245", "7de80d7d6f54f20a", "5b8457af0689bf7b", "0d874d4d0c4d0f2c", "f780107fab0cf641",
          "25f740b5f382296d", "950e10ad0bd34330", "0736234c7f275713", "06f60906b76cef27", "6a30d9c8886f003b",
          "2188ce8e70f42da5", "c2fb29141b693c67", "c15693d1b880bc2b", "8da28693e5952782", "06dba12d7ec3fafb",
          "8a598f5b431996bd", "a2ad0fe7b559b47e", "ebc50504d91f9efa"}},
        {0.6, 0.8, 7, true,
         {"3776fede20671b87", "6223028ca3ba47ed", "566a10b76dc22d79", "aa97319e9d7dc900", "6d0c636f3be96836",
          "3d028357683cff91", "1d6be31a88230191", "0238abd4929dad15", "b728d0826f15f4b7", "53028b03dedb880f",
          "2568d9e0c83861e7", "c8f22475142036b3", "3c21f0aa4a9f19e7", "dd55d958861638fe", "68dba023b88e387c",
          "ed5464fe158615cd", "653a29d31b6f233d", "ebc50504d91f9efa"}},
    };
    const auto names = [](Season& s) {
        s.users[10] = s.users[90].toLower();
        s.users[11] = s.users[90].toUpper();
        s.users[12] = QStringLiteral(" ") + s.users[3];
        s.users[13] = QStringLiteral("7 ") + s.users[4];
        s.users[14] = s.users[90];
    };
    expect_weekly_hashes(pools, names, [&](Season& s, int) {
        return testing_support::golden_hash(testing_support::view_text(run_screen(s, p, kWeekScreen)));
    });
}

}  // namespace
}  // namespace o97
