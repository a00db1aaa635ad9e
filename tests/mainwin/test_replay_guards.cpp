// What keeps a replayed pool honest beyond the per-game locks: the pool master's entry lock
// that the week selector does not lift, replay files with wrong dates refused and a reveal
// of many weeks asked first, a replay moved back hiding again what it had revealed, and a
// run off the replay (--today, a file it cannot follow) that writes nothing.

#include "mainwin_fixture.h"

#include "common/support.h"
#include "data/data_files.h"
#include "data/replay.h"
#include "mainwin/session.h"
#include "mainwin/startup.h"
#include "pool/manager.h"
#include "pool/pick_entry.h"
#include "pool/players.h"
#include "scores/reveal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace o97;
using testing_support::file_bytes;

namespace {

QDate d(int y, int m, int day) { return QDate(y, m, day); }

QString games_csv() {
    QFile f(testing_support::games_1997_csv());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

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
    const QByteArray unplayed = file_bytes(scores);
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
    EXPECT_EQ(file_bytes(scores), unplayed);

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
        EXPECT_EQ(file_bytes(scores) == unplayed, a == Answer::No);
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
    const QByteArray before = file_bytes(data_file_path(dir.path(), DataFile::Scores));
    ASSERT_TRUE(hide_in_dir(dir.path(), csv, tuesday5, tuesday5, &hidden, &kept, &error));
    EXPECT_TRUE(hidden.isEmpty());
    EXPECT_EQ(file_bytes(data_file_path(dir.path(), DataFile::Scores)), before);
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
    for (DataFile f : kAllDataFiles) files[data_file_path(dir.path(), f)] = file_bytes(data_file_path(dir.path(), f));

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
    for (auto it = files.cbegin(); it != files.cend(); ++it) EXPECT_EQ(file_bytes(it.key()), it.value()) << it.key().toStdString();
}
