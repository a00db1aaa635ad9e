// Player Summaries (screen 7): the week grid, its sizes and scroll bar, the game labels,
// the order of the player columns and the money line.

#include "support_pool.h"

#include "session/session.h"
#include "pool/players.h"
#include "pool/week_screen.h"
#include "data/data_files.h"
#include "data/record_codec.h"
#include "tools/makepool/pool_gen.h"
#include "common/tools.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace o97 {
namespace {

using poolfix::add_player;
using poolfix::column;
using poolfix::enter;
using poolfix::Entry;
using poolfix::row;

const QString kGrid = QStringLiteral("week_grid");

// Takes the season by non-const reference because a run writes back to it: cur_screen is 7 after a
// drawn grid and -1 after a message.
ScreenView draw(Season& s) { return poolfix::run_screen_headless(s, kWeekScreen); }

// A season whose week 1 is the real 1997 week 1 with n entries (fee 5, Friday).
Season week1_with(int n, int paid = -1) {
    Season s = poolfix::season_1997();
    const QStringList homes = poolfix::pick_row_teams(s, 1, true);
    // The number is padded to two digits (P00, P01, ... P10), so up to 100 names sort in the order
    // they were added.
    for (int i = 0; i < n; ++i) {
        const int p = add_player(s, QStringLiteral("P%1").arg(i, 2, 10, QChar('0')));
        // A negative paid marks every entry as paid; otherwise only the first paid players are, so
        // 0 means nobody. Tiebreaker totals differ by player: 37 for the first, 38 for the second.
        enter(s, p, 0, Entry{homes, "GrB", 20 + i, 17, paid < 0 || i < paid});
    }
    return s;
}

// Pins the grid's fixed shape of 17 rows: a header row of names, rows 1 to 14 for the ordinary
// games, row 15 for the Monday-night game and row 16 for the tiebreaker.
TEST(WeekScreen, Week1Of1997) {
    Season s = poolfix::season_1997();
    const int a = add_player(s, QStringLiteral("Ann"));
    QStringList picks = poolfix::pick_row_teams(s, 1, false);
    enter(s, a, 0, Entry{picks, "GrB", 31, 7});
    const ScreenView v = draw(s);
    ASSERT_FALSE(v.final_msg);
    EXPECT_EQ(v.screen, 7);
    EXPECT_EQ(s.cur_screen, 7);
    const QStringList labels = column(v, kGrid, 0);
    ASSERT_EQ(labels.size(), 17);
    EXPECT_EQ(labels[0], "");
    EXPECT_EQ(labels[1], "Bal/Jax");
    EXPECT_EQ(labels[2], "Buf/Min");
    EXPECT_EQ(labels[14], "TmB/SnF");
    EXPECT_EQ(labels[15], "GrB/Chi");
    EXPECT_EQ(labels[16], "TieBreaker");
    QStringList expected{"Ann"};
    for (const QString& t : picks) expected << t;
    // The tiebreaker cell is the sum of the two guessed scores, 31 + 7 = 38, kept as
    // three-character text; hence the trailing blank.
    expected << "GrB" << "38 ";
    EXPECT_EQ(column(v, kGrid, 1), expected);
    EXPECT_EQ(v.label(QStringLiteral("playcnt_lbl")), "1 players.");
    EXPECT_EQ(v.label(QStringLiteral("Pooldol_lbl")), "$5 committed / $5 paid");
}

// The names are added out of order and in mixed case: a case-sensitive sort would put "amy" last.
// Bob is player 3, so his total is 23 + 10 = 33, which shows that the totals move with their
// names.
TEST(WeekScreen, ColumnsInCaseInsensitiveOrderAndOnlyEntries) {
    Season s = poolfix::season_1997();
    for (const char* name : {"Carl", "amy", "Dora", "Bob"}) add_player(s, QString::fromLatin1(name));
    for (int p : {0, 1, 3}) enter(s, p, 0, Entry{{"Jax"}, "GrB", 20 + p, 10});
    enter(s, 2, 0, Entry{{"Jax"}, "GrB"});
    set_pick_text(s, 2, field::tiebreak_total, 0, QStringLiteral("0"));  // Dora: picks, no entry
    const ScreenView v = draw(s);
    EXPECT_EQ(row(v, kGrid, 0), (QStringList{"", "amy", "Bob", "Carl"}));
    EXPECT_EQ(row(v, kGrid, 16), (QStringList{"TieBreaker", "31 ", "33 ", "30 "}));
    // Dora is left out of the count and the money as well as the columns: three entries at a fee
    // of 5 make $15.
    EXPECT_EQ(v.label(QStringLiteral("playcnt_lbl")), "3 players.");
    EXPECT_EQ(v.label(QStringLiteral("Pooldol_lbl")), "$15 committed / $15 paid");
}

// "bob" and "Bob" compare equal, so the sort has to be stable: the one added first stays to the
// left.
TEST(WeekScreen, NamesEqualButForCaseKeepListOrder) {
    Season s = poolfix::season_1997();
    for (const char* name : {"bob", "Bob", "Al"}) add_player(s, QString::fromLatin1(name));
    for (int p = 0; p < 3; ++p) enter(s, p, 0, Entry{});
    EXPECT_EQ(row(draw(s), kGrid, 0), (QStringList{"", "Al", "bob", "Bob"}));
}

TEST(WeekScreen, GridSizeAndScrollBar) {
    // The width grows by 1515 for each entry, from 2595 for one to 7140 for four. Five would need
    // 1080 + 5 * 1515 = 8655, so there the width stops at 8610, the scroll bar appears and the
    // height goes from 4080 to 4290.
    struct Case {
        int entries;
        int width, height, scrollbar;
    } cases[] = {
        {1, 2595 + 60, 225 * 17 + 255, 0},
        {4, 7140 + 60, 225 * 17 + 255, 0},
        {5, 8610, 225 * 18 + 240, 1},  // computed 8655
        {20, 8610, 225 * 18 + 240, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        Season s = week1_with(c.entries);
        const ScreenView v = draw(s);
        EXPECT_EQ(v.hints.at("week_grid.width"), c.width);
        EXPECT_EQ(v.hints.at("week_grid.height"), c.height);
        EXPECT_EQ(v.hints.at("week_grid.scrollbar"), c.scrollbar);
        // The grid is centred in the panel by its final width, after the limit has been applied.
        EXPECT_EQ(v.hints.at("week_grid.left"), (week_layout::kPanelWidth - c.width) / 2);
        // The limit narrows only the visible grid: with 20 entries it still holds 21 columns, one
        // for the labels and one per entry.
        EXPECT_EQ(v.hints.at("week_grid.cols"), c.entries + 1);
        const auto rows = poolfix::grid_rows(v, kGrid);
        ASSERT_EQ(rows.size(), 17u);
        for (const auto& r : rows) EXPECT_EQ(static_cast<int>(r.size()), c.entries + 1);
    }
}

// The fee is a tagged value, so the products must come out as plain text whatever type it is
// stored in, numeric text included. In the single-precision case, 0.1f widened to double before
// multiplying by 113 would give about 11.30000017 instead of 11.3.
TEST(WeekScreen, MoneyIsWrittenAsPlainNumbers) {
    struct Case {
        TaggedValue fee;
        int entries, paid;
        const char* text;
    } cases[] = {
        {TaggedValue::dbl(5), 12, 9, "$60 committed / $45 paid"},
        {TaggedValue::dbl(0.1), 113, 0, "$11.3 committed / $0 paid"},
        {TaggedValue::dbl(2.5), 3, 1, "$7.5 committed / $2.5 paid"},
        {TaggedValue::int16(10), 2, 2, "$20 committed / $20 paid"},
        {TaggedValue::text(QStringLiteral("4")), 1, 1, "$4 committed / $4 paid"},
        // A single-precision fee makes single-precision products.
        {TaggedValue::single(0.1f), 113, 7, "$11.3 committed / $0.7 paid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Season s = week1_with(c.entries, c.paid);
        // The fee is replaced after the entries are made; the money line uses the value found in
        // the pool when the screen is drawn.
        s.pool[0][pool_cell::fee] = c.fee;
        const ScreenView v = draw(s);
        EXPECT_EQ(v.label(QStringLiteral("Pooldol_lbl")), QString::fromLatin1(c.text));
        EXPECT_EQ(v.label(QStringLiteral("playcnt_lbl")), QStringLiteral("%1 players.").arg(c.entries));
    }
}

// Text that reads as a number, such as "4", is accepted as a fee; "five" is not, and the whole
// screen gives way to the message.
TEST(WeekScreen, FeeThatIsNoNumberGivesTheDataErrorMessage) {
    Season s = week1_with(2);
    s.pool[0][pool_cell::fee] = TaggedValue::text(QStringLiteral("five"));
    const ScreenView v = draw(s);
    ASSERT_TRUE(v.final_msg);
    EXPECT_TRUE(v.final_msg->startsWith("There was a data error."));
    EXPECT_EQ(s.cur_screen, -1);
}

// One season goes through two messages, since its three players have entries in week index 0 only.
// Index 17 is the "Week 18" choice, where the completed-schedule message comes up although nobody
// has an entry there either.
TEST(WeekScreen, MessagesReplaceTheScreen) {
    Season s = week1_with(3);
    poolfix::choose_week(s, 1);  // nobody entered week 2
    EXPECT_EQ(draw(s).final_msg, "No players yet!");
    EXPECT_EQ(s.cur_screen, -1);
    poolfix::choose_week(s, 17);
    EXPECT_EQ(draw(s).final_msg, "NFL 1997 schedule completed");
    // A season with no players at all gives the same message as one whose players skipped the
    // week.
    Season empty = poolfix::season_1997();
    EXPECT_EQ(draw(empty).final_msg, "No players yet!");
}

// 13 games (4 byes), the Monday game `monday` (index into the list, -1 none, or two).
Season hand_week(std::vector<int> monday_games, int games = 13) {
    // The 30 teams appear once each in alphabetical order, so a game's index is also its place in
    // the list. The first 13 pairs use 26 teams and leave 4 with a bye; all 15 leave none.
    static const char* pairs[15][2] = {
        {"Arizona", "Atlanta"},        {"Baltimore", "Buffalo"},      {"Carolina", "Chicago"},
        {"Cincinnati", "Dallas"},      {"Denver", "Detroit"},         {"Green Bay", "Houston"},
        {"Indianapolis", "Jacksonville"}, {"Kansas City", "Miami"},    {"Minnesota", "New England"},
        {"New Orleans", "NY Giants"},  {"NY Jets", "Oakland"},        {"Philadelphia", "Pittsburgh"},
        {"San Diego", "San Francisco"}, {"Seattle", "St. Louis"},     {"Tampa Bay", "Washington"}};
    QStringList lines;
    for (int i = 0; i < games; ++i) {
        const bool mon = std::find(monday_games.begin(), monday_games.end(), i) != monday_games.end();
        lines << poolfix::game(1, mon ? "mon" : "sun", pairs[i][0], pairs[i][1]);
    }
    Season s = poolfix::season_from_games(lines);
    const int p = add_player(s, QStringLiteral("Ann"));
    QStringList picks;
    // The picks are numbered markers, not teams, so a test can tell from a cell which pick field
    // it came from.
    for (int f = 0; f < 14; ++f) picks << QStringLiteral("p%1").arg(f);
    enter(s, p, 0, Entry{picks, "Mon", 30, 10});
    return s;
}

// Taking game 5 out for row 15 moves the later games up one: Ind/Jax, index 6, lands in row 6. The
// 12 games left fill rows 1 to 12.
TEST(WeekScreen, FourByesLeaveRows13And14Empty) {
    Season s = hand_week({5});
    const ScreenView v = draw(s);
    const QStringList labels = column(v, kGrid, 0);
    EXPECT_EQ(labels[1], "Arz/Atl");
    EXPECT_EQ(labels[5], "Den/Det");
    EXPECT_EQ(labels[6], "Ind/Jax");  // GrB/Hou is the Monday-night game
    EXPECT_EQ(labels[12], "SnD/SnF");
    EXPECT_EQ(labels[13], "");
    EXPECT_EQ(labels[14], "");
    EXPECT_EQ(labels[15], "GrB/Hou");
    EXPECT_EQ(labels[16], "TieBreaker");
    const QStringList picks = column(v, kGrid, 1);
    // Row r shows pick field r - 1, so row 12 holds field 11. The Monday pick has a field of its
    // own and stays in row 15 however many byes there are.
    EXPECT_EQ(picks[1], "p0 ");
    EXPECT_EQ(picks[12], "p11");
    EXPECT_EQ(picks[13], "");  // pick fields 12 and 13 are not shown
    EXPECT_EQ(picks[14], "");
    EXPECT_EQ(picks[15], "Mon");
    EXPECT_EQ(picks[16], "40 ");
}

// With no game marked as Monday, the last of the 15 takes row 15 and the other 14 fill the pick
// rows exactly.
TEST(WeekScreen, NoMondayGameMakesTheLastGameTheTiebreaker) {
    Season s = hand_week({}, 15);
    const QStringList labels = column(draw(s), kGrid, 0);
    EXPECT_EQ(labels[14], "Sea/StL");
    EXPECT_EQ(labels[15], "TmB/Was");
    EXPECT_EQ(labels[16], "TieBreaker");
}

// Only the first Monday game, index 2, goes to row 15. The second, index 7, stays among the pick
// rows and moves up one place to row 7.
TEST(WeekScreen, SecondMondayGameIsAPickRow) {
    Season s = hand_week({2, 7}, 15);
    const QStringList labels = column(draw(s), kGrid, 0);
    EXPECT_EQ(labels[15], "Car/Chi");
    EXPECT_EQ(labels[3], "Cin/Dal");
    EXPECT_EQ(labels[7], "Kan/Mia");
}

TEST(WeekScreen, Week9Of1997HasTwoMondayGames) {
    // Miami-Chicago comes first in home-team order and is the Monday-night game; New
    // England-Green Bay, also on a Monday, is an ordinary pick row.
    Season s = poolfix::season_1997();
    // Weeks are chosen by zero-based index, so 8 is week 9; pick_row_teams below takes the week
    // number itself.
    poolfix::choose_week(s, 8);
    const int a = add_player(s, QStringLiteral("Ann"));
    enter(s, a, 8, Entry{poolfix::pick_row_teams(s, 9, true), "Mia", 20, 10});
    const QStringList labels = column(draw(s), kGrid, 0);
    EXPECT_EQ(labels[15], "Mia/Chi");
    EXPECT_EQ(labels[16], "TieBreaker");
    // Rows 1 to 14 are searched by content, so the test holds wherever the second Monday game
    // falls, and the Monday-night game must not be listed twice.
    EXPECT_EQ(labels.mid(1, 14).count("NwE/GrB"), 1);
    EXPECT_EQ(labels.mid(1, 14).count("Mia/Chi"), 0);
}

// An opponent that cannot be found costs only its own half of the label: the first team and the
// slash remain, "Arz/" instead of "Arz/Atl".
TEST(WeekScreen, UnknownOpponentLeavesItsSideEmpty) {
    Season s = hand_week({5});
    s.matchups(1, 1) = QStringLiteral("Nowhere");
    s.teams[2] = QStringLiteral("Atlanta ");  // no longer a built-in name either
    const QStringList labels = column(draw(s), kGrid, 0);
    EXPECT_EQ(labels[1], "Arz/");
}

TEST(WeekScreen, EveryWeekOf1997WithAGeneratedPool) {
    Season s = poolfix::season_1997();
    poolgen::Options o;
    o.players = 20;
    o.seed = 7;
    for (int w = 0; w < 17; ++w) o.weeks.push_back(w);
    QString error;
    ASSERT_TRUE(poolgen::make_pool(s, o, &error)) << error.toStdString();
    // Index 17 has no generated entries and must give the closing message; the other 17 are
    // compared with the pick table cell by cell.
    for (int k = 0; k < 18; ++k) {
        SCOPED_TRACE(k);
        poolfix::choose_week(s, k);
        const ScreenView v = draw(s);
        if (k == 17) {
            EXPECT_EQ(v.final_msg, "NFL 1997 schedule completed");
            continue;
        }
        ASSERT_FALSE(v.final_msg) << v.final_msg->toStdString();
        const auto rows = poolfix::grid_rows(v, kGrid);
        ASSERT_EQ(rows.size(), 17u);
        ASSERT_EQ(rows[0].size(), 21u);
        EXPECT_EQ(v.label(QStringLiteral("playcnt_lbl")), "20 players.");
        EXPECT_EQ(rows[16][0], "TieBreaker");  // every 1997 week has a Monday game
        // Each column shows the picks stored for the player named in row 0.
        const int games = 15 - s.bye_count / 2;
        // Two teams with a bye mean one game fewer: 4 byes give 13 labelled rows, 12 of them pick
        // rows plus the Monday game.
        int labelled = 0;
        for (int r = 1; r <= 15; ++r)
            if (!rows[r][0].isEmpty()) ++labelled;
        EXPECT_EQ(labelled, games);
        for (int c = 1; c <= 20; ++c) {
            // Columns are sorted by name while picks are stored by player, so the player is looked
            // up from the header before any cell is compared.
            const auto p = find_player(s, rows[0][c]);
            ASSERT_TRUE(p);
            for (int r = 1; r <= 14 - s.bye_count / 2; ++r)
                EXPECT_EQ(rows[r][c], pick_text(s, *p, r - 1, k));
            EXPECT_EQ(rows[15][c], pick_text(s, *p, field::monday_pick, k));
        }
        // Neighbouring names may be equal, as the order ignores case.
        for (int c = 2; c <= 20; ++c)
            EXPECT_LE(QString::compare(rows[0][c - 1], rows[0][c], Qt::CaseInsensitive), 0);
        // All 20 entries are committed at a fee of 5, which makes $100; the paid sum depends on
        // the generated flags, so it is counted from the table.
        int paid = 0;
        for (int p = 0; p < 20; ++p) paid += is_paid_entry(s, p, k);
        EXPECT_EQ(v.label(QStringLiteral("Pooldol_lbl")),
                  QStringLiteral("$100 committed / $%1 paid").arg(5 * paid));
    }
}

// A player file may hold a name as a number: that player keeps the name's number text and
// the players after it stay in the list (and in the columns).
TEST(WeekScreen, NumericNamesInThePlayerFileArePlayers) {
    // The loader needs a full set of data files, so the bundled ones are copied first and only the
    // player and pick files are replaced.
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(testing_support::copy_bundled_files(dir.path()));
    auto record = [](const TaggedValue& v, int len) {
        QByteArray r;
        EXPECT_EQ(encode_tagged(v, len, &r), 0);
        return r;
    };
    // The list sits between a leading "none" record and a closing "eof" record, neither of which
    // counts as a player: four remain, two of them stored as numbers.
    const QByteArray users = record(TaggedValue::text("none"), 25) + record(TaggedValue::text("Bob"), 25) +
                             record(TaggedValue::int16(5), 25) + record(TaggedValue::dbl(2.5), 25) +
                             record(TaggedValue::text("amy"), 25) + record(TaggedValue::text("eof"), 25);
    QByteArray picks;
    for (int i = 0; i < 5 * 399; ++i) picks += "0  ";
    // A cell takes 3 bytes, a field 19 cells and a player 399 cells (21 fields), so this offset is
    // the total of week index 0. "30 " makes the four players entrants; with the filler "0  " they
    // would have no column.
    for (int p = 0; p < 4; ++p) picks.replace(3 * (399 * p + 19 * field::tiebreak_total), 3, "30 ");
    for (const auto& [name, bytes] : {std::pair{"user.dat", users}, std::pair{"picks.dat", picks}}) {
        // The file is scoped to the loop body, so its destructor closes it and flushes the bytes
        // before load_data_files reads them.
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    Season s;
    set_grid_defaults(s);
    set_constants(s);
    // The path must point to the temporary directory before the load, or the files written above
    // would not be the ones read.
    s.app_path = dir.path();
    GaugeSeam gauge;
    load_data_files(s, gauge, false);
    ASSERT_EQ(player_count(s), 4);
    poolfix::choose_week(s, 0);
    const ScreenView v = draw(s);
    ASSERT_FALSE(v.final_msg);
    // The numeric names are sorted as their text, digits ahead of letters, and amy, who follows
    // them in the file, is still found.
    EXPECT_EQ(row(v, kGrid, 0), (QStringList{"", "2.5", "5", "amy", "Bob"}));
    EXPECT_EQ(v.label(QStringLiteral("playcnt_lbl")), "4 players.");
}

}  // namespace
}  // namespace o97
