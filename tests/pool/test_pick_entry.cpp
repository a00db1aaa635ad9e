// The pick entry screen without a window: setting up, joining, opening an entry, ticking,
// the quick picks, the tiebreaker boxes, the three actions and the quick save.

#include "support_pool.h"

#include "data/data_files.h"
#include "data/format.h"
#include "data/record_codec.h"
#include "handicap/engine.h"
#include "pool/pick_entry.h"
#include "pool/players.h"
#include "pool/season_screen.h"
#include "pool/week_screen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace o97;
using poolfix::choose_week;

namespace {

// A random generator that gives a fixed run of fractions, then repeats it.
struct FixedRandom : RandomSeam {
    std::vector<double> values{0.0};
    size_t at = 0;
    int seeds = 0;
    double next() override { return values[at++ % values.size()]; }
    void seed_from_clock() override { ++seeds; }
};

struct Entry : ::testing::Test {
    Season s = poolfix::season_1997();
    HeadlessPlatform hp;
    FixedRandom random;
    Platform p = hp.platform();
    std::unique_ptr<PickEntry> e;
    std::vector<std::pair<int, std::optional<QString>>> switches;
    int prints = 0;
    int results = 0;
    QTemporaryDir dir;

    void SetUp() override {
        p.random = &random;
        s.app_path = dir.path();
        week(9);  // game week 10: 2 byes, one Monday game
        e = std::make_unique<PickEntry>(s, p);
        e->switch_screen = [this](int n, const std::optional<QString>& m) { switches.push_back({n, m}); };
        e->open_print_dialog = [this] { ++prints; };
        e->show_week_results = [this] {
            ++results;
            s.cur_screen = kWeekScreen;
        };
    }
    void week(int k) {
        choose_week(s, k);
        s.start_week = k;
    }
    const EntryScreen& ui() const { return e->screen(); }
    ScriptedMessages& msgs() { return hp.messages; }
    QStringList texts() const {
        QStringList t;
        for (const auto& m : hp.messages.shown) t << m.text;
        return t;
    }
    void answer(std::initializer_list<Answer> a) { hp.messages.answers.assign(a); }
    // Opens the entry of a player (joining when the name is new), ready to pick.
    int open(const QString& name) {
        e->show_enter();
        if (!find_player(s, name)) {
            e->join_clicked();
            e->newname_changed(name);
            e->newname_enter();
            hp.messages.shown.clear();  // the welcome
        } else {
            e->choose_name(name);
        }
        return *find_player(s, name);
    }
    void tick_all_home() {
        for (int r = 0; r < ui().rows; ++r) e->set_pick(r, true);
    }
    void scores(const QString& home, const QString& visitor) {
        e->score_changed(0, home);
        e->score_changed(1, visitor);
    }
    QString field(int p, int f) const { return pick_text(s, p, f, s.cur_week); }
    bool files_written() const {
        return QFile::exists(dir.filePath("picks.dat")) || QFile::exists(dir.filePath("user.dat")) ||
               QFile::exists(dir.filePath("pool.dat"));
    }
};

// A message's form: its buttons, icon, title and default button.
struct Form {
    Buttons buttons;
    Icon icon;
    QString title;
    std::optional<Answer> default_button;
    bool operator==(const Form&) const = default;
};
Form form_of(const ScriptedMessages::Shown& m) { return {m.buttons, m.icon, m.title, m.default_button}; }
void PrintTo(const Form& f, std::ostream* os) {
    *os << "{buttons " << int(f.buttons) << ", icon " << int(f.icon) << ", title \"" << f.title.toStdString()
        << "\", default " << (f.default_button ? int(*f.default_button) : -1) << "}";
}

QStringList captions(const EntryScreen& ui, int first, int count) {
    QStringList out;
    for (int r = 0; r < count; ++r) out << ui.picks[first + r].caption;
    return out;
}

QStringList abbrevs_to_names(const QStringList& abbrevs) {
    QStringList out;
    for (const QString& a : abbrevs)
        for (int t = 0; t < kTeams; ++t)
            if (team_abbrev(t) == a) out << team_name(t);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- setting up

TEST_F(Entry, SetUpFillsTheRowsInGameOrderWithTheMondayGameApart) {
    struct Case {
        int week;
        int rows;
    };
    // Week 10: 2 byes; week 3: 4 byes; week 7: 6 byes; week 9: two Monday games; week 1: none.
    for (const Case c : {Case{9, 13}, Case{2, 12}, Case{6, 11}, Case{8, 13}, Case{0, 14}}) {
        SCOPED_TRACE(c.week);
        week(c.week);
        e->show_enter();
        const int gw = c.week + 1;
        EXPECT_EQ(ui().rows, c.rows);
        EXPECT_EQ(captions(ui(), 0, c.rows), abbrevs_to_names(poolfix::pick_row_teams(s, gw, true)));
        EXPECT_EQ(captions(ui(), kVisitorBox, c.rows), abbrevs_to_names(poolfix::pick_row_teams(s, gw, false)));
        EXPECT_EQ((QStringList{ui().monday_home, ui().monday_visitor}), abbrevs_to_names(poolfix::monday_teams(s, gw)));
        for (int r = 0; r < kEntryRows; ++r) {
            EXPECT_EQ(ui().picks[r].visible, r < c.rows) << r;
            EXPECT_EQ(ui().picks[r + kVisitorBox].visible, r < c.rows) << r;
            // The Monday-night game is never a pick row.
            if (r < c.rows) EXPECT_NE(ui().picks[r].caption, ui().monday_home);
        }
        EXPECT_EQ(ui().tiebreak_heading, kMondayHeading);
    }
}

TEST_F(Entry, SetUpShowsTheChoosingState) {
    poolfix::add_player(s, "bob");
    poolfix::add_player(s, "Al");
    poolfix::add_player(s, "Bob");
    s.pool[9][pool_cell::fee] = TaggedValue::dbl(2.5);
    s.pool[9][pool_cell::deadline_day] = TaggedValue::text("Friday");
    e->show_enter();
    EXPECT_TRUE(ui().visible);
    EXPECT_EQ(s.cur_screen, kEnterScreen);
    EXPECT_FALSE(s.reset_entry);
    EXPECT_EQ(ui().player_names, (QStringList{"Al", "bob", "Bob"}));
    EXPECT_EQ(ui().player_name_text, kFindName);
    EXPECT_EQ(ui().name_caption, "Find or add your name.");
    EXPECT_TRUE(ui().name_panel_visible && ui().join_visible && ui().player_name_visible);
    EXPECT_FALSE(ui().newname_visible);
    EXPECT_EQ(ui().title, kWhatsYourName);
    EXPECT_FALSE(ui().quick_visible || ui().quick_enabled);
    EXPECT_EQ(ui().submit_visible, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(ui().submit_enabled, (std::array<bool, 3>{false, false, true}));
    EXPECT_FALSE(ui().scores_enabled || ui().teams_enabled);
    EXPECT_EQ(ui().picks_due, "Friday/$2.5");
    EXPECT_EQ(ui().scr, (std::array<QString, 2>{" ", " "}));
    // Shown again without a reset, the screen is as it was left.
    e->set_pick(0, true);
    e->show_enter();
    EXPECT_TRUE(ui().picks[0].ticked);
}

TEST_F(Entry, TheWindowsLoadFillsTheListAndThePicksDueText) {
    // Launched after the season: "Week 18" and the settings of row 17.
    poolfix::add_player(s, "Zed");
    poolfix::add_player(s, "amy");
    week(17);
    s.pool[17][pool_cell::fee] = TaggedValue::int16(10);
    s.pool[17][pool_cell::deadline_day] = TaggedValue::text("Thursday");
    PickEntry loaded(s, p);
    EXPECT_EQ(loaded.screen().picks_due, "Thursday/$10");
    EXPECT_EQ(loaded.screen().player_names, (QStringList{"amy", "Zed"}));
    EXPECT_EQ(loaded.screen().name_caption, "Find or Add Your Name");
}

TEST_F(Entry, Week18AndALockedEntryScreenShowNoScreen) {
    week(17);
    e->show_enter();
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0].first, kEnterScreen);
    EXPECT_EQ(switches[1], (std::pair<int, std::optional<QString>>{-1, QString("NFL 1997 schedule completed")}));
    EXPECT_EQ(s.cur_screen, -1);
    EXPECT_FALSE(ui().visible);

    week(9);
    s.pool[9][pool_cell::entry_locked] = TaggedValue::int16(1);
    e->show_enter();  // no password: the lock has no effect
    EXPECT_TRUE(ui().visible);
    EXPECT_TRUE(msgs().shown.empty());
    s.password = TaggedValue::text("secret");
    e->show_enter();
    ASSERT_EQ(msgs().shown.size(), 1u);
    EXPECT_EQ(msgs().shown[0].text, "Too late to make your picks this week. Try again Tuesday.\n\n"
                                    "Use the Player Summary screen to review your picks.");
    EXPECT_EQ(msgs().shown[0].title, "Sorry!");
    EXPECT_EQ(msgs().shown[0].icon, Icon::Exclamation);
    EXPECT_EQ(s.cur_screen, -1);
    EXPECT_FALSE(ui().visible);
}

TEST(EntryRows, AWeekWithoutAMondayGameMakesItsLastGameTheTiebreaker) {
    QStringList games;
    QStringList teams;
    for (int r = 0; r < kTeams; ++r) teams << team_name(r);
    for (int g = 0; g < 15; ++g) games << poolfix::game(1, "sun", teams[2 * g], teams[2 * g + 1]);
    Season s = poolfix::season_from_games(games);
    choose_week(s, 0);
    s.start_week = 0;
    HeadlessPlatform hp;
    Platform p = hp.platform();
    PickEntry e(s, p);
    e.show_enter();
    EXPECT_EQ(e.screen().rows, 14);
    EXPECT_EQ(e.screen().tiebreak_heading, kLastGameHeading);
    EXPECT_EQ(e.screen().monday_home, teams[28]);
    EXPECT_EQ(e.screen().monday_visitor, teams[29]);
    EXPECT_EQ(e.screen().picks[13].caption, teams[26]);
    // Player Summaries put the same game in the tiebreaker row.
    const int bob = poolfix::add_player(s, "Bob");
    poolfix::enter(s, bob, 0, {QStringList(14, "Arz"), "Was", 20, 17, true, "1"});
    EXPECT_EQ(poolfix::column(show_week(s, p), "week_grid", 0).value(15),
              team_abbrev(28) + "/" + team_abbrev(29));
}

// ---------------------------------------------------------------- joining

TEST_F(Entry, JoiningChecksTheNameInOrder) {
    poolfix::add_player(s, "Bob");
    struct Case {
        QString name;
        QString message;  // empty: welcomed
        bool added;
    };
    const Case cases[] = {
        {"Bob", "Try a different name.  This one is taken.", false},
        {"eof", "Try a different name.  This one is taken.", false},
        {"ABCDEFGHIJKLM", "This name is too long.  There is a 12 letter limit.", false},
        {QString::fromUtf8("Jos\u00e9 \u20ac"), "", true},  // both are in Windows-1252
        {QString::fromUtf8("\u0141ukasz"), kNameNotStorable, false},
        {" ", "", false},
        {"bob", "", true},  // names are case-sensitive
        {"ABCDEFGHIJKL", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        s.reset_entry = true;
        s.entering_picks = false;  // as the week selector leaves it
        e->show_enter();
        msgs().shown.clear();
        const int before = player_count(s);
        e->join_clicked();
        EXPECT_EQ(ui().name_caption, "Enter a name (12 letters or less)");
        EXPECT_FALSE(ui().player_name_visible || ui().join_visible);
        EXPECT_TRUE(ui().newname_visible);
        EXPECT_EQ(ui().focus, EntryFocus::NewName);
        EXPECT_EQ(ui().selected, 30);
        e->newname_changed(c.name);
        e->newname_enter();
        ASSERT_FALSE(msgs().shown.empty());
        const auto& m = msgs().shown[0];
        EXPECT_EQ(m.text, c.message.isEmpty() ? QString("You are entered in the pool for the season.") : c.message);
        EXPECT_EQ(m.title, c.name);
        EXPECT_EQ(m.icon, Icon::Exclamation);
        EXPECT_EQ(ui().newname_text, kAddName);
        EXPECT_EQ(player_count(s), before + (c.added ? 1 : 0));
        EXPECT_FALSE(s.new_player);
        if (c.added) {
            EXPECT_EQ(s.users[before], c.name);
            EXPECT_EQ(s.cur_player, before);
            EXPECT_TRUE(s.entering_picks);
            EXPECT_EQ(ui().title, " NFL Picks for " + c.name + " - Week 10");
            EXPECT_TRUE(ui().player_names.contains(c.name));
            for (int f = 0; f < kFilePickFields; ++f)
                for (int w = 0; w < kFilePickWeeks; ++w) ASSERT_EQ(pick_text(s, before, f, w), "0  ");
        } else if (c.message.isEmpty()) {
            // The single blank: welcomed, the name panel closes, nothing opens.
            EXPECT_FALSE(ui().name_panel_visible);
            EXPECT_FALSE(s.entering_picks);
            EXPECT_EQ(ui().player_name_text, kFindName);
        } else {
            EXPECT_TRUE(ui().newname_visible);
            EXPECT_FALSE(s.entering_picks);
        }
    }
}

TEST_F(Entry, The129thNameIsRefusedForTheRestOfTheRun) {
    poolfix::add_made_up_pool(s, 128, {}, 1);
    e->show_enter();
    e->join_clicked();
    e->newname_clicked();
    ASSERT_EQ(msgs().shown.size(), 1u);
    EXPECT_EQ(msgs().shown[0].text, "Sorry, no more players allowed (128 limit).");
    EXPECT_EQ(form_of(msgs().shown[0]), (Form{Buttons::OK, Icon::Exclamation, "Pool Notice", {}}));
    EXPECT_FALSE(ui().newname_enabled);
    EXPECT_FALSE(ui().name_panel_visible);
    EXPECT_EQ(s.cur_screen, -1);
    EXPECT_TRUE(s.reset_entry);
    e->show_enter();
    EXPECT_FALSE(ui().newname_enabled);
    // Enter without a click into the box is refused too, and row 128 keeps the end marker.
    e->newname_changed("Late");
    e->newname_enter();
    EXPECT_EQ(s.users[128], kEof);
    EXPECT_FALSE(find_player(s, "Late"));
}

// ---------------------------------------------------------------- opening an entry

TEST_F(Entry, ALockedEntryInAnotherWeekAsksLockPrintThenWeek) {
    const int p = poolfix::add_player(s, "Bob");
    set_pick_text(s, p, field::entry_lock, 9, "1");
    s.password = TaggedValue::text("secret");
    s.start_week = 4;
    struct Case {
        Answer print, week;
        int prints;
    };
    for (const Case c : {Case{Answer::OK, Answer::Yes, 1}, Case{Answer::OK, Answer::No, 0},
                         Case{Answer::Cancel, Answer::Yes, 0}, Case{Answer::Cancel, Answer::No, 0}}) {
        prints = 0;
        msgs().shown.clear();
        s.reset_entry = true;
        e->show_enter();
        answer({Answer::OK, c.print, c.week});
        e->choose_name("Bob");
        ASSERT_EQ(texts().size(), 3);
        EXPECT_EQ(texts()[0], "This entry is locked.  You cannot change it.\n\n"
                              "Ask your Pool Master to unlock it, or create a new name and enter again,");
        EXPECT_EQ(form_of(msgs().shown[0]), (Form{Buttons::OK, Icon::Exclamation, "Picks Notice", {}}));
        EXPECT_EQ(msgs().shown[1].text, "Print a copy of your picks?");
        EXPECT_EQ(form_of(msgs().shown[1]), (Form{Buttons::OKCancel, Icon::Question, "Print?", Answer::Cancel}));
        EXPECT_EQ(msgs().shown[2].text, "You are entering picks for week 10, not the current week.  "
                                        "Do you still want to enter these picks?");
        EXPECT_EQ(form_of(msgs().shown[2]), (Form{Buttons::YesNo, Icon::Exclamation, "Not Week 5!", {}}));
        EXPECT_EQ(prints, c.prints);
        // No answer opens the entry for editing.
        EXPECT_FALSE(s.entering_picks);
        EXPECT_TRUE(s.reset_entry);
        EXPECT_EQ(s.cur_screen, -1);
        EXPECT_EQ(switches.back(), (std::pair<int, std::optional<QString>>{-1, QString(" ")}));
    }
    // Without a password the lock has no effect: only the week question.
    s.password = TaggedValue::text(kNoPassword);
    msgs().shown.clear();
    s.reset_entry = true;
    e->show_enter();
    e->choose_name("Bob");
    EXPECT_EQ(texts().size(), 1);
    EXPECT_TRUE(s.entering_picks);
}

TEST_F(Entry, AnEntryScreenLockedAfterSetUpEndsTheVisit) {
    poolfix::add_player(s, "Bob");
    e->show_enter();
    s.password = TaggedValue::text("secret");
    s.pool[9][pool_cell::entry_locked] = TaggedValue::int16(1);
    e->choose_name("Bob");
    ASSERT_EQ(texts().size(), 1);
    EXPECT_EQ(texts()[0], "Too late to make your picks this week. Try again Tuesday.\n"
                          "Use the Player Summary screen to review your picks.");
    EXPECT_EQ(form_of(msgs().shown[0]), (Form{Buttons::OK, Icon::Exclamation, "Sorry!", {}}));
    EXPECT_FALSE(s.entering_picks);
    EXPECT_EQ(s.cur_screen, -1);
}

TEST_F(Entry, ReopeningTicksExactlyTheStoredTeams) {
    const int p = poolfix::add_player(s, "Bob");
    QStringList picks = poolfix::pick_row_teams(s, 10, false);
    picks[0] = poolfix::pick_row_teams(s, 10, true)[0];
    poolfix::enter(s, p, 9, {picks, "Mia", 17, 24, false, "0"});
    open("Bob");
    for (int r = 0; r < 13; ++r) {
        EXPECT_EQ(ui().picks[r].ticked, r == 0) << r;
        EXPECT_EQ(ui().picks[r + kVisitorBox].ticked, r != 0) << r;
    }
    EXPECT_EQ(ui().scr[0], "17");
    EXPECT_EQ(ui().scr[1], "24 ");
    // A player without an entry (total 0) opens blank, whatever picks are stored.
    set_pick_text(s, p, field::tiebreak_total, 9, "0");
    s.reset_entry = true;
    open("Bob");
    for (const PickBox& b : ui().picks) EXPECT_FALSE(b.ticked);
    EXPECT_EQ(ui().scr[0], " ");
}

// ---------------------------------------------------------------- ticking and quick picks

TEST_F(Entry, TickingUnticksTheOtherBoxAndClearsTheRedMark) {
    open("Bob");
    e->set_pick(3, true);
    e->set_pick(3 + kVisitorBox, true);
    EXPECT_FALSE(ui().picks[3].ticked);
    EXPECT_TRUE(ui().picks[3 + kVisitorBox].ticked);
    scores("20", "17");
    e->enter_picks(EntryAction::Submit);
    // The message names every game left unpicked, as the red marks show them.
    QStringList unpicked;
    for (int r = 0; r < pick_row_count(s); ++r)
        if (r != 3) unpicked << ui().picks[r + kVisitorBox].caption.trimmed() + " at " + ui().picks[r].caption.trimmed();
    EXPECT_EQ(msgs().shown.back().text, "You haven't completed your choices - please review your picks.\n\nNot picked: " +
                                            unpicked.join(", ") + ".");
    EXPECT_TRUE(unpicked[0].contains(" at ") && !unpicked[0].startsWith(" at "));
    EXPECT_EQ(form_of(msgs().shown.back()), (Form{Buttons::OK, Icon::Critical, "Picks Warning", {}}));
    EXPECT_TRUE(ui().picks[0].red && ui().picks[kVisitorBox].red);
    EXPECT_FALSE(ui().picks[3].red);
    e->set_pick(kVisitorBox, false);  // unticking changes nothing more
    EXPECT_TRUE(ui().picks[0].red);
    e->set_pick(kVisitorBox, true);
    EXPECT_FALSE(ui().picks[0].red || ui().picks[kVisitorBox].red);
    EXPECT_FALSE(has_entry(s, s.cur_player, 9));
    // The next player's rows start without the marks.
    answer({Answer::Yes});
    e->enter_picks(EntryAction::Leave);
    e->show_enter();
    for (const PickBox& b : ui().picks) EXPECT_FALSE(b.red);
}

TEST_F(Entry, QuickPicks) {
    open("Bob");
    const int rows = ui().rows;
    auto ticked = [&] {
        QStringList t;
        for (int r = 0; r < rows; ++r) {
            EXPECT_NE(ui().picks[r].ticked, ui().picks[r + kVisitorBox].ticked) << "row " << r;
            t << (ui().picks[r].ticked ? ui().picks[r].caption : ui().picks[r + kVisitorBox].caption);
        }
        return t;
    };
    // Random: draws 1..6 from the seam, odd ticks home.
    random.values = {0.0, 0.2, 0.99, 0.5};  // 1, 2, 6, 4
    e->quick_pick(QuickPick::Random);
    EXPECT_EQ(random.seeds, 1);
    for (int r = 0; r < rows; ++r) EXPECT_EQ(ui().picks[r].ticked, r % 4 == 0) << r;
    EXPECT_EQ(ui().scr, (std::array<QString, 2>{"0", "0"}));
    EXPECT_EQ(ui().focus, EntryFocus::HomeScore);
    EXPECT_EQ(ui().selected, 3);
    ticked();

    // Power: the team the power index ranks higher, as the power picks take it.
    e->quick_pick(QuickPick::Power);
    const QStringList power = ticked();
    refresh_power_index(s, false);
    const WeekPickRows games = pick_rows(s, 10);
    for (int r = 0; r < rows; ++r) {
        const QString h = s.teams[games.rows[r].home], v = s.teams[games.rows[r].visitor];
        EXPECT_EQ(power[r], power_row(s, v) < power_row(s, h) ? v : h) << r;
    }
    s.power_index[0].swap(s.power_index[29]);  // the order the rankings screen left does not matter
    e->quick_pick(QuickPick::Power);
    EXPECT_EQ(ticked(), power);

    // Line: zero or more ticks home; even and off the board tick home.
    s.odds(games.rows[0].home, 10) = TaggedValue::text("-3");
    s.odds(games.rows[1].home, 10) = TaggedValue::int16(255);
    s.odds(games.rows[2].home, 10) = TaggedValue::text("0");
    s.odds(games.rows[3].home, 10) = TaggedValue::text("even");
    s.odds(games.rows[4].home, 10) = TaggedValue::dbl(2.5);
    e->quick_pick(QuickPick::Line);
    const QStringList line = ticked();
    EXPECT_EQ(line.mid(0, 5), (QStringList{s.teams[games.rows[0].visitor], s.teams[games.rows[1].home],
                                           s.teams[games.rows[2].home], s.teams[games.rows[3].home],
                                           s.teams[games.rows[4].home]}));
    e->quick_pick(QuickPick::Line);
    EXPECT_EQ(ticked(), line);

    e->quick_pick(QuickPick::Clear);
    for (int r = 0; r < rows; ++r) EXPECT_FALSE(ui().picks[r].ticked || ui().picks[r + kVisitorBox].ticked);
    EXPECT_EQ(ui().scr, (std::array<QString, 2>{"0", "0"}));
}

// ---------------------------------------------------------------- tiebreaker and submit

TEST_F(Entry, ScoreBoxesWarnAndMoveTheFocus) {
    open("Bob");
    e->score_clicked(1);
    EXPECT_EQ(ui().focus, EntryFocus::VisitorScore);
    EXPECT_EQ(ui().selected, 3);
    struct Case {
        QString text;
        QString warning;
    };
    for (const Case& c : {Case{"76", "This score is highly unlikely.  Re-enter it please."}, Case{"75", ""},
                          Case{"x", "Sorry, numbers only!"}, Case{"", ""},
                          // The blank clear_picks leaves is not empty; blanks around a number are fine.
                          Case{" ", "Sorry, numbers only!"}, Case{"24 ", ""}, Case{"nan", "Sorry, numbers only!"},
                          Case{"-5", "Sorry, numbers only!"}}) {
        msgs().shown.clear();
        e->score_changed(0, c.text);
        e->score_enter(0);
        EXPECT_EQ(texts(), c.warning.isEmpty() ? QStringList{} : QStringList{c.warning}) << c.text.toStdString();
        if (!c.warning.isEmpty()) {
            EXPECT_EQ(msgs().shown[0].icon, Icon::Question);
            EXPECT_EQ(msgs().shown[0].title, kDefaultTitle);
        }
        // A refused text keeps the focus in its box, all of it selected; a warning goes on.
        if (c.warning == "Sorry, numbers only!") {
            EXPECT_EQ(ui().focus, EntryFocus::HomeScore) << c.text.toStdString();
            EXPECT_EQ(ui().selected, c.text.size()) << c.text.toStdString();
        } else {
            EXPECT_EQ(ui().focus, EntryFocus::VisitorScore) << c.text.toStdString();
        }
    }
    // Refused in the visitor box: it keeps the focus and nothing is submitted.
    tick_all_home();
    scores("24", "-3");
    msgs().shown.clear();
    e->score_enter(1);
    EXPECT_EQ(texts(), QStringList{"Sorry, numbers only!"});
    EXPECT_EQ(ui().focus, EntryFocus::VisitorScore);
    EXPECT_EQ(ui().selected, 2);
    EXPECT_FALSE(has_entry(s, s.cur_player, 9));
    // Enter in the visitor box with the home box at 0 goes back to the home box.
    tick_all_home();
    scores("0", "10");
    msgs().shown.clear();
    e->score_enter(1);
    EXPECT_EQ(ui().focus, EntryFocus::HomeScore);
    EXPECT_TRUE(msgs().shown.empty());
    EXPECT_FALSE(has_entry(s, s.cur_player, 9));
    // With the home box above 0 it submits.
    scores("3", "10");
    e->score_enter(1);
    EXPECT_TRUE(has_entry(s, 0, 9));
}

TEST_F(Entry, TiebreakerChecks) {
    const int p = open("Bob");
    tick_all_home();
    struct Case {
        QString home, visitor, message;
    };
    for (const Case& c : {Case{"0", "0", "Please enter a tiebreaker score"}, Case{" ", " ", "Please enter a tiebreaker score"},
                          Case{"20", "20", "No ties allowed - you must pick a winner"}}) {
        msgs().shown.clear();
        scores(c.home, c.visitor);
        e->enter_picks(EntryAction::Submit);
        ASSERT_EQ(texts(), QStringList{c.message});
        EXPECT_EQ(msgs().shown[0].title, "Picks Warning");
        EXPECT_EQ(msgs().shown[0].icon, Icon::Exclamation);
        EXPECT_EQ(ui().focus, EntryFocus::HomeScore);
        EXPECT_EQ(ui().selected, 3);
        EXPECT_FALSE(has_entry(s, p, 9));
        EXPECT_TRUE(s.entering_picks);
    }
    // A negative score is no score: refused in either box, whatever the total would be.
    for (const auto& [home, visitor, focus] : {std::tuple{"-5", "10", EntryFocus::HomeScore},
                                               std::tuple{"10", "-5", EntryFocus::VisitorScore},
                                               std::tuple{"-5", "-3", EntryFocus::HomeScore}}) {
        msgs().shown.clear();
        scores(home, visitor);
        e->enter_picks(EntryAction::Submit);
        ASSERT_EQ(texts(), QStringList{"Sorry, numbers only!"}) << home << " " << visitor;
        EXPECT_EQ(msgs().shown[0].icon, Icon::Question);
        EXPECT_EQ(msgs().shown[0].title, kDefaultTitle);
        EXPECT_EQ(ui().focus, focus);
        EXPECT_FALSE(has_entry(s, p, 9));
    }
    // 0 and 10 with SubmitBtn(0): accepted; no password, so no question and no file.
    msgs().shown.clear();
    scores("0", "10");
    e->enter_picks(EntryAction::Submit);
    EXPECT_TRUE(msgs().shown.empty());
    EXPECT_EQ(field(p, field::tiebreak_total), "10 ");
    EXPECT_EQ(field(p, field::visitor_score), "10 ");
    EXPECT_EQ(field(p, field::monday_pick), team_abbrev(*find_table_row(ui().monday_visitor)));
    EXPECT_EQ(field(p, field::week_games), "14 ");
    EXPECT_EQ(field(p, field::entry_lock), "1  ");
    EXPECT_EQ(field(p, field::entry_paid), "0  ");
    const QStringList home = poolfix::pick_row_teams(s, 10, true);
    for (int r = 0; r < 13; ++r) EXPECT_EQ(field(p, r).trimmed(), home[r]);
    EXPECT_EQ(field(p, 13), "0  ");  // the row the week does not have is left alone
    EXPECT_FALSE(files_written());
    // Back to the name panel for the next player.
    EXPECT_TRUE(ui().visible && ui().name_panel_visible);
    EXPECT_EQ(ui().title, kWhatsYourName);
    EXPECT_FALSE(s.entering_picks || s.reset_entry || s.new_player);
    EXPECT_EQ(s.cur_screen, kEnterScreen);
}

TEST_F(Entry, SubmitWithAPasswordAsksLockAndPrintAndSaves) {
    s.password = TaggedValue::text("secret");
    struct Case {
        Answer lock, print;
        QString stored_lock;
        int prints;
    };
    for (const Case c : {Case{Answer::Yes, Answer::Cancel, "1  ", 0}, Case{Answer::No, Answer::OK, "0  ", 1},
                         Case{Answer::Cancel, Answer::OK, "", 0}}) {
        SCOPED_TRACE(c.stored_lock.toStdString());
        prints = results = 0;
        s.reset_entry = true;
        const int p = open(QStringLiteral("P%1").arg(int(c.lock)));
        tick_all_home();
        scores("21", "14");
        msgs().shown.clear();
        answer({c.lock, c.print});
        e->enter_picks(EntryAction::Submit);
        EXPECT_EQ(msgs().shown[0].text, "Do you want to lock your entry?  Your Pool Master can unlock it if you "
                                        "wish to change it later.");
        EXPECT_EQ(form_of(msgs().shown[0]), (Form{Buttons::YesNoCancel, Icon::Question, "Warning", {}}));
        if (c.lock == Answer::Cancel) {
            EXPECT_EQ(msgs().shown.size(), 1u);
            EXPECT_FALSE(has_entry(s, p, 9));
            EXPECT_TRUE(s.entering_picks);
            EXPECT_EQ(results, 0);
            continue;
        }
        ASSERT_EQ(msgs().shown.size(), 2u);
        EXPECT_EQ(msgs().shown[1].text, "Print a copy of your picks?");
        EXPECT_EQ(form_of(msgs().shown[1]), (Form{Buttons::OKCancel, Icon::Question, "Print?", Answer::Cancel}));
        EXPECT_EQ(field(p, field::entry_lock), c.stored_lock);
        EXPECT_EQ(field(p, field::monday_pick), team_abbrev(*find_table_row(ui().monday_home)));
        EXPECT_EQ(prints, c.prints);
        EXPECT_EQ(results, 1);
        EXPECT_EQ(s.cur_screen, kWeekScreen);
        EXPECT_FALSE(s.entering_picks);
        EXPECT_TRUE(s.reset_entry);
        EXPECT_FALSE(ui().visible);
        // The quick save wrote the entry.
        Season back = poolfix::season_1997();
        back.app_path = dir.path();
        GaugeSeam g;
        load_data_files(back, g);
        EXPECT_EQ(pick_text(back, p, field::tiebreak_total, 9), "35 ");
    }
}

TEST_F(Entry, BatchEntryTakesEntriesOneAfterAnother) {
    s.password = TaggedValue::text("secret");
    s.batch_entry = true;
    s.batch_paid = true;
    const int p = open("Bob");
    tick_all_home();
    scores("21", "14");
    e->enter_picks(EntryAction::Submit);
    EXPECT_TRUE(msgs().shown.empty());
    EXPECT_EQ(field(p, field::entry_paid), "1  ");
    EXPECT_EQ(field(p, field::entry_lock), "1  ");
    EXPECT_FALSE(files_written());
    EXPECT_TRUE(ui().name_panel_visible);
    // The name panel's Cancel offers the save: No, then Yes.
    answer({Answer::No});
    e->cancel_clicked();
    EXPECT_EQ(msgs().shown.back().text, "Save batch entries now?");
    EXPECT_EQ(form_of(msgs().shown.back()), (Form{Buttons::YesNo, Icon::Question, "Save Picks?", Answer::No}));
    EXPECT_FALSE(files_written());
    EXPECT_EQ(s.cur_screen, -1);
    EXPECT_TRUE(s.reset_entry);
    EXPECT_FALSE(s.entering_picks);
    EXPECT_FALSE(ui().name_panel_visible);
    e->show_enter();
    answer({Answer::Yes});
    e->cancel_clicked();
    EXPECT_TRUE(files_written());
}

TEST_F(Entry, LeavingAsksBeforeDroppingPicks) {
    open("Bob");
    tick_all_home();
    scores("1", "1");
    answer({Answer::No});
    e->enter_picks(EntryAction::Leave);
    ASSERT_EQ(texts(), QStringList{"Cancel these picks?  Your previous picks (if any) will be preserved."});
    EXPECT_EQ(form_of(msgs().shown[0]), (Form{Buttons::YesNo, Icon::Question, "Cancel Picks?", Answer::No}));
    EXPECT_TRUE(s.entering_picks);
    EXPECT_EQ(s.cur_screen, kEnterScreen);
    // Yes: no password and no batch mode, so no save question.
    answer({Answer::Yes});
    e->enter_picks(EntryAction::Leave);
    EXPECT_EQ(texts().size(), 2);
    EXPECT_FALSE(s.entering_picks);
    EXPECT_TRUE(s.reset_entry);
    EXPECT_EQ(s.cur_screen, -1);
    EXPECT_EQ(switches.back(), (std::pair<int, std::optional<QString>>{-1, QString(" ")}));
    EXPECT_FALSE(has_entry(s, 0, 9));
    // A sum of 1 or less leaves without the question; a password asks to save.
    s.password = TaggedValue::text("secret");
    open("Bob");
    scores("1", "0");
    msgs().shown.clear();
    answer({Answer::Yes});
    e->enter_picks(EntryAction::Leave);
    EXPECT_EQ(texts(), QStringList{"Save batch entries now?"});
    EXPECT_EQ(form_of(msgs().shown[0]), (Form{Buttons::YesNo, Icon::Question, "Save Picks?", Answer::No}));
    EXPECT_TRUE(files_written());
    EXPECT_FALSE(s.entering_picks);
}

TEST_F(Entry, PrintMarksThePlayersSheet) {
    open("Bob");
    s.blank_sheet = true;
    e->enter_picks(EntryAction::Print);
    EXPECT_EQ(prints, 1);
    EXPECT_FALSE(s.blank_sheet);
    EXPECT_TRUE(s.entering_picks);
    e->open_print_dialog = nullptr;  // no print dialog: nothing happens
    e->enter_picks(EntryAction::Print);
    EXPECT_TRUE(ui().visible);
}

// ---------------------------------------------------------------- quick save

namespace {

QByteArray record(const QByteArray& file, int len, int k) { return file.mid((k - 1) * len, len); }

}  // namespace

TEST_F(Entry, SavePicksWritesExactlyItsRecords) {
    for (const char* n : {"Ann", "Bob", "Cy"}) poolfix::add_player(s, n);
    s.password = TaggedValue::text("hashed");
    s.pool[9][pool_cell::fee] = TaggedValue::dbl(5);
    // Files left from an earlier save: every byte 0xAB.
    const QByteArray old(60000, char(0xAB));
    for (const char* f : {"picks.dat", "user.dat", "pool.dat"}) {
        QFile out(dir.filePath(f));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(old);
    }
    ASSERT_TRUE(save_picks(s, p));
    const QByteArray user = testing_support::file_bytes(dir.filePath("user.dat"));
    const QByteArray picks = testing_support::file_bytes(dir.filePath("picks.dat"));
    const QByteArray pool = testing_support::file_bytes(dir.filePath("pool.dat"));
    ASSERT_EQ(user.size(), old.size());
    EXPECT_EQ(record(user, 25, 1), old.left(25));  // the password record is not written
    for (int slot = 0; slot <= 3; ++slot) {
        QByteArray want(25, '\0');
        ASSERT_EQ(encode_tagged(TaggedValue::text(s.users[slot]), 25, want.data()), 0);
        EXPECT_EQ(record(user, 25, slot + 2), want) << slot;
    }
    EXPECT_EQ(user.mid(5 * 25), old.mid(5 * 25));
    // Slots 0..3 (the end-marker slot too), 399 records of 3 bytes each.
    for (int pl = 0; pl <= 3; ++pl)
        for (int f = 0; f < kFilePickFields; ++f)
            for (int w = 0; w < kFilePickWeeks; ++w)
                ASSERT_EQ(record(picks, 3, pick_record(pl, f, w)), pick_text(s, pl, f, w).toLatin1());
    EXPECT_EQ(picks.mid(4 * 399 * 3), old.mid(4 * 399 * 3));
    // Only week 10's six cells of pool.dat.
    EXPECT_EQ(pool.left(6 * 9 * 50), old.left(6 * 9 * 50));
    for (int c = 0; c < kPoolFields; ++c) {
        QByteArray want(50, '\0');
        ASSERT_EQ(encode_tagged(s.pool[9][c], 50, want.data()), 0);
        // The writer may leave the padding as it was: compare the value's own bytes.
        const QByteArray got = record(pool, 50, pool_record(9, c));
        const auto back = decode_tagged(got.constData(), 50);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->kind(), s.pool[9][c].kind());
        EXPECT_EQ(back->to_text(), s.pool[9][c].to_text());
    }
    EXPECT_EQ(pool.mid(6 * 10 * 50), old.mid(6 * 10 * 50));
    EXPECT_FALSE(hp.gauge.visible());
    EXPECT_FALSE(hp.pointer.busy);
    EXPECT_TRUE(s.reset_entry);
}

namespace {
// Records the gauge's text when shown and its bar at every step.
struct WatchedGauge : GaugeSeam {
    QString shown_text;
    std::vector<int> steps;
    void on_show() override { shown_text = text(); }
    void on_change() override { steps.push_back(value()); }
};
}  // namespace

TEST_F(Entry, SavePicksGaugeSteps) {
    for (const char* n : {"Ann", "Bob"}) poolfix::add_player(s, n);
    WatchedGauge g;
    p.gauge = &g;
    ASSERT_TRUE(save_picks(s, p));
    EXPECT_EQ(g.shown_text, "One moment . . . saving data files.");
    EXPECT_EQ(g.steps, (std::vector<int>{1, 4, 7, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_FALSE(g.visible());
}

TEST_F(Entry, AFailedQuickSaveIsReportedAndWritesNothing) {
    for (const char* n : {"Ann", "Bob"}) poolfix::add_player(s, n);
    // user.dat's 3 records and the first player's 399 go through; the next write fails.
    RecordFaults::plan().writes_before_failure = 3 + 399 + 5;
    RecordFaults::plan().write_errno = ENOSPC;
    const bool ok = save_picks(s, p);
    RecordFaults::plan().clear();
    EXPECT_FALSE(ok);
    ASSERT_EQ(msgs().shown.size(), 1u);
    EXPECT_EQ(msgs().shown[0].title, "File Error");
    EXPECT_TRUE(msgs().shown[0].text.startsWith("The disk is full.\n\n" + dir.filePath("picks.dat")))
        << msgs().shown[0].text.toStdString();
    EXPECT_FALSE(hp.gauge.visible());
    EXPECT_FALSE(hp.pointer.busy);
    // Nothing of the three files reached the season, not even the records before the failure.
    EXPECT_FALSE(files_written());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // A missing directory is a file error too, with nothing left open.
    s.app_path = dir.filePath("gone");
    msgs().shown.clear();
    EXPECT_FALSE(save_picks(s, p));
    EXPECT_EQ(msgs().shown.size(), 1u);
    EXPECT_FALSE(hp.gauge.visible());
}

// ---------------------------------------------------------------- end to end

TEST_F(Entry, EntriesMadeOnTheScreenAreShownScoredAndStored) {
    s.password = TaggedValue::text("secret");
    const QStringList names{"Ann", "ABCDEFGHIJKL"};
    for (int i = 0; i < 2; ++i) {
        s.reset_entry = true;
        open(names[i]);
        random.values = {i == 0 ? 0.0 : 0.3};  // Ann all home teams, the other all visitors
        e->quick_pick(QuickPick::Random);
        scores(i == 0 ? "24" : "10", "17");
        answer({Answer::Yes, Answer::Cancel});
        e->enter_picks(EntryAction::Submit);
    }
    const ScreenView week_view = show_week(s, p);
    ASSERT_FALSE(week_view.final_msg);
    EXPECT_EQ(poolfix::row(week_view, "week_grid", 0).mid(1), (QStringList{"ABCDEFGHIJKL", "Ann"}));
    EXPECT_EQ(poolfix::row(week_view, "week_grid", 1).mid(1),
              (QStringList{poolfix::pick_row_teams(s, 10, false)[0] , poolfix::pick_row_teams(s, 10, true)[0]}));
    for (int pl = 0; pl < 2; ++pl) set_pick_text(s, pl, field::entry_paid, 9, "1");
    const ScreenView season_view = show_season(s, p);
    ASSERT_FALSE(season_view.final_msg);
    // Scored straight up: Ann has every home team that won and the Monday home team (her
    // 24-17 makes it the winner); the other player every visitor that won, and the Monday
    // visitor (10-17).
    const WeekPickRows games = pick_rows(s, 10);
    int home_wins = 0, visitor_wins = 0;
    for (const Game& g : games.rows) {
        home_wins += straight_up(s, g.home, 10) == StraightUp::Win;
        visitor_wins += straight_up(s, g.visitor, 10) == StraightUp::Win;
    }
    home_wins += straight_up(s, games.monday->home, 10) == StraightUp::Win;
    visitor_wins += straight_up(s, games.monday->visitor, 10) == StraightUp::Win;
    EXPECT_EQ(pick_number(s, 0, field::week_wins, 9), home_wins);
    EXPECT_EQ(pick_number(s, 1, field::week_wins, 9), visitor_wins);
    EXPECT_EQ(pick_text(s, 0, field::week_games, 9), "14 ");
    Season back = poolfix::season_1997();
    back.app_path = dir.path();
    GaugeSeam g;
    load_data_files(back, g);
    EXPECT_EQ(back.users[1], "ABCDEFGHIJKL");
    EXPECT_EQ(pick_text(back, 1, field::tiebreak_total, 9), "27 ");
    EXPECT_EQ(pick_text(back, 0, field::game_pick, 9).trimmed(), poolfix::pick_row_teams(s, 10, true)[0]);
}
