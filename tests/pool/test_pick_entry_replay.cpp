// The pick entry screen in a replayed season: each game locks on its day for the players,
// batch entry may still enter it, Submit keeps the picks of started games, and a week
// whose every game has started takes no entry. Outside a replay nothing locks by the day.

#include "support_pool.h"

#include "handicap/engine.h"
#include "pool/pick_entry.h"
#include "pool/players.h"
#include "pool/week_screen.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace o97;
using poolfix::choose_week;

namespace {

constexpr int kWeek = 15;  // game week 16: two Saturday games, Sunday games and Monday night

// The program's day of game week 16's real week: 0 Tuesday .. 6 Monday, 7 the next Tuesday.
QDate replay_day(const Season& s, int d) { return s.week_dates[kWeek - 1].addDays(d); }

struct ReplayEntry : ::testing::Test {
    Season s = poolfix::season_1997();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    std::unique_ptr<PickEntry> e;
    QTemporaryDir dir;
    int thursday_row = -1;        // the pick row whose game the fixture moves to Thursday
    std::vector<int> saturday_rows;

    void SetUp() override {
        s.app_path = dir.path();
        s.replayed = true;
        choose_week(s, kWeek);
        s.start_week = kWeek;
        // A week with a game on each game day: the first Sunday game moves to Thursday.
        count_byes(s);
        const WeekPickRows games = pick_rows(s, kWeek + 1);
        for (int r = 0; r < static_cast<int>(games.rows.size()); ++r) {
            QString& day = s.days(games.rows[r].home, kWeek + 1);
            if (day == QLatin1String("sat")) saturday_rows.push_back(r);
            else if (day == QLatin1String("sun") && thursday_row < 0) {
                day = QStringLiteral("thu");
                thursday_row = r;
            }
        }
        ASSERT_GE(thursday_row, 0);
        ASSERT_EQ(saturday_rows.size(), 2u);
        e = std::make_unique<PickEntry>(s, p);
        e->switch_screen = [](int, const std::optional<QString>&) {};
        e->show_week_results = [this] { s.cur_screen = kWeekScreen; };
    }
    const EntryScreen& ui() const { return e->screen(); }
    void on_day(int d) { hp.clock.date = replay_day(s, d); }
    int open(const QString& name) {
        s.reset_entry = true;
        e->show_enter();
        if (!find_player(s, name)) {
            e->join_clicked();
            e->newname_changed(name);
            e->newname_enter();
        } else {
            e->choose_name(name);
        }
        hp.messages.shown.clear();
        return *find_player(s, name);
    }
    std::vector<int> locked_rows() const {
        std::vector<int> out;
        for (int r = 0; r < ui().rows; ++r) {
            EXPECT_EQ(ui().picks[r].locked, ui().picks[r + kVisitorBox].locked) << "row " << r;
            if (ui().picks[r].locked) out.push_back(r);
        }
        return out;
    }
    QString stored(int p, int r) const { return pick_text(s, p, field::game_pick + r, kWeek).trimmed(); }
    bool started(int r) const { return r == thursday_row || r == saturday_rows[0] || r == saturday_rows[1]; }
};

bool is_team(const QString& abbrev) {
    for (int t = 0; t < kTeams; ++t)
        if (team_abbrev(t) == abbrev) return true;
    return false;
}

}  // namespace

TEST_F(ReplayEntry, EachGameLocksOnItsDayForThePlayersNeverForBatchEntry) {
    std::vector<int> sat_and_thu = saturday_rows;
    sat_and_thu.push_back(thursday_row);
    std::sort(sat_and_thu.begin(), sat_and_thu.end());
    struct Case {
        int day;
        const char* name;
        std::vector<int> locked;  // pick rows locked for a player; "all" when every row
        bool every_row = false;
        bool tiebreak = false;
    };
    const Case cases[] = {
        {0, "Tuesday", {}},
        {1, "Wednesday", {}},
        {2, "Thursday", {thursday_row}},
        {3, "Friday", {thursday_row}},
        {4, "Saturday", sat_and_thu},
        {5, "Sunday", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        on_day(c.day);
        s.batch_entry = false;
        open(QStringLiteral("Ann"));
        ASSERT_TRUE(s.entering_picks);
        std::vector<int> want = c.locked;
        if (c.every_row)
            for (int r = 0; r < ui().rows; ++r) want.push_back(r);
        EXPECT_EQ(locked_rows(), want);
        EXPECT_EQ(ui().tiebreak_locked, c.tiebreak);
        EXPECT_EQ(ui().scores_enabled, !c.tiebreak);
        // The pool master's batch entry enters every game, and says so once a week, on the
        // first day a game has started.
        s.batch_entry = true;
        s.reset_entry = true;
        e->show_enter();
        EXPECT_EQ(hp.messages.shown.size(), c.day == 2 ? 1u : 0u);
        if (!hp.messages.shown.empty()) EXPECT_EQ(hp.messages.shown[0].title, "Batch Entry");
        e->choose_name(QStringLiteral("Ann"));
        EXPECT_TRUE(locked_rows().empty());
        EXPECT_FALSE(ui().tiebreak_locked);
        s.batch_entry = false;
        e->cancel_clicked();
    }
}

TEST_F(ReplayEntry, SubmitKeepsTheStartedGamesPicksAndANewPlayerJoinsForTheRest) {
    // Ann's entry of Tuesday: every home team.
    on_day(0);
    const int ann = open(QStringLiteral("Ann"));
    for (int r = 0; r < ui().rows; ++r) e->set_pick(r, true);
    e->score_changed(0, QStringLiteral("24"));
    e->score_changed(1, QStringLiteral("20"));
    e->enter_picks(EntryAction::Submit);
    QStringList tuesday;
    for (int r = 0; r < ui().rows; ++r) tuesday << stored(ann, r);

    // On Saturday she turns every pick over: the started games' boxes refuse and say so.
    on_day(4);
    open(QStringLiteral("Ann"));
    for (int r = 0; r < ui().rows; ++r) e->set_pick(r + kVisitorBox, true);
    const int refused = static_cast<int>(hp.messages.shown.size());
    EXPECT_EQ(refused, 3);
    for (const auto& m : hp.messages.shown) EXPECT_EQ(m.text.left(21), "This game has started");
    EXPECT_TRUE(ui().picks[thursday_row].ticked);
    e->score_changed(0, QStringLiteral("30"));
    e->enter_picks(EntryAction::Submit);
    for (int r = 0; r < ui().rows; ++r) EXPECT_EQ(stored(ann, r) == tuesday[r], started(r)) << "row " << r;
    EXPECT_EQ(pick_number(s, ann, field::tiebreak_total, kWeek), 50);

    // A new player on Saturday: the started games stay unpicked and do not hold the entry up.
    const int bob = open(QStringLiteral("Bob"));
    for (int r = 0; r < ui().rows; ++r) e->set_pick(r, true);
    e->score_changed(0, QStringLiteral("21"));
    e->score_changed(1, QStringLiteral("14"));
    hp.messages.shown.clear();
    e->enter_picks(EntryAction::Submit);
    for (const auto& m : hp.messages.shown) EXPECT_NE(m.title, "Picks Warning") << m.text.toStdString();
    EXPECT_TRUE(has_entry(s, bob, kWeek));
    for (int r = 0; r < ui().rows; ++r) EXPECT_EQ(is_team(stored(bob, r)), !started(r)) << "row " << r;

    // The quick picks leave the started games as they are.
    open(QStringLiteral("Ann"));
    e->quick_pick(QuickPick::Clear);
    for (int r = 0; r < ui().rows; ++r)
        EXPECT_EQ(ui().picks[r].ticked || ui().picks[r + kVisitorBox].ticked, started(r)) << "row " << r;
}

TEST_F(ReplayEntry, AWeekWhoseEveryGameHasStartedTakesNoEntryButTheBatch) {
    for (int d : {6, 7}) {  // Monday night's day, and the Tuesday after (the week is past)
        SCOPED_TRACE(d);
        on_day(d);
        s.reset_entry = true;
        hp.messages.shown.clear();
        e->show_enter();
        ASSERT_EQ(hp.messages.shown.size(), 1u);
        EXPECT_TRUE(hp.messages.shown[0].text.startsWith("Too late to make your picks this week: every game of it "
                                                         "has started."));
        EXPECT_FALSE(ui().visible);
        s.batch_entry = true;
        open(QStringLiteral("Dee"));
        EXPECT_TRUE(s.entering_picks);
        EXPECT_TRUE(locked_rows().empty());
        e->cancel_clicked();
        s.batch_entry = false;
    }
    // The same day outside a replay: the Part's rules, nothing locked by the day.
    s.replayed = false;
    on_day(6);
    open(QStringLiteral("Cy"));
    EXPECT_TRUE(s.entering_picks);
    EXPECT_TRUE(locked_rows().empty());
}
