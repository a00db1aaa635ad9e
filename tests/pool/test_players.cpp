// The pool's tables: the 3-character and leading-number rules, the entry facts, the
// player list, the pool settings and the pick rows of a week.

#include "support_pool.h"

#include "data/format.h"
#include "pool/players.h"
#include "pool/results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace o97 {
namespace {

using poolfix::add_player;
using poolfix::enter;
using poolfix::Entry;

// Exercises the pool's tables from the smallest piece up: the fixed-width pick cell and its number
// readings, the player list and the entry facts read from such cells, a week's settings and pick
// rows, then result counting and row ordering. Most season tests build a Season in memory, add
// players, store entries under the row add_player returned, and query that same Season. Week
// arguments of pick cells and settings count from 0, while pick_rows takes the game week, which
// counts from 1. Some calls take no week and work from what the Season holds, such as its selected
// week.
TEST(PickCells, ThreeCharacterRule) {
    struct Case {
        QString in;
        QString stored;
    } cases[] = {
        {"1", "1  "}, {"45", "45 "}, {"Arz", "Arz"}, {"ABCD", "ABC"}, {"", "   "}, {"-1", "-1 "},
    };
    for (const auto& c : cases) EXPECT_EQ(pick_cell_text(to_pick_cell(c.in)), c.stored) << c.in.toStdString();

    // Numbers go in as their plain text: a total of 1000 keeps its first three digits,
    // 24.5 keeps "24.", 7.5 stays "7.5".
    EXPECT_EQ(pick_cell_text(number_pick_cell(1000)), "100");
    EXPECT_EQ(pick_cell_text(number_pick_cell(24.5)), "24.");
    EXPECT_EQ(pick_cell_text(number_pick_cell(7.5)), "7.5");
    EXPECT_EQ(pick_cell_text(number_pick_cell(38)), "38 ");
}

// Reading stops at the first character that does not fit and keeps what came before: "1a2" gives
// 1, and "1.2." gives 1.2 because a second point ends the number. Text without a digit reads as 0
// instead of failing, so 0 alone does not tell a stored zero from a blank or a team.
TEST(PickCells, LeadingNumberRule) {
    struct Case {
        QString text;
        double value;
    } cases[] = {
        {"1  ", 1},  {"   ", 0}, {"-1 ", -1}, {"24.", 24},   {"Arz", 0}, {" 7 ", 7},  {"7.5", 7.5},
        {"1a2", 1},  {"-  ", 0}, {".5 ", 0.5}, {"0  ", 0},  {"100", 100}, {"+5 ", 5}, {"1.2.", 1.2},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(leading_number(c.text), c.value) << '"' << c.text.toStdString() << '"';
}

// Every 3-character cell over signs, points, digits, blanks and a letter reads as the text
// conversion reads its leading number (or strictly, the whole trimmed text), sign of zero
// included; and whole counts go into cells as their plain text.
TEST(PickCells, NumbersReadAsTheTextConversionReadsThem) {
    // Nine characters in three places make 729 cells, few enough to try them all.
    const QString alphabet = QStringLiteral(" +-.0159a");
    // 0.0 == -0.0 holds, so the sign bit is compared too; without it "-0 " and "0  " would pass
    // for the same number.
    auto same = [](double a, double b) { return a == b && std::signbit(a) == std::signbit(b); };
    for (QChar a : alphabet)
        for (QChar b : alphabet)
            for (QChar c : alphabet) {
                const QString t = QString(a) + b + c;
                SCOPED_TRACE(t.toStdString());
                // The leading number: blanks, sign, digits with one point, as far as they go.
                int i = 0;
                while (i < 3 && t[i] == ' ') ++i;
                // Leading blanks are left out of the slice converted below, but a sign stays in
                // it.
                const int start = i;
                // One sign at most: in "+-1" the scan stops at the second sign with no digits, so
                // the expected number is 0.
                if (i < 3 && (t[i] == '+' || t[i] == '-')) ++i;
                // Digits are counted apart from the length scanned, because "-. " moves the scan
                // forward by two and still holds no number.
                int digits = 0;
                for (bool point = false; i < 3; ++i) {
                    if (t[i].isDigit()) ++digits;
                    else if (t[i] == '.' && !point) point = true;
                    else break;
                }
                // For "-5a" the scan stops at index 2 and "-5" is converted. For "-  " there are
                // no digits, and the expected value is a positive zero despite the sign.
                const double lead = digits ? t.mid(start, i - start).toDouble() : 0.0;
                EXPECT_TRUE(same(leading_number(t), lead)) << leading_number(t) << " " << lead;
                EXPECT_TRUE(same(pick_cell_number(to_pick_cell(t)), lead));
                bool ok = false;
                const double strict = t.trimmed().toDouble(&ok);
                const auto got = parse_number_text(t);
                // The strict reading needs the whole trimmed text to be a number: "1a " and "1 5"
                // both lead with 1 but have no strict value, and an all-blank cell has none
                // either.
                const bool strict_ok = ok && !t.trimmed().contains('a') && t.trimmed().size() > 0;
                EXPECT_EQ(got.has_value(), strict_ok);
                if (got && strict_ok) EXPECT_TRUE(same(*got, strict));
                // The text is exactly three characters long, so storing it cuts nothing and the
                // cell must agree with the text reading.
                const auto cell = pick_cell_strict_number(to_pick_cell(t));
                EXPECT_EQ(cell.has_value(), got.has_value());
                if (cell && got) EXPECT_TRUE(same(*cell, *got));
            }
    // From -99 to 999 a whole number's text fits in three characters, so no digit is cut anywhere
    // in this range.
    for (int v = -99; v <= 999; ++v) EXPECT_EQ(number_pick_cell(v), to_pick_cell(QString::number(v))) << v;
    EXPECT_EQ(number_pick_cell(-0.0), to_pick_cell(plain_number(-0.0)));
    EXPECT_EQ(number_pick_cell(2.5), to_pick_cell(QStringLiteral("2.5")));
}

// A cut on storing is final: 1000 is held as "100" and comes back as 100, and 24.5 is held as
// "24." and comes back as 24. The value read can therefore differ from the value set.
TEST(PickCells, StoredNumbersReadBack) {
    Season s = poolfix::season_1997();
    const int p = add_player(s, QStringLiteral("Ann"));
    set_pick_number(s, p, field::tiebreak_total, 3, 1000);
    EXPECT_EQ(pick_text(s, p, field::tiebreak_total, 3), "100");
    EXPECT_EQ(pick_number(s, p, field::tiebreak_total, 3), 100);
    set_pick_number(s, p, field::tiebreak_total, 3, 24.5);
    EXPECT_EQ(pick_number(s, p, field::tiebreak_total, 3), 24);
}

TEST(Players, JoiningPlayerBlockReadsZeroEverywhere) {
    Season s = poolfix::season_1997();
    const int p = add_player(s, QStringLiteral("Ann"));
    // A new player's cells hold "0  " and not blanks. The total is then 0, which is why the player
    // has no entry yet.
    for (int f = 0; f < kFilePickFields; ++f)
        for (int w = 0; w < kFilePickWeeks; ++w) ASSERT_EQ(pick_text(s, p, f, w), "0  ") << f << ' ' << w;
    EXPECT_FALSE(has_entry(s, p, 0));
}

TEST(Players, FindByNameIsExactAndStopsAtTheEndMarker) {
    Season s = poolfix::season_1997();
    add_player(s, QStringLiteral("Bob"));
    add_player(s, QStringLiteral("Ann"));
    add_player(s, QStringLiteral("Bob"));  // a second Bob: the first row wins
    EXPECT_EQ(find_player(s, QStringLiteral("Bob")), 0);
    EXPECT_EQ(find_player(s, QStringLiteral("Ann")), 1);
    // Letter case and trailing blanks count, so neither spelling finds Bob.
    EXPECT_EQ(find_player(s, QStringLiteral("bob")), std::nullopt);
    EXPECT_EQ(find_player(s, QStringLiteral("Bob ")), std::nullopt);
    s.users[5] = QStringLiteral("Zed");  // beyond the end marker in row 3
    EXPECT_EQ(find_player(s, QStringLiteral("Zed")), std::nullopt);
    // The end marker sits in the same list as the names, yet searching for it must not return its
    // row.
    EXPECT_EQ(find_player(s, kEof), std::nullopt);
}

TEST(Players, EntryFacts) {
    Season s = poolfix::season_1997();
    const int w = 2;
    const int none = add_player(s, QStringLiteral("NoEntry"));
    const int paid = add_player(s, QStringLiteral("Paid"));
    const int unpaid = add_player(s, QStringLiteral("Unpaid"));
    const int picks_only = add_player(s, QStringLiteral("PicksOnly"));
    // The two numbers are the home and visitor scores of the tiebreaker; 20 and 17 give a total of
    // 37, and a total above zero is what makes this an entry.
    enter(s, paid, w, Entry{{"Arz"}, "GrB", 20, 17, true, "1"});
    enter(s, unpaid, w, Entry{{"Arz"}, "GrB", 20, 17, false, "2"});
    enter(s, picks_only, w, Entry{{"Arz"}, "GrB", 20, 17, true, "1"});
    // Zeroing the total alone takes the entry away. The paid flag stays set, but the player is
    // then neither paid nor unpaid, while the lock is still reported because it does not depend on
    // the total.
    set_pick_text(s, picks_only, field::tiebreak_total, w, QStringLiteral("0"));

    struct Case {
        int p;
        bool entry, paid, unpaid, locked;
    } cases[] = {
        {none, false, false, false, false},
        {paid, true, true, false, true},
        {unpaid, true, false, true, false},  // "2": unlocked by the Pool Master
        {picks_only, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(s.users[c.p].toStdString());
        EXPECT_EQ(has_entry(s, c.p, w), c.entry);
        EXPECT_EQ(is_paid_entry(s, c.p, w), c.paid);
        EXPECT_EQ(is_unpaid_entry(s, c.p, w), c.unpaid);
        EXPECT_EQ(is_locked_entry(s, c.p, w), c.locked);
        EXPECT_FALSE(lock_in_effect(s, c.p, w));  // no password: no lock takes effect
    }
    s.password = TaggedValue::text(QStringLiteral("secret"));
    // A lock takes effect only with both a password and the player's own lock, so the unlocked
    // player stays open after the password is set.
    EXPECT_TRUE(lock_in_effect(s, paid, w));
    EXPECT_FALSE(lock_in_effect(s, unpaid, w));

    // Both counts below are for the selected week, and each also leaves its result in the season,
    // in entry_count and paid_count. Paid and Unpaid are the two entries here; NoEntry and
    // PicksOnly are not counted.
    s.cur_week = w;
    EXPECT_EQ(count_players(s), 2);
    EXPECT_EQ(s.entry_count, 2);
    EXPECT_EQ(get_paid(s), 1);
    EXPECT_EQ(s.paid_count, 1);
    s.cur_week = w + 1;
    EXPECT_EQ(count_players(s), 0);
    EXPECT_EQ(get_paid(s), 0);
}

TEST(Players, CountingStopsAtTheEndMarker) {
    Season s = poolfix::season_1997();
    const int a = add_player(s, QStringLiteral("Ann"));
    enter(s, a, 0, Entry{});
    // An entry stored in a slot after the end marker is nobody's.
    zero_player_block(s, 3);
    // With one player the end marker is in row 1, so row 3 lies past it. A scan of all rows would
    // give 2 for both counts.
    enter(s, 3, 0, Entry{});
    EXPECT_EQ(count_players(s), 1);
    EXPECT_EQ(get_paid(s), 1);
}

TEST(Players, FullListOf128) {
    Season s = poolfix::season_1997();
    for (int i = 0; i < kPlayerSlots; ++i) {
        add_player(s, QStringLiteral("P%1").arg(i));
        // The totals alternate between 40 and 13, both above zero, so every row is an entry. Every
        // third row from 0 to 126 is paid, which makes 43.
        enter(s, i, 0, Entry{{}, "GrB", 10, i % 2 ? 3 : 30, i % 3 == 0});
    }
    EXPECT_EQ(player_count(s), 128);
    // A full list still needs its end marker, so users has one more place than there are player
    // slots.
    EXPECT_EQ(s.users[128], kEof);
    EXPECT_EQ(find_player(s, QStringLiteral("P127")), 127);
    EXPECT_EQ(count_players(s), 128);
    EXPECT_EQ(get_paid(s), 43);
}

TEST(PoolSettings, PicksDueTextAndLocks) {
    Season s = poolfix::season_1997();
    s.pool[4][pool_cell::fee] = TaggedValue::dbl(2.5);
    s.pool[4][pool_cell::deadline_day] = TaggedValue::text(QStringLiteral("Friday"));
    EXPECT_EQ(picks_due_text(s, 4), "Friday/$2.5");
    s.pool[5][pool_cell::fee] = TaggedValue::int16(5);
    s.pool[5][pool_cell::deadline_day] = TaggedValue::text(QStringLiteral("Thursday"));
    EXPECT_EQ(picks_due_text(s, 5), "Thursday/$5");
    EXPECT_EQ(week_fee(s, 5), 5.0);
    // A fee that is not a number gives no value, which callers can tell from a fee of 0.
    s.pool[5][pool_cell::fee] = TaggedValue::text(QStringLiteral("five"));
    EXPECT_EQ(week_fee(s, 5), std::nullopt);

    s.pool[4][pool_cell::entry_locked] = TaggedValue::int16(1);
    s.pool[4][pool_cell::scores_locked] = TaggedValue::int16(1);
    EXPECT_TRUE(entry_locked(s, 4));
    EXPECT_TRUE(scores_locked(s, 4));
    EXPECT_FALSE(entry_locked(s, 5));
    EXPECT_FALSE(entry_screen_locked(s, 4));  // no password set
    s.password = TaggedValue::text(QStringLiteral("pw"));
    // The screen lock needs both the week's flag and a password; week index 5 has the password but
    // no flag and stays open.
    EXPECT_TRUE(entry_screen_locked(s, 4));
    EXPECT_FALSE(entry_screen_locked(s, 5));
}

TEST(PickRows, MondayGameIsNoPickRow) {
    Season s = poolfix::season_1997();
    count_byes(s);
    const WeekPickRows rows = pick_rows(s, 1);
    ASSERT_TRUE(rows.monday);
    EXPECT_EQ(s.teams[rows.monday->home], "Green Bay");
    EXPECT_EQ(rows.rows.size(), 14u);
    EXPECT_EQ(pick_row_count(s), 14);
    // Strictly rising home teams mean the rows are in team order and no home team appears twice.
    for (size_t i = 1; i < rows.rows.size(); ++i) EXPECT_LT(rows.rows[i - 1].home, rows.rows[i].home);
}

TEST(PickRows, ByesAndMondayVariants) {
    // 13 games (4 byes); two Monday games: the first in home-team order is the
    // Monday-night game, the second an ordinary pick row.
    QStringList games;
    // The 13 games name 26 different teams, which leaves 4 of the 30 with a bye. Denver and New
    // Orleans, at indexes 4 and 9, are the Monday home teams.
    const char* pairs[13][2] = {{"Arizona", "Atlanta"},        {"Baltimore", "Buffalo"},   {"Carolina", "Chicago"},
                                {"Cincinnati", "Dallas"},      {"Denver", "Detroit"},      {"Green Bay", "Houston"},
                                {"Indianapolis", "Jacksonville"}, {"Kansas City", "Miami"}, {"Minnesota", "New England"},
                                {"New Orleans", "NY Giants"},  {"NY Jets", "Oakland"},     {"Philadelphia", "Pittsburgh"},
                                {"San Diego", "San Francisco"}};
    for (int i = 0; i < 13; ++i)
        games << poolfix::game(1, i == 4 || i == 9 ? "mon" : "sun", pairs[i][0], pairs[i][1]);
    Season s = poolfix::season_from_games(games);
    EXPECT_EQ(s.bye_count, 4);
    // Only one game leaves the pick rows, even with two on Monday: 13 less 1 is 12.
    EXPECT_EQ(pick_row_count(s), 12);
    const WeekPickRows rows = pick_rows(s, 1);
    ASSERT_TRUE(rows.monday);
    EXPECT_EQ(s.teams[rows.monday->home], "Denver");
    EXPECT_EQ(rows.rows.size(), 12u);
}

TEST(Results, CorrectPicksAndTiebreakers) {
    Season s = poolfix::season_1997();  // week 1: Green Bay beat Chicago 38-24 on Monday
    const int p = add_player(s, QStringLiteral("Ann"));
    enter(s, p, 0, Entry{{"Jax", "Bal", "Was", "0"}, "GrB", 27, 24});
    EXPECT_TRUE(is_correct_pick(s, QStringLiteral("Jax")));
    EXPECT_FALSE(is_correct_pick(s, QStringLiteral("Bal")));
    // Blank cells and the "0  " of a new player's block must not match any winner.
    EXPECT_FALSE(is_correct_pick(s, QStringLiteral("   ")));
    EXPECT_FALSE(is_correct_pick(s, QStringLiteral("0  ")));
    // The last argument is the last field counted, itself included. Up to 13 the correct picks are
    // Jax and Was; field 14 adds the Monday pick GrB and makes 3.
    EXPECT_EQ(count_week_wins(s, p, 0, 13), 2);
    EXPECT_EQ(count_week_wins(s, p, 0, 14), 3);
    EXPECT_EQ(games_of_week(s), 15);
    EXPECT_EQ(predicted_total(s, p, 0), 51);
    EXPECT_EQ(predicted_home_score(s, p, 0), 27);
    EXPECT_EQ(predicted_margin(s, p, 0), 3);
    enter(s, p, 1, Entry{{}, "Chi", 10, 24});
    // The margin has no sign: 10 against 24 gives 14, not -14.
    EXPECT_EQ(predicted_margin(s, p, 1), 14);
}

TEST(Results, ExchangePassIsNotStable) {
    PickTable t;
    t.clear();
    const char* names[] = {"1a", "1b", "2"};
    const int wins[] = {1, 1, 2};
    for (int r = 0; r < 3; ++r) {
        t.rows[r][0] = TaggedValue::text(QString::fromLatin1(names[r]));
        t.rows[r][1] = TaggedValue::int16(wins[r]);
        t.rows[r][5] = TaggedValue::dbl(r);
    }
    // Rows change places when the earlier one has fewer wins, so the order is descending. "1a"
    // ties with "1b" and stays, then swaps with "2", which drops it behind "1b" although it
    // started first.
    exchange_pass(0, 2, [&](int i, int j) { return t.rows[i][1].number() < t.rows[j][1].number(); },
                  [&](int i, int j) { pick_sort(t, i, j); });
    EXPECT_EQ(t.rows[0][0].to_text(), "2");
    EXPECT_EQ(t.rows[1][0].to_text(), "1b");
    EXPECT_EQ(t.rows[2][0].to_text(), "1a");
    EXPECT_EQ(t.rows[2][5], TaggedValue::dbl(0));  // the whole row moves
    EXPECT_TRUE(t.rows[3][0].is_empty());
}

// The pass that moves greater keys first, worked on the keys alone, leaves every order the
// row-by-row exchange pass leaves: few keys with many ties, all alike, sorted either way,
// negative keys, and tables of 0 to 3 rows.
TEST(Results, GreaterFirstPassLeavesTheExchangePassOrder) {
    // The fixed seed gives the same tables on every run.
    std::mt19937 gen(5);
    std::vector<std::vector<int>> tables = {{}, {4}, {1, 2}, {2, 1}, {3, 3, 3}, {5, 5, 5, 5, 5, 5}};
    for (int n : {8, 30, 128})
        for (int range : {2, 16, 300}) {
            std::vector<int> keys(n);
            // The remainder becomes an int before 150 is taken off; unsigned arithmetic would wrap
            // instead of going negative. Range 300 gives keys from -150 to 149.
            for (int& k : keys) k = static_cast<int>(gen() % range) - (range > 100 ? 150 : 0);
            tables.push_back(keys);
        }
    std::vector<int> up(128), down(128);
    // Dividing by 3 puts the keys in runs of three equal ones, so the sorted tables hold ties as
    // well.
    for (int i = 0; i < 128; ++i) up[i] = i / 3, down[i] = 100 - i / 3;
    tables.push_back(up);
    tables.push_back(down);
    for (const auto& keys : tables) {
        const int n = static_cast<int>(keys.size());
        RowOrder want(n);
        // The keys stay where they are and are read through the row order being exchanged. For an
        // empty table the last row is -1, and the pass must do nothing.
        exchange_pass(0, n - 1, [&](int i, int j) { return keys[want.at[i]] < keys[want.at[j]]; },
                      [&](int i, int j) { want.exchange(i, j); });
        RowOrder got(n);
        exchange_pass_greater_first(got, keys);
        // Whole orders are compared, not just the keys, because tied rows must also end in the
        // same places.
        EXPECT_EQ(got.at, want.at) << "rows " << n;
    }
    // On an order that earlier passes left.
    RowOrder got(4), want(4);
    // Read through this order the keys are 7, 7, 1, 1, already descending, so it must stay as it
    // is. Starting over from 0, 1, 2, 3 would end in 1, 3, 2, 0.
    got.at = want.at = {3, 1, 0, 2};
    const std::vector<int> keys = {1, 7, 1, 7};
    exchange_pass(0, 3, [&](int i, int j) { return keys[want.at[i]] < keys[want.at[j]]; },
                  [&](int i, int j) { want.exchange(i, j); });
    exchange_pass_greater_first(got, keys);
    EXPECT_EQ(got.at, want.at);
}

// One table's pick texts: each cell gives its own text, the same cell the same shared
// text, also past the cells the table keeps (300 distinct cells, each asked twice).
TEST(Results, PickTextsGiveEachCellItsText) {
    PickTexts texts;
    std::vector<PickCell> cells;
    // From 100 on the letter is cut off by the three-character rule, but the digits alone still
    // keep the cells distinct.
    for (int i = 0; i < 300; ++i) cells.push_back(to_pick_cell(QString::number(i) + QChar('a' + i % 26)));
    cells.push_back(to_pick_cell(QString()));
    for (int round = 0; round < 2; ++round)
        for (const PickCell& c : cells) ASSERT_EQ(texts.text(c), pick_cell_text(c)) << round;
    const PickCell kan = to_pick_cell(QStringLiteral("Kan"));
    PickTexts fresh;
    // Equal text would not be enough here: both calls must return strings that share the same
    // data.
    EXPECT_TRUE(fresh.text(kan).isSharedWith(fresh.text(kan)));
}

// The limit is the code page and not ASCII: "é" has a place in Windows-1252, while "Ł" and "李"
// have none and could not be written to the file unchanged.
TEST(PlayerNames, StorableOnlyInTheFilesCodePage) {
    EXPECT_TRUE(name_storable(QStringLiteral("José")));
    EXPECT_TRUE(name_storable(QStringLiteral("Ann B")));
    EXPECT_TRUE(name_storable(QString::fromUtf8("€uro")));  // 0x80 in Windows-1252
    EXPECT_FALSE(name_storable(QString::fromUtf8("Łukasz")));
    EXPECT_FALSE(name_storable(QString::fromUtf8("李")));
}

}  // namespace
}  // namespace o97
