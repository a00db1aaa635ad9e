// The start-up's first stage (gauge captions and advances, the tables it leaves), the
// table-only parts of the second stage, and the display check.

#include "mainwin_fixture.h"

#include "session/startup.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace o97;
using o97test::GaugeLog;

namespace {

const QString kLoadingText = QStringLiteral("One moment . . . loading data files.");

struct Launch {
    ScriptedMessages messages;
    FixedClock clock{QDate(1997, 7, 30)};  // week_dates[4] is 29 July: cur_week 5
    StdRandom random;
    FixedDepth depth;
    NullPointer pointer;
    GaugeLog gauge;
    Season s;
    Platform platform() { return {&messages, &clock, &random, &depth, &pointer, &gauge}; }
    void run(const QString& dir, bool create_missing = true) {
        Platform p = platform();
        startup_stage1(s, p, dir, create_missing);
    }
};

// "3x5 1x2": runs of equal advances, for readable failures.
std::string runs(const std::vector<int>& v) {
    std::string out;
    for (size_t i = 0; i < v.size();) {
        size_t j = i;
        while (j < v.size() && v[j] == v[i]) ++j;
        out += std::to_string(j - i) + "x" + std::to_string(v[i]) + " ";
        i = j;
    }
    return out;
}

}  // namespace

TEST(StartupStage1, CaptionsInOrderAndTheGaugeLeftShown) {
    QTemporaryDir dir;
    ASSERT_EQ(o97test::write_season_dir(dir.path(), 3).toStdString(), "");
    Launch l;
    l.gauge.loading_flag = false;
    l.run(dir.path());
    ASSERT_FALSE(l.gauge.log.empty());
    EXPECT_EQ(l.gauge.log.front().ev, GaugeLog::Ev::Show);
    EXPECT_EQ(l.gauge.log.front().text, kLoadingText);  // the loading flag was raised first
    const std::vector<QString> want = {kLoadingText, QStringLiteral("Loading Pool Data"),
                                       QStringLiteral("Loading User Data"), QStringLiteral("Loading Program Data"),
                                       QStringLiteral("Setting Up the Data")};
    EXPECT_EQ(l.gauge.texts(), want);
    EXPECT_FALSE(l.gauge.loading_flag);  // lowered by the showing
    EXPECT_TRUE(l.gauge.visible());     // the caller hides it
    for (const auto& e : l.gauge.log) {
        EXPECT_NE(e.ev, GaugeLog::Ev::Close);
        EXPECT_LE(e.value, 100);
        EXPECT_GE(e.value, 0);
    }
}

TEST(StartupStage1, DefaultsAdvanceThreePerTeamThenOnePerSlotUpTo100) {
    QTemporaryDir dir;
    ASSERT_EQ(o97test::write_season_dir(dir.path(), 0).toStdString(), "");
    Launch l;
    l.run(dir.path());
    std::vector<int> want(30, 3);
    want.insert(want.end(), 100, 1);  // 128 slots, the bar stops at 100
    EXPECT_EQ(l.gauge.advances_under(kLoadingText), want);
}

TEST(StartupStage1, PicksStepAdvancesHundredOverPlayersHalvesToEven) {
    struct Case {
        int players;
        std::vector<int> advances;
    };
    const Case cases[] = {
        {40, std::vector<int>(41, 2)},  // 2.5 rounds to 2; slots 0..40 are read
        {30, std::vector<int>(31, 3)},  // 3.33 rounds to 3
        {0, {}},                        // slot 0 alone is read, no advance
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_EQ(o97test::write_season_dir(dir.path(), c.players).toStdString(), "");
        Launch l;
        l.run(dir.path());
        // The bar stops at 100, so only the advances below it show.
        std::vector<int> want;
        int bar = 0;
        for (int a : c.advances)
            if (bar < 100) {
                want.push_back(std::min(a, 100 - bar));
                bar += a;
            }
        EXPECT_EQ(l.gauge.advances_under(QStringLiteral("Loading User Data")), want) << c.players << " players";
        EXPECT_EQ(player_count(l.s), c.players);
    }
}

TEST(StartupStage1, FixedTablesAndWorkingStateAdvanceInTheirOrder) {
    QTemporaryDir dir;
    ASSERT_EQ(o97test::write_season_dir(dir.path(), 2).toStdString(), "");
    Launch l;
    l.s.entry_count = 3;
    l.s.reset_entry = false;
    l.s.batch_paid = true;
    l.s.blank_sheet = true;
    l.s.week_first_run = false;
    l.s.cur_screen = 4;
    l.run(dir.path());
    // Options (30 x 1), both identifier copies (2 x 30 x 1); then the
    // bar from 0: surfaces 5, weights 5, 18 dates 1 each, team names 3 x 5, today 5,
    // the working state 5.
    const std::vector<int> adv = l.gauge.advances_under(QStringLiteral("Setting Up the Data"));
    std::vector<int> want(90, 1);
    for (int a : {5, 5}) want.push_back(a);
    want.insert(want.end(), 18, 1);
    for (int a : {5, 5, 5, 5, 5}) want.push_back(a);
    EXPECT_EQ(adv, want) << runs(adv);
    EXPECT_EQ(l.gauge.value(), 53);

    EXPECT_EQ(l.s.app_path, dir.path());
    EXPECT_EQ(l.s.version_text, QStringLiteral("Version 3.0 "));
    EXPECT_EQ(l.s.product_name, QStringLiteral("Oddsmith 97"));
    EXPECT_EQ(l.s.season_text, QStringLiteral(" 1997"));
    EXPECT_EQ(l.s.today, QDate(1997, 7, 30));
    EXPECT_EQ(l.s.cur_week, 5);
    EXPECT_EQ(l.s.start_week, 5);
    EXPECT_EQ(l.s.week_text, QStringLiteral("Week 06"));
    EXPECT_DOUBLE_EQ(l.s.margin_factors[6], 1.9);
    EXPECT_EQ(l.s.week_dates[17], QDate(1997, 10, 28));
    for (int r = 0; r < kTeams; ++r) {
        EXPECT_EQ(l.s.team_list[r], team_name(r));
        EXPECT_EQ(l.s.team_fields[r].ident, l.s.team_list[r]);
        EXPECT_EQ(l.s.win_pct_by_week.at(r).at(0).to_text(), l.s.team_list[r]);
    }
    EXPECT_EQ(l.s.team_fields[10].surface, QStringLiteral("t"));  // Green Bay
    EXPECT_TRUE(l.s.week_first_run);
    EXPECT_EQ(l.s.match_team1, QStringLiteral(" "));
    EXPECT_EQ(l.s.match_team2, QStringLiteral(" "));
    EXPECT_FALSE(l.s.blank_sheet);
    EXPECT_EQ(l.s.entry_count, 29);
    EXPECT_TRUE(l.s.reset_entry);
    EXPECT_FALSE(l.s.batch_paid);
    EXPECT_EQ(l.s.grid_row_height, 225);
    EXPECT_EQ(l.s.cur_screen, -1);
    EXPECT_EQ(l.s.pool_columns, (std::array<int, 4>{0, 1, 2, 3}));
}

TEST(StartupStage1, PictureStepRunsAfterTheCurrentWeekIsKnown) {
    QTemporaryDir dir;
    ASSERT_EQ(o97test::write_season_dir(dir.path(), 0).toStdString(), "");
    Launch l;
    Platform p = l.platform();
    int week_seen = -2;
    bool first_run_mark_then = true;
    l.s.week_first_run = false;
    startup_stage1(l.s, p, dir.path(), true, [&] {
        week_seen = l.s.cur_week;
        first_run_mark_then = l.s.week_first_run;
    });
    EXPECT_EQ(week_seen, 5);
    EXPECT_FALSE(first_run_mark_then);  // step 16 comes after the picture
}

TEST(StartupStage1, ReadOnlyLaunchCreatesNoFile) {
    QTemporaryDir dir;
    Launch l;
    l.run(dir.path(), /*create_missing=*/false);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(l.s.matchups(1, 1), QStringLiteral("bye"));
    EXPECT_EQ(l.s.users[0], kEof);
}

TEST(StartupStage2Tables, PastWeeksLockedWhateverTheFileHeld) {
    QTemporaryDir dir;
    ASSERT_EQ(o97test::write_season_dir(dir.path(), 1, [](Season& s) {
        for (int r = 0; r < kPoolRows; ++r) s.pool[r][3] = TaggedValue::int16(r % 2);  // 0, 1, 0, 1, ...
    }).toStdString(), "");
    Launch l;  // today 30 July 1997: cur_week 5
    l.run(dir.path());
    startup_stage2_tables(l.s);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(l.s.pool[r][3], TaggedValue::int16(1)) << "row " << r;
    for (int r = 5; r < kPoolRows; ++r) EXPECT_EQ(l.s.pool[r][3], TaggedValue::int16(r % 2)) << "row " << r;
    EXPECT_EQ(l.s.cur_screen, -1);
    EXPECT_FALSE(l.s.week_first_run);
    EXPECT_EQ(l.s.week_text, QStringLiteral("Week 06"));
}

TEST(DisplayCheck, ColourCountsOfTheDeviceTable) {
    struct Case {
        int bits, planes;
        std::optional<long> count;
    };
    const Case cases[] = {
        {1, 1, 2},     {1, 4, 16},    {1, 2, std::nullopt}, {1, 3, std::nullopt}, {8, 1, 256},
        {8, 3, 256},   {16, 1, 65000}, {4, 1, 16000000},    {24, 1, 16000000},    {32, 1, 16000000},
    };
    for (const Case& c : cases) EXPECT_EQ(colour_count(c.bits, c.planes), c.count) << c.bits << "/" << c.planes;
}

TEST(DisplayCheck, FewColoursAskAndOkStops) {
    struct Case {
        int bits, planes;
        bool asks;
        const char* number;  // as it stands in the text
    };
    const Case cases[] = {
        {1, 1, true, "2"},   {1, 4, true, "16"}, {1, 2, true, ""}, {8, 1, true, "256"},
        {16, 1, false, ""},  {4, 1, false, ""},  {24, 1, false, ""}, {32, 1, false, ""},
    };
    for (const Case& c : cases) {
        for (Answer a : {Answer::OK, Answer::Cancel}) {
            HeadlessPlatform hp;
            hp.depth = FixedDepth(c.bits, c.planes);
            hp.messages.answers = {a};
            Platform p = hp.platform();
            Season s;
            const bool go_on = display_check(s, p);
            if (!c.asks) {
                EXPECT_TRUE(go_on);
                EXPECT_TRUE(hp.messages.shown.empty()) << c.bits;
                continue;
            }
            ASSERT_EQ(hp.messages.shown.size(), 1u) << c.bits << "/" << c.planes;
            const auto& m = hp.messages.shown[0];
            EXPECT_EQ(m.text, QStringLiteral("Oddsmith 97 is designed for a higher resolution than ") +
                                  QLatin1String(c.number) +
                                  QStringLiteral(" colors.   Although the program will run, it may not function "
                                                 "correctly.  Do you want to stop loading Oddsmith 97?"));
            EXPECT_EQ(m.title, QStringLiteral("Picks Notice"));
            EXPECT_EQ(m.buttons, Buttons::OKCancel);
            EXPECT_EQ(m.icon, Icon::Question);
            EXPECT_EQ(go_on, a == Answer::Cancel);
        }
    }
}
