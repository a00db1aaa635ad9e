// The replay calendar through the date seam: real dates and replay starts against the week
// the program opens on, the past weeks locked at start, the power index's comparison of
// today, the week selector's lifting of the entry lock, the deadline question and the "Not
// Week" question; the replay file; the reveal of scores week by week; the window's title.

#include "mainwin_fixture.h"

#include "common/support.h"
#include "data/data_files.h"
#include "data/replay.h"
#include "handicap/engine.h"
#include "session/session.h"
#include "session/startup.h"
#include "pool/manager.h"
#include "pool/pick_entry.h"
#include "pool/players.h"
#include "scores/reveal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace o97;

namespace {

QDate d(int y, int m, int day) { return QDate(y, m, day); }

QString games_csv() {
    QFile f(testing_support::games_1997_csv());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// A start of the program on a season directory with the replay's clock over a fixed real date.
struct ReplayLaunch {
    ScriptedMessages messages;
    FixedClock real;
    ReplayClock clock;
    StdRandom random;
    FixedDepth depth;
    NullPointer pointer;
    GaugeSeam gauge;
    Season s;
    ReplayLaunch(const QDate& real_today, const Replay& r) : real(real_today), clock(real, r) {}
    Platform platform() { return {&messages, &clock, &random, &depth, &pointer, &gauge}; }
    void run(const QString& dir) {
        Platform p = platform();
        startup_stage1(s, p, dir);
        startup_stage2_tables(s);
    }
};

int entry_locked_cell(const Season& s, int w) { return int(s.pool[w][pool_cell::entry_locked].try_number().value_or(-1)); }

}  // namespace

TEST(ReplayCalendar, RealDatesAndStartsGiveTheWeekDeadlinesLocksAndQuestionsOfTheMapped1997Date) {
    QTemporaryDir dir;
    ASSERT_EQ(o97test::write_season_dir(dir.path(), 1).toStdString(), "");
    struct Case {
        int week;            // --replay WEEK
        QDate started;       // the real day it was given
        QDate real;          // the real day of the start
        QDate mapped;        // the program's today
        const char* opens;   // the week the selector opens on
        bool prev_lifted;    // the selector lifts the lock of the week before (Friday deadline)
        bool prev_asked;     // the deadline question for the week before
        bool cur_lifted = true;  // the current week's own deadline is in the next real week
    };
    const Case cases[] = {
        // Week 05 started on a Wednesday: its real week runs from Tuesday 15 December.
        {5, d(2026, 12, 16), d(2026, 12, 15), d(1997, 7, 22), "Week 05", true, false},
        {5, d(2026, 12, 16), d(2026, 12, 17), d(1997, 7, 24), "Week 05", true, false},
        {5, d(2026, 12, 16), d(2026, 12, 18), d(1997, 7, 25), "Week 05", false, false},  // the deadline day
        {5, d(2026, 12, 16), d(2026, 12, 19), d(1997, 7, 26), "Week 05", false, true},
        {5, d(2026, 12, 16), d(2026, 12, 21), d(1997, 7, 28), "Week 05", false, true},
        {5, d(2026, 12, 16), d(2026, 12, 22), d(1997, 7, 29), "Week 06", true, false},   // a week on
        {5, d(2026, 12, 16), d(2027, 2, 16), d(1997, 9, 23), "Week 14", true, false},
        {5, d(2026, 12, 16), d(2026, 12, 14), d(1997, 7, 21), "Week 04", false, true},   // the clock set back
        // Started on a Monday: that Monday ends the week it started in.
        {10, d(2027, 3, 8), d(2027, 3, 8), d(1997, 9, 1), "Week 10", false, true},
        {10, d(2027, 3, 8), d(2027, 3, 9), d(1997, 9, 2), "Week 11", true, false},
        // The first and the last week a replay can make current, and past the season's end.
        {2, d(2027, 1, 5), d(2027, 1, 5), d(1997, 7, 1), "Week 02", true, false},
        {18, d(2026, 12, 20), d(2026, 12, 20), d(1997, 10, 26), "Week 18", false, true},
        {18, d(2026, 12, 20), d(2027, 3, 1), d(1998, 1, 5), "Week 18", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("week %1 started %2, real %3")
                         .arg(c.week)
                         .arg(c.started.toString(Qt::ISODate), c.real.toString(Qt::ISODate))
                         .toStdString());
        ReplayLaunch l(c.real, start_replay(c.week, c.started));
        l.run(dir.path());
        Season& s = l.s;
        EXPECT_EQ(s.today, c.mapped);
        EXPECT_EQ(s.today.dayOfWeek(), c.real.dayOfWeek());
        EXPECT_EQ(s.week_text, c.opens);
        const int k = s.start_week;
        // The past weeks are locked at start, the others keep the file's 0.
        for (int w = 0; w < kSelectorWeeks; ++w) EXPECT_EQ(entry_locked_cell(s, w), w < k ? 1 : 0) << "row " << w;

        // The power index's last result compares today with the week's date: not yet on the
        // Tuesday that starts the replay's week.
        int t = 1;
        while (s.where(t, k) == QLatin1String("b")) ++t;
        EXPECT_EQ(team_stats(s, t).last_result == "n/a", c.real.dayOfWeek() == Qt::Tuesday);

        Platform p = l.platform();
        s.password = TaggedValue::text(QStringLiteral("pw"));
        // The selector's lifting: the week before's Friday deadline falls in this real week.
        s.poolman_setday = 3;
        s.poolman_lockentryscreen = true;
        select_week(s, k - 1);
        EXPECT_EQ(!s.poolman_lockentryscreen, c.prev_lifted);
        EXPECT_EQ(entry_locked_cell(s, k - 1), c.prev_lifted ? 0 : 1);
        // The deadline question for that week, its entry screen open.
        set_entry_lock_box(s, false);
        PoolManager m(s, p);
        l.messages.answers = {Answer::No};
        m.show_man();
        QStringList asked;
        for (const auto& shown : l.messages.shown) asked << shown.text;
        EXPECT_EQ(asked.contains(QStringLiteral("The entry deadline for %1 has passed.  Do you want to lock the "
                                                "Entry screen?")
                                     .arg(k)),
                  c.prev_asked);
        // The current week's own deadline is in the next real week: lifted, never asked
        // (until the season is over).
        l.messages.shown.clear();
        s.poolman_lockentryscreen = true;
        select_week(s, k);
        EXPECT_EQ(!s.poolman_lockentryscreen, c.cur_lifted);
        m.show_man();
        EXPECT_EQ(l.messages.shown.empty(), c.cur_lifted);

        // Entering picks for the week before asks "Not Week" with the replay's week.
        s.password = TaggedValue::text(kNoPassword);
        select_week(s, k - 1);
        PickEntry e(s, p);
        e.switch_screen = [](int, const std::optional<QString>&) {};
        l.messages.shown.clear();
        l.messages.answers = {Answer::No};
        e.show_enter();
        e.choose_name(s.users[0]);
        ASSERT_FALSE(l.messages.shown.empty());
        EXPECT_EQ(l.messages.shown.back().title, QStringLiteral("Not Week %1!").arg(k + 1));
        EXPECT_EQ(l.messages.shown.back().text, QStringLiteral("You are entering picks for week %1, not the current "
                                                               "week.  Do you still want to enter these picks?")
                                                    .arg(k));
    }
}

TEST(ReplayCalendar, TheReplayFileRoundTripsAndADamagedOneIsNamed) {
    QTemporaryDir dir;
    EXPECT_FALSE(read_replay_file(dir.path()).replay);
    EXPECT_TRUE(read_replay_file(dir.path()).error.isEmpty());
    const Replay r = start_replay(7, d(2026, 12, 20));
    EXPECT_EQ(r.tuesday, d(2026, 12, 15));
    QString error;
    ASSERT_TRUE(write_replay_file(dir.path(), r, &error)) << error.toStdString();
    const ReplayFile back = read_replay_file(dir.path());
    ASSERT_TRUE(back.replay);
    EXPECT_EQ(back.replay->week, 7);
    EXPECT_EQ(back.replay->tuesday, d(2026, 12, 15));

    struct Bad {
        QByteArray bytes;
        const char* why;
    };
    const Bad bad[] = {
        {"week 5\ntuesday 2026-12-15\n", "line 1: not a replay file"},
        {"Oddsmith 97 replay\nweek 1\ntuesday 2026-12-15\n", "line 2: '1' is not a week from 2 to 18"},
        {"Oddsmith 97 replay\nweek 5\ntuesday 2026-12-16\n", "line 3: '2026-12-16' is not a Tuesday"},
        {"Oddsmith 97 replay\nweek 5\n", "it needs the lines"},
        {"Oddsmith 97 replay\nweek 5\nweek 6\ntuesday 2026-12-15\n", "line 3: \"week 6\" is not"},
        {QByteArray(5000, 'x'), "longer than a replay file can be"},
    };
    for (const Bad& b : bad) {
        QFile f(replay_file_path(dir.path()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b.bytes);
        f.close();
        const ReplayFile rf = read_replay_file(dir.path());
        EXPECT_FALSE(rf.replay) << b.why;
        EXPECT_TRUE(rf.error.contains(QLatin1String(b.why))) << rf.error.toStdString();
    }
    // Comments and blank lines are no fault; off ends the replay.
    QFile f(replay_file_path(dir.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\n# mine\nOddsmith 97 replay\n\ntuesday 2026-12-15\n  week 18  \n");
    f.close();
    ASSERT_TRUE(read_replay_file(dir.path()).replay);
    EXPECT_EQ(read_replay_file(dir.path()).replay->week, 18);
    ASSERT_TRUE(remove_replay_file(dir.path(), &error));
    EXPECT_FALSE(QFileInfo::exists(replay_file_path(dir.path())));
    EXPECT_TRUE(remove_replay_file(dir.path(), &error));  // none left is no fault

    // A link in the file's place is refused, and the file it points to keeps its bytes.
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("elsewhere.txt"));
    ASSERT_TRUE(testing_support::link_to_file(replay_file_path(dir.path()), target, "mine\n"));
    EXPECT_FALSE(write_replay_file(dir.path(), r, &error));
    EXPECT_TRUE(error.contains("is a symbolic link")) << error.toStdString();
    EXPECT_EQ(testing_support::file_bytes(target), QByteArray("mine\n"));
    QFile::remove(replay_file_path(dir.path()));

    EXPECT_EQ(parse_replay_week("off", &error), 0);
    EXPECT_EQ(parse_replay_week("05", &error), 5);
    EXPECT_FALSE(parse_replay_week("19", &error));
    EXPECT_FALSE(parse_replay_week("1", &error));
    EXPECT_TRUE(error.contains("Week 01 is never the current week")) << error.toStdString();
}

// A season without final scores, replayed: the weeks before the replay's week hold every
// score of 1997 cell for cell, the current week those of its days already past, the later
// weeks none; a score typed by hand stays and is named.
TEST(ReplayReveal, ScoresOfThePlayedGamesOnlyAndATypedScoreSurvives) {
    QTemporaryDir full, replayed;
    ASSERT_EQ(o97test::write_season_dir(full.path(), 0).toStdString(), "");
    ASSERT_EQ(o97test::write_season_dir(replayed.path(), 0, [](Season& s) {
                  for (int t = 1; t <= kTeams; ++t)
                      for (int w = 1; w <= kGameWeeks; ++w) {
                          s.scores(t, w) = kNoValue;
                          s.diffs(t, w) = TaggedValue::int16(kNoValue);
                      }
                  // Typed by hand before the reveal: Atlanta's week 5 score (1997: 21)
                  // and a week 3 score as 1997 had it.
                  const int atl = *find_team(s, "Atlanta");
                  s.scores(atl, 5) = 30;
              }).toStdString(),
              "");
    const QString csv = games_csv();
    // Week 08 current on its Friday: weeks 1 to 7 and week 8's Thursday game are due.
    const Replay r = start_replay(8, d(2026, 12, 15));
    const QDate friday = replay_today(r, d(2026, 12, 18));
    QStringList kept;
    QString error;
    ASSERT_TRUE(reveal_in_dir(replayed.path(), csv, friday, &kept, &error)) << error.toStdString();
    EXPECT_EQ(kept, QStringList{"Week 5, Denver at Atlanta: home score 30 kept (1997: 21)"});

    GaugeSeam g;
    Season a, b;
    a.app_path = full.path();
    b.app_path = replayed.path();
    load_data_files(a, g, false);
    load_data_files(b, g, false);
    const int atl = *find_team(b, "Atlanta"), den = *find_team(b, "Denver");
    int revealed_week8 = 0;
    for (int t = 1; t <= kTeams; ++t)
        for (int w = 1; w <= kGameWeeks; ++w) {
            SCOPED_TRACE(QStringLiteral("team %1 week %2").arg(t).arg(w).toStdString());
            if ((t == atl || t == den) && w == 5) {
                EXPECT_EQ(b.scores(t, w), t == atl ? 30 : a.scores(t, w));
                EXPECT_EQ(b.diffs(t, w).try_number(), t == atl ? 1 : -1);  // 30 to 29
                continue;
            }
            if (w < 8) {
                EXPECT_EQ(b.scores(t, w), a.scores(t, w));
                EXPECT_EQ(b.diffs(t, w), a.diffs(t, w));
                EXPECT_EQ(b.odds(t, w), a.odds(t, w));
            } else if (w == 8 && b.days(t, w) == QLatin1String("thu")) {
                EXPECT_EQ(b.scores(t, w), a.scores(t, w));
                ++revealed_week8;
            } else {
                EXPECT_EQ(b.scores(t, w), kNoValue);
                EXPECT_EQ(b.odds(t, w), a.odds(t, w));  // the lines were never touched
            }
        }
    EXPECT_EQ(revealed_week8, 2);  // Kansas City and San Diego
    // Nothing more to reveal the same day: the files stay as they are.
    const QByteArray before = testing_support::file_bytes(data_file_path(replayed.path(), DataFile::Scores));
    ASSERT_TRUE(reveal_in_dir(replayed.path(), csv, friday, &kept, &error));
    EXPECT_EQ(testing_support::file_bytes(data_file_path(replayed.path(), DataFile::Scores)), before);

    // The same reveal in memory (the report tool's) gives the same grids.
    Season m;
    m.app_path = replayed.path();
    set_constants(m);
    load_data_files(m, g, false);
    m.today = friday;
    ASSERT_TRUE(reveal_in_season(m, csv, &kept, &error));
    for (int t = 1; t <= kTeams; ++t)
        for (int w = 1; w <= kGameWeeks; ++w) EXPECT_EQ(m.scores(t, w), b.scores(t, w));
}

TEST(ReplayReveal, DayByDayInTheRealWeek) {
    QTemporaryDir dir;
    ASSERT_EQ(o97test::write_season_dir(dir.path(), 0).toStdString(), "");
    GaugeSeam g;
    Season s;
    s.app_path = dir.path();
    set_constants(s);
    load_data_files(s, g, false);
    for (int t = 1; t <= kTeams; ++t)
        for (int w = 1; w <= kGameWeeks; ++w) s.scores(t, w) = kNoValue;
    const QString csv = games_csv();
    // The games of a week in the plan.
    auto count_week = [&](const RevealPlan& plan, int week) {
        int n = 0;
        for (const QString& line : plan.csv_text.split('\n'))
            if (line.startsWith(QString::number(week) + ",")) ++n;
        return n;
    };
    const Replay r = start_replay(16, d(2026, 12, 15));
    struct Case {
        QDate real;
        int week16;  // week 16's games due
        int week15;
        int week17;
    };
    // Week 16 of 1997: two Saturday games, 12 Sunday games and a Monday game; week 15 has 15.
    const Case cases[] = {{d(2026, 12, 15), 0, 15, 0},  {d(2026, 12, 19), 0, 15, 0},
                          {d(2026, 12, 20), 2, 15, 0},  {d(2026, 12, 21), 14, 15, 0},
                          {d(2026, 12, 22), 15, 15, 0}, {d(2026, 12, 14), 0, 14, 0}};  // the Monday before
    for (const Case& c : cases) {
        SCOPED_TRACE(c.real.toString(Qt::ISODate).toStdString());
        const RevealPlan plan = plan_reveal(s, csv, replay_today(r, c.real));
        EXPECT_EQ(count_week(plan, 16), c.week16);
        EXPECT_EQ(count_week(plan, 15), c.week15);
        EXPECT_EQ(count_week(plan, 17), c.week17);
    }
}

TEST(ReplayStartup, TheClockTheRevealAndTheTitle) {
    QTemporaryDir dir;
    ASSERT_EQ(o97test::write_season_dir(dir.path(), 0).toStdString(), "");
    FixedClock real(d(2026, 12, 20));
    {
        ReplayStartup none;
        int asked = 0;  // a season that is not replayed never reads the games list
        start_replay_session(none, dir.path(), real, [&] { ++asked; return games_csv(); });
        EXPECT_EQ(asked, 0);
        EXPECT_FALSE(none.clock);
        EXPECT_TRUE(none.message.isEmpty());
    }
    QString error;
    ASSERT_TRUE(write_replay_file(dir.path(), start_replay(5, real.date), &error));
    ReplayStartup on;
    start_replay_session(on, dir.path(), real, games_csv);
    ASSERT_TRUE(on.clock);
    EXPECT_EQ(on.clock->today(), d(1997, 7, 27));
    EXPECT_TRUE(on.message.isEmpty()) << on.message.toStdString();  // the bundled scores are 1997's
    Season s;
    s.product_name = QStringLiteral("Oddsmith 97");
    set_constants(s);
    set_current_week(s, on.clock->today());
    EXPECT_EQ(replay_title(s, real.date), "Oddsmith 97 - replay, Week 05 - 20 Dec 2026 as 27 Jul 1997");

    // A score typed differently from 1997 before it was revealed is kept and told.
    QTemporaryDir typed;
    ASSERT_EQ(o97test::write_season_dir(typed.path(), 0, [](Season& t) {
                  const int dal = *find_team(t, "Dallas");
                  t.scores(dal, 2) = kNoValue;  // the 1997 score is revealed
                  t.scores(dal, 3) = 28;         // 1997: 21, typed differently
              }).toStdString(),
              "");
    ASSERT_TRUE(write_replay_file(typed.path(), start_replay(5, real.date), &error));
    ReplayStartup kept;
    start_replay_session(kept, typed.path(), real, games_csv);
    EXPECT_EQ(kept.icon, Icon::Information);
    EXPECT_EQ(kept.message, "These scores were typed before the replay revealed them and differ from the 1997 "
                            "results; they were kept:\n\nWeek 3, Philadelphia at Dallas: home score 28 kept "
                            "(1997: 21)");
    GaugeSeam g;
    Season back;
    back.app_path = typed.path();
    load_data_files(back, g, false);
    EXPECT_EQ(back.scores(*find_team(back, "Dallas"), 3), 28);
    EXPECT_NE(back.scores(*find_team(back, "Dallas"), 2), kNoValue);

    QFile f(replay_file_path(dir.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("garbage\n");
    f.close();
    ReplayStartup damaged;
    start_replay_session(damaged, dir.path(), real, games_csv);
    EXPECT_FALSE(damaged.clock);
    EXPECT_EQ(damaged.icon, Icon::Exclamation);
    EXPECT_TRUE(damaged.message.endsWith("line 1: not a replay file (it starts \"Oddsmith 97 replay\")\n\n"
                                         "Nothing was revealed, and Oddsmith 97 runs on today's date for looking "
                                         "only: Save is refused. Start the replay again with Replay on Manage the "
                                         "Pool or with oddsmith97-season --replay."))
        << damaged.message.toStdString();
    EXPECT_FALSE(damaged.looking_only.isEmpty());
}

namespace {

// A season without final scores, as --replay-new writes it; tweak runs on it last.
QString write_unplayed_season(const QString& dir, const std::function<void(Season&)>& tweak = {}) {
    return o97test::write_season_dir(dir, 2, [&](Season& s) {
        for (int t = 1; t <= kTeams; ++t)
            for (int w = 1; w <= kGameWeeks; ++w) {
                s.scores(t, w) = kNoValue;
                s.diffs(t, w) = TaggedValue::int16(kNoValue);
            }
        if (tweak) tweak(s);
    });
}

Season load(const QString& dir) {
    Season s;
    s.app_path = dir;
    set_constants(s);
    GaugeSeam g;
    load_data_files(s, g, false);
    return s;
}

int scored_games(const Season& s, int week) {
    int n = 0;
    for (int t = 1; t <= kTeams; ++t)
        if (s.scores(t, week) != kNoValue) ++n;
    return n;  // teams with a score: two a game
}

}  // namespace

// What keeps a replayed pool honest beyond the per-game locks: the pool master's entry lock
// that the week selector does not lift, replay files with wrong dates refused and a reveal
// of many weeks asked first, a replay moved back hiding again what it had revealed, and a
// run off the replay (--today, a file it cannot follow) that writes nothing.
TEST(ReplayGuards, TheSelectorNeverLiftsThePoolMastersLockInAReplay) {
    Season s = testing_support::season_1997();
    s.password = TaggedValue::text(QStringLiteral("pw"));
    const Replay r = start_replay(5, d(2026, 12, 15));
    s.today = replay_today(r, d(2026, 12, 16));  // Wednesday: Week 05's Friday deadline is ahead
    s.poolman_setday = 3;
    for (bool replayed : {true, false}) {
        SCOPED_TRACE(replayed);
        s.replayed = replayed;
        select_week(s, 4);
        set_entry_lock_box(s, true);
        select_week(s, 3);
        select_week(s, 4);  // the Part's step: chosen anew while its deadline is ahead
        EXPECT_EQ(s.poolman_lockentryscreen, replayed);
        if (replayed) EXPECT_TRUE(entry_screen_locked(s, 4));
    }
}

TEST(ReplayGuards, AFileDatedAheadIsRefusedAndManyWeeksAtOnceAreAskedFirst) {
    QTemporaryDir dir;
    ASSERT_EQ(write_unplayed_season(dir.path()).toStdString(), "");
    const QString scores = data_file_path(dir.path(), DataFile::Scores);
    const QByteArray unplayed = testing_support::file_bytes(scores);
    FixedClock real(d(2026, 12, 20));
    const QString csv = games_csv();
    QString error;

    // A Tuesday still ahead: named with its file, nothing revealed, looking only.
    ASSERT_TRUE(write_replay_file(dir.path(), Replay{5, d(2026, 12, 29)}, &error));
    ScriptedMessages ask;
    ReplayStartup ahead;
    start_replay_session(ahead, dir.path(), real, [&] { return csv; }, &ask);
    EXPECT_FALSE(ahead.clock);
    EXPECT_TRUE(ask.shown.empty());
    EXPECT_TRUE(ahead.message.startsWith(replay_file_path(dir.path()) + ": its Tuesday 29 Dec 2026 is still ahead"))
        << ahead.message.toStdString();
    EXPECT_FALSE(ahead.looking_only.isEmpty());
    EXPECT_EQ(testing_support::file_bytes(scores), unplayed);

    // A Tuesday years back (2020 for 2026) would reveal the whole season: asked, naming the
    // weeks and the file's date; No reveals nothing and opens for looking only.
    ASSERT_TRUE(write_replay_file(dir.path(), Replay{5, d(2020, 12, 29)}, &error));
    for (Answer a : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(int(a));
        ask.shown.clear();
        ask.answers = {a};
        ReplayStartup old;
        start_replay_session(old, dir.path(), real, [&] { return csv; }, &ask);
        ASSERT_TRUE(old.clock);
        ASSERT_EQ(ask.shown.size(), 1u);
        EXPECT_EQ(ask.shown[0].buttons, Buttons::YesNo);
        EXPECT_TRUE(ask.shown[0].text.contains("(Week 05 from Tuesday 29 Dec 2020) would now reveal the results of "
                                               "Week 01, Week 02, Week 03"))
            << ask.shown[0].text.toStdString();
        EXPECT_TRUE(ask.shown[0].text.contains("Week 17 at once"));
        EXPECT_EQ(old.looking_only.isEmpty(), a == Answer::Yes);
        EXPECT_EQ(testing_support::file_bytes(scores) == unplayed, a == Answer::No);
    }
    // The same week's next day asks nothing: one day's games.
    ask.shown.clear();
    ASSERT_TRUE(write_replay_file(dir.path(), start_replay(5, d(2026, 12, 15)), &error));
    ReplayStartup today;
    start_replay_session(today, dir.path(), real, [&] { return csv; }, &ask);
    EXPECT_TRUE(ask.shown.empty());
    EXPECT_TRUE(today.looking_only.isEmpty());
}

TEST(ReplayGuards, GoingBackHidesWhatTheReplayRevealedAndKeepsATypedScore) {
    QTemporaryDir dir;
    int dal = 0;
    ASSERT_EQ(write_unplayed_season(dir.path(), [&](Season& s) {
                  // Typed by hand: a Week 06 score that is not 1997's.
                  dal = *find_team(s, "Dallas");
                  s.scores(dal, 6) = 40;
                  for (int w = 0; w < 8; ++w) s.pool[w][pool_cell::entry_locked] = TaggedValue::int16(w < 7 ? 1 : 0);
              }).toStdString(),
              "");
    const QString csv = games_csv();
    const Replay at8 = start_replay(8, d(2026, 12, 15));
    const QDate friday8 = replay_today(at8, d(2026, 12, 18));
    QStringList kept, hidden;
    QString error;
    ASSERT_TRUE(reveal_in_dir(dir.path(), csv, friday8, &kept, &error)) << error.toStdString();
    const Season revealed = load(dir.path());
    ASSERT_EQ(scored_games(revealed, 8), 2);  // the Thursday game's two teams

    // Back to Week 05 on its Tuesday: weeks 5 to 8 hidden, the typed score kept and named.
    const QDate tuesday5 = replay_today(start_replay(5, d(2026, 12, 15)), d(2026, 12, 15));
    ASSERT_TRUE(hide_in_dir(dir.path(), csv, tuesday5, friday8, &hidden, &kept, &error)) << error.toStdString();
    // (1997's weeks 5, 6 and 7 have 13, 13 and 12 games; the typed game's other score goes.)
    EXPECT_EQ(hidden, (QStringList{"Week 05: 13 games' scores hidden again", "Week 06: 13 games' scores hidden again",
                                   "Week 07: 12 games' scores hidden again", "Week 08: 1 game's score hidden again",
                                   "Week 05: entries open again", "Week 06: entries open again",
                                   "Week 07: entries open again"}));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].startsWith("Week 6, ") && kept[0].contains("score 40 kept")) << kept[0].toStdString();
    const Season back = load(dir.path());
    for (int w = 1; w <= kGameWeeks; ++w) {
        SCOPED_TRACE(w);
        if (w < 5) EXPECT_EQ(scored_games(back, w), scored_games(revealed, w));
        else if (w == 6) EXPECT_EQ(scored_games(back, w), 1);  // the typed one alone
        else EXPECT_EQ(scored_games(back, w), 0);
        if (w <= 8) EXPECT_EQ(entry_locked(back, w - 1), w < 5);
    }
    EXPECT_EQ(back.scores(dal, 6), 40);
    // Nothing is ahead again a second time: the files stay.
    const QByteArray before = testing_support::file_bytes(data_file_path(dir.path(), DataFile::Scores));
    ASSERT_TRUE(hide_in_dir(dir.path(), csv, tuesday5, tuesday5, &hidden, &kept, &error));
    EXPECT_TRUE(hidden.isEmpty());
    EXPECT_EQ(testing_support::file_bytes(data_file_path(dir.path(), DataFile::Scores)), before);
}

TEST(ReplayGuards, TheRunningProgramSavesAfterGoingBackWithoutSeeingItsOwnWriteAsAnotherProgramsChange) {
    QTemporaryDir dir;
    ASSERT_EQ(write_unplayed_season(dir.path()).toStdString(), "");
    const QString csv = games_csv();
    const QDate friday8 = replay_today(start_replay(8, d(2026, 12, 15)), d(2026, 12, 18));
    const QDate tuesday5 = replay_today(start_replay(5, d(2026, 12, 15)), d(2026, 12, 15));
    QStringList kept, hidden;
    QString error;
    ASSERT_TRUE(reveal_in_dir(dir.path(), csv, friday8, &kept, &error)) << error.toStdString();

    HeadlessPlatform hp;
    Platform p = hp.platform();
    Season s;
    startup_stage1(s, p, dir.path());
    startup_stage2_tables(s);
    ASSERT_TRUE(hide_replay_results(s, csv, tuesday5, friday8, &hidden, &error)) << error.toStdString();
    ASSERT_FALSE(hidden.isEmpty());
    hp.messages.shown.clear();
    EXPECT_TRUE(save_data_files(s, p));
    EXPECT_TRUE(save_picks(s, p));
    for (const auto& m : hp.messages.shown) EXPECT_NE(m.title, "Season Changed on Disk") << m.text.toStdString();
    EXPECT_EQ(scored_games(load(dir.path()), 6), 0);
}

TEST(ReplayGuards, ARunOffTheReplayWritesNothing) {
    QTemporaryDir dir, plain;
    ASSERT_EQ(write_unplayed_season(dir.path()).toStdString(), "");
    ASSERT_EQ(write_unplayed_season(plain.path()).toStdString(), "");
    QString error;
    ASSERT_TRUE(write_replay_file(dir.path(), start_replay(5, d(2026, 12, 15)), &error));

    // --today on a season that is not replayed changes nothing.
    ReplayStartup none;
    start_off_replay_session(none, plain.path(), d(1997, 10, 1));
    EXPECT_TRUE(none.looking_only.isEmpty());

    ReplayStartup off;
    start_off_replay_session(off, dir.path(), d(1997, 10, 1));
    ASSERT_TRUE(off.looking_only.contains("today was given as 1 Oct 1997")) << off.looking_only.toStdString();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    hp.clock.date = d(1997, 10, 1);
    Season s;
    apply_replay_startup(s, off);
    EXPECT_FALSE(s.replayed);
    startup_stage1(s, p, dir.path());
    startup_stage2_tables(s);  // the past weeks locked in memory only
    QMap<QString, QByteArray> files;
    for (DataFile f : kAllDataFiles) files[data_file_path(dir.path(), f)] = testing_support::file_bytes(data_file_path(dir.path(), f));

    hp.messages.shown.clear();
    EXPECT_FALSE(save_data_files(s, p));
    EXPECT_FALSE(save_picks(s, p));
    ASSERT_EQ(hp.messages.shown.size(), 2u);
    for (const auto& m : hp.messages.shown) {
        EXPECT_EQ(m.title, "Save");
        EXPECT_TRUE(m.text.startsWith("Nothing was saved: this season is open for looking only."));
        EXPECT_TRUE(m.text.contains("today was given as 1 Oct 1997"));
    }
    // The entry screen takes no picks that could not be kept.
    PickEntry e(s, p);
    e.switch_screen = [](int, const std::optional<QString>&) {};
    hp.messages.shown.clear();
    e.show_enter();
    ASSERT_EQ(hp.messages.shown.size(), 1u);
    EXPECT_TRUE(hp.messages.shown[0].text.startsWith("This season is open for looking only"));
    EXPECT_FALSE(e.screen().visible);
    for (auto it = files.cbegin(); it != files.cend(); ++it) EXPECT_EQ(testing_support::file_bytes(it.key()), it.value()) << it.key().toStdString();
}
