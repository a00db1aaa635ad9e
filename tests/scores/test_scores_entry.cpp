// Typing lines and scores through the window-free entry of the scores screen: what each
// sequence stores, what the boxes show, the messages and where the focus goes.

#include "scores_fixture.h"

#include <functional>

using namespace o97;
using namespace o97::scores_test;

namespace {

const QString kUnlikelyOdds = "These odds are highly unlikely.  Are you sure they are correct?";
const QString kUnrecognised =
    "Sorry, you entered unrecognized text - Please enter the odds for this game or (1) The word Even for equal "
    "odds or (2) The word Off for a game with no odds.";
const QString kNoSpaces =
    "Sorry, spaces and /'s are not allowed in an odds box.  If you are trying to enter a fraction, use the "
    "decimal point instead.";
const TaggedValue kOff = TaggedValue::int16(255);

struct LineCase {
    const char* what;
    int row;            // the line box clicked
    const char* keys;
    TaggedValue arizona, dallas;  // the stored lines of game 0
    QString box0, box1;           // BLine(0), BLine(1) afterwards (a game without a line shows "off")
    QStringList messages;
    int focus_row;      // the line box with the focus afterwards
    int beeps = 0;
};

TEST(ScoresEntry, LinesTyped) {
    const LineCase cases[] = {
        {"home favoured by 7", 1, "7\r", TaggedValue::text("7"), TaggedValue::dbl(-7), "", "7", {}, 2},
        {"visitor favoured by 3.5", 0, "3.5\r", TaggedValue::dbl(-3.5), TaggedValue::text("3.5"), "3.5", "", {}, 2},
        {"OFF in capitals", 1, "OFF\r", kOff, kOff, "", "off", {}, 2},
        {"Even in a visitor row", 0, "Even\r", TaggedValue::int16(0), TaggedValue::int16(0), "", "even", {}, 2},
        {"an unknown word", 1, "pk\r", kOff, kOff, "", "", {kUnrecognised}, 1},
        {"35 is out of range", 1, "35\r", kOff, kOff, "", "", {kUnlikelyOdds}, 1},
        {"0 is out of range", 0, "0\r", kOff, kOff, "", "off", {kUnlikelyOdds}, 0},
        {"a negative line", 1, "-3\r", kOff, kOff, "", "", {kUnlikelyOdds}, 1},
        {"34.5 is in range", 1, "34.5\r", TaggedValue::text("34.5"), TaggedValue::dbl(-34.5), "", "34.5", {}, 2},
        {"a space", 1, "3 ", kOff, kOff, "", "", {kNoSpaces}, 1, 1},
        {"a slash", 0, "3/", kOff, kOff, "", "off", {kNoSpaces}, 0, 1},
        {"Enter on an empty box", 0, "\r", kOff, kOff, "", "off", {}, 1},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        Screen sc;
        sc.e.click(BoxKind::Line, c.row);
        sc.e.type(QString::fromLatin1(c.keys));
        EXPECT_EQ(sc.s.odds(kArizona, 1), c.arizona);
        EXPECT_EQ(sc.s.odds(kDallas, 1), c.dallas);
        EXPECT_EQ(sc.e.text(BoxKind::Line, 0), c.box0);
        EXPECT_EQ(sc.e.text(BoxKind::Line, 1), c.box1);
        EXPECT_EQ(sc.texts(), c.messages);
        for (const auto& m : sc.hp.messages.shown) {
            EXPECT_EQ(m.buttons, Buttons::OK);
            EXPECT_EQ(m.icon, Icon::Question);
            EXPECT_EQ(m.title, kDefaultTitle);
        }
        EXPECT_EQ(sc.hp.messages.beeps, c.beeps);
        EXPECT_TRUE(sc.focus_on(BoxKind::Line, c.focus_row)) << sc.e.focused_box().row;
        // The other games are untouched.
        EXPECT_EQ(sc.s.odds(kBuffalo, 1), kOff);
        EXPECT_EQ(sc.s.odds(kMiami, 1), kOff);
    }
}

TEST(ScoresEntry, LineReplacesTheOtherSideAndShowsOnTheFavouriteAfterRedraw) {
    Screen sc;
    sc.e.click(BoxKind::Line, 0);
    sc.e.type("3.5\r");
    sc.draw();
    EXPECT_EQ(sc.e.text(BoxKind::Line, 0), "3.5");
    EXPECT_EQ(sc.e.text(BoxKind::Line, 1), "");
    // Typing the home team's line over it: the visitor's box is emptied and its line negated.
    sc.e.click(BoxKind::Line, 1);
    sc.e.type("7\r");
    EXPECT_EQ(sc.e.text(BoxKind::Line, 0), "");
    EXPECT_EQ(sc.s.odds(kArizona, 1), TaggedValue::text("7"));
    EXPECT_EQ(sc.s.odds(kDallas, 1), TaggedValue::dbl(-7));
    // A click selects the first four characters: typing replaces them.
    sc.draw();
    sc.e.click(BoxKind::Line, 1);
    EXPECT_EQ(sc.e.selection_length(), 1);
    sc.e.type("off\r");
    sc.draw();
    EXPECT_EQ(sc.e.text(BoxKind::Line, 1), "off");
    EXPECT_EQ(sc.view.grid(kScoreGrid)->rows[0][kBackCol], "235,235,235");
    EXPECT_EQ(sc.view.grid(kScoreGrid)->rows[1][kBackCol], "235,235,235");
}

TEST(ScoresEntry, LineBoxTakesAtMostWhatTheOddsFileHolds) {
    Screen sc;
    sc.e.click(BoxKind::Line, 1);
    sc.e.type("3.50000\r");
    EXPECT_EQ(sc.s.odds(kArizona, 1), TaggedValue::text("3.5000"));
}

TEST(ScoresEntry, LastRowInUseKeepsTheFocus) {
    for (int row : {4, 5}) {
        Screen sc;
        sc.e.click(BoxKind::Line, row);
        sc.e.type("7\r");
        EXPECT_TRUE(sc.focus_on(BoxKind::Line, row));
        EXPECT_EQ(sc.e.next_step(), 0);
    }
    // A score box keeps it in the last row only; the row before moves on to it.
    Screen sc;
    sc.e.click(BoxKind::Score, 4);
    sc.e.type("10\r");
    EXPECT_TRUE(sc.focus_on(BoxKind::Score, 5));
    sc.e.type("13\r");
    EXPECT_TRUE(sc.focus_on(BoxKind::Score, 5));
    EXPECT_EQ(sc.s.diffs(kChicago, 1), TaggedValue::dbl(3));
}

struct ScoreCase {
    const char* what;
    const char* keys;  // after a click into Score(0), Dallas's box
    std::int16_t dallas, arizona;
    TaggedValue dallas_margin, arizona_margin;
    QString box0;
    QStringList messages;
    int focus_row;
    int beeps = 0;
};

TEST(ScoresEntry, ScoresTyped) {
    const QString unlikely = "This score is highly unlikely.  Are you sure it is correct?";
    const QString alpha =
        "Sorry, alpha characters are not allowed in a score box.  Are you trying to enter the odds data in the "
        "scores column?";
    const QString fraction =
        "Fractions not allowed in a score box.  Are you trying to enter the odds in the scores column?";
    const TaggedValue none = TaggedValue::int16(255);
    const ScoreCase cases[] = {
        {"visitor 21, home 17", "21\r17\r", 21, 17, TaggedValue::dbl(4), TaggedValue::dbl(-4), "21", {}, 2},
        {"a tie", "17\r17\r", 17, 17, TaggedValue::dbl(-0.0), TaggedValue::dbl(0), "17", {}, 2},
        {"visitor only", "21\r", 21, 255, none, none, "21", {}, 1},
        {"80 is recorded but not shown", "80\r", 80, 255, none, none, "", {unlikely}, 0},
        {"2a is refused", "2a\r", 255, 255, none, none, "", {alpha}, 0},
        {"a point records what was typed", "2.", 2, 255, none, none, "", {fraction}, 0, 1},
        {"0 and 75 are scores", "0\r75\r", 0, 75, TaggedValue::dbl(-75), TaggedValue::dbl(75), "0", {}, 2},
        {"Enter on an empty box", "\r", 255, 255, none, none, "", {}, 1},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        Screen sc;
        sc.e.click(BoxKind::Score, 0);
        sc.e.type(QString::fromLatin1(c.keys));
        EXPECT_EQ(sc.s.scores(kDallas, 1), c.dallas);
        EXPECT_EQ(sc.s.scores(kArizona, 1), c.arizona);
        EXPECT_EQ(sc.s.diffs(kDallas, 1), c.dallas_margin);
        EXPECT_EQ(sc.s.diffs(kArizona, 1), c.arizona_margin);
        EXPECT_EQ(sc.e.text(BoxKind::Score, 0), c.box0);
        EXPECT_EQ(sc.texts(), c.messages);
        EXPECT_EQ(sc.hp.messages.beeps, c.beeps);
        EXPECT_TRUE(sc.focus_on(BoxKind::Score, c.focus_row)) << sc.e.focused_box().row;
        EXPECT_EQ(sc.e.cur_box(), c.focus_row);
    }
}

TEST(ScoresEntry, HomeScoreFirstSetsTheMarginsWithTheVisitors) {
    Screen sc;
    sc.e.click(BoxKind::Score, 1);
    sc.e.type("17\r");
    EXPECT_EQ(sc.s.scores(kArizona, 1), 17);
    EXPECT_EQ(sc.s.diffs(kArizona, 1), TaggedValue::int16(255));
    sc.e.click(BoxKind::Score, 0);
    sc.e.type("21\r");
    EXPECT_EQ(sc.s.diffs(kDallas, 1), TaggedValue::dbl(4));
    EXPECT_EQ(sc.s.diffs(kArizona, 1), TaggedValue::dbl(-4));
    // Redrawn: the visitor (the underdog of an even line) covered.
    sc.s.odds(kArizona, 1) = sc.s.odds(kDallas, 1) = TaggedValue::int16(0);
    sc.draw();
    EXPECT_EQ(sc.view.grid(kScoreGrid)->rows[0][kBackCol], "255,190,190");
    EXPECT_EQ(sc.view.grid(kScoreGrid)->rows[1][kBackCol], "255,255,255");
    // A score of 80 is stored, then shown after the next drawing.
    sc.e.click(BoxKind::Score, 2);
    sc.e.type("80\r");
    EXPECT_EQ(sc.e.text(BoxKind::Score, 2), "");
    sc.draw();
    EXPECT_EQ(sc.e.text(BoxKind::Score, 2), "80");
}

TEST(ScoresEntry, ADeletedScoreIsTakenBack) {
    const TaggedValue none = TaggedValue::int16(255);
    Screen sc;
    sc.e.click(BoxKind::Score, 0);
    sc.e.type("21\r17\r");
    sc.draw();
    ASSERT_EQ(sc.e.text(BoxKind::Score, 0), "21");
    // The drawn score deleted, then Enter: Dallas has no score again, the game no margins.
    sc.e.click(BoxKind::Score, 0);
    sc.e.type("\b\r");
    EXPECT_EQ(sc.s.scores(kDallas, 1), 255);
    EXPECT_EQ(sc.s.scores(kArizona, 1), 17);
    EXPECT_EQ(sc.s.diffs(kDallas, 1), none);
    EXPECT_EQ(sc.s.diffs(kArizona, 1), none);
    EXPECT_TRUE(sc.texts().isEmpty());
    EXPECT_TRUE(sc.focus_on(BoxKind::Score, 1));
    // A score typed and not yet drawn again is taken back the same way.
    sc.e.type("\b\r");
    EXPECT_EQ(sc.s.scores(kArizona, 1), 255);
    // An empty box that showed no score stores nothing; a second Enter changes nothing.
    sc.s.scores(kMiami, 1) = 3;
    sc.e.click(BoxKind::Score, 2);
    sc.e.type("\r");
    EXPECT_EQ(sc.s.scores(kMiami, 1), 3);

    // Boxes the screen emptied keep what the screen recorded: 80 is kept, and a typo over a
    // drawn score leaves the stored score.
    Screen kept;
    kept.e.click(BoxKind::Score, 0);
    kept.e.type("80\r");
    kept.e.click(BoxKind::Score, 0);
    kept.e.type("\r");
    EXPECT_EQ(kept.s.scores(kDallas, 1), 80);
    kept.s.scores(kArizona, 1) = 17;
    kept.draw();
    kept.e.click(BoxKind::Score, 1);
    kept.e.type("2a\r");
    kept.e.click(BoxKind::Score, 1);
    kept.e.type("\r");
    EXPECT_EQ(kept.s.scores(kArizona, 1), 17);

    // Locked: the Pool Master's message, the score stays.
    Screen locked;
    locked.s.scores(kDallas, 1) = 21;
    locked.draw();
    locked.e.click(BoxKind::Score, 0);
    locked.s.password = TaggedValue::text("secret");
    locked.s.poolman_lockscores = true;
    locked.e.type("\b\r");
    EXPECT_EQ(locked.s.scores(kDallas, 1), 21);
    EXPECT_EQ(locked.texts(), QStringList{"Only the Pool Master can enter scores and odds,"});
}

TEST(ScoresEntry, TabGoesRowByRow) {
    Screen sc;
    sc.e.click(BoxKind::Line, 0);
    const BoxRef expected[] = {{BoxKind::Score, 0}, {BoxKind::Line, 1}, {BoxKind::Score, 1}, {BoxKind::Line, 2}};
    for (const BoxRef& b : expected) {
        sc.e.tab();
        EXPECT_TRUE(sc.focus_on(b.kind, b.row)) << b.row;
    }
    // The last box in use: Tab leaves the boxes for the window's next control, and so
    // does Shift+Tab in the first; the entry keeps its box.
    const int last = sc.e.box_count() - 1;
    sc.e.click(BoxKind::Score, last);
    EXPECT_FALSE(sc.e.tab());
    EXPECT_TRUE(sc.focus_on(BoxKind::Score, last));
    EXPECT_TRUE(sc.e.tab(true));
    EXPECT_TRUE(sc.focus_on(BoxKind::Line, last));
    sc.e.click(BoxKind::Line, 0);
    EXPECT_FALSE(sc.e.tab(true));
    EXPECT_TRUE(sc.focus_on(BoxKind::Line, 0));
}

TEST(ScoresEntry, AWholeWeekFromTheKeyboard) {
    Screen sc;
    // Lines: a click into the first line box, then typing and Enter alone.
    sc.e.click(BoxKind::Line, 0);
    sc.e.type("3\r"      // Dallas by 3; the focus goes to Miami's box
              "\r6.5\r"  // Miami's box left empty: on to Buffalo's, Buffalo by 6.5
              "even\r");
    EXPECT_EQ(sc.s.odds(kDallas, 1), TaggedValue::text("3"));
    EXPECT_EQ(sc.s.odds(kArizona, 1), TaggedValue::dbl(-3));
    EXPECT_EQ(sc.s.odds(kBuffalo, 1), TaggedValue::text("6.5"));
    EXPECT_EQ(sc.s.odds(kMiami, 1), TaggedValue::dbl(-6.5));
    EXPECT_EQ(sc.s.odds(kDetroit, 1), TaggedValue::int16(0));
    EXPECT_EQ(sc.s.odds(kChicago, 1), TaggedValue::int16(0));
    EXPECT_TRUE(sc.focus_on(BoxKind::Line, 4));
    // Scores: a click into the first score box, then the six scores.
    sc.e.click(BoxKind::Score, 0);
    sc.e.type("20\r24\r13\r10\r31\r31\r");
    const int teams[] = {kDallas, kArizona, kMiami, kBuffalo, kDetroit, kChicago};
    const std::int16_t scores[] = {20, 24, 13, 10, 31, 31};
    const double margins[] = {-4, 4, 3, -3, -0.0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(sc.s.scores(teams[i], 1), scores[i]) << i;
        EXPECT_EQ(sc.s.diffs(teams[i], 1), TaggedValue::dbl(margins[i])) << i;
    }
    EXPECT_TRUE(sc.hp.messages.shown.empty());
    sc.draw();
    const auto& rows = sc.view.grid(kScoreGrid)->rows;
    EXPECT_EQ(rows[0], (std::vector<QString>{"Dallas", "3", "20", "255,255,255", ""}));
    EXPECT_EQ(rows[1], (std::vector<QString>{"Arizona", "", "24", "255,190,190", ""}));
    EXPECT_EQ(rows[4], (std::vector<QString>{"Detroit", "", "31", "235,235,235", "pinmon"}));
    EXPECT_EQ(rows[5], (std::vector<QString>{"Chicago", "even", "31", "235,235,235", ""}));
}

// A locked screen, by either lock (the week's stored lock as the files bring it back, or
// the manager's box ticked) with a password set: every way into a box (a click, Tab from the
// week selector, Tab within the boxes, keys in a box that had the focus before the lock,
// Enter there) shows the Pool Master message once, sends the focus to the week selector
// and stores nothing.
TEST(ScoresEntry, LockedScreen) {
    const QString pool_master = "Only the Pool Master can enter scores and odds,";
    const struct Way {
        const char* what;
        std::function<void(Screen&)> in;  // run after the lock is on
        bool focus_before = false;        // Score(1) had the focus before the lock
    } ways[] = {
        {"a click on a line box", [](Screen& sc) { sc.e.click(BoxKind::Line, 1); sc.e.type("7\r"); }},
        {"a click on a score box", [](Screen& sc) { sc.e.click(BoxKind::Score, 0); sc.e.type("21\r"); }},
        {"Tab from the week selector", [](Screen& sc) { sc.e.type("\t7\r"); }},
        {"Shift+Tab from the week selector", [](Screen& sc) { EXPECT_TRUE(sc.e.tab(true)); sc.e.type("7\r"); }},
        {"the focus arriving by Tab", [](Screen& sc) { EXPECT_FALSE(sc.e.focus_arrived(BoxKind::Line, 1)); sc.e.type("7\r"); }},
        {"Tab within the boxes", [](Screen& sc) { sc.e.type("\t21\r"); }, true},
        {"keys typed", [](Screen& sc) { sc.e.type("21\r"); }, true},
        {"Enter on a typed score", [](Screen& sc) { sc.e.set_text(BoxKind::Score, 1, "21"); sc.e.type("\r"); }, true},
        {"a point", [](Screen& sc) { sc.e.type("2."); }, true},
    };
    for (bool by_manager : {false, true})
        for (const Way& w : ways) {
            SCOPED_TRACE(std::string(w.what) + (by_manager ? ", the manager's box" : ", the week's lock"));
            Screen sc;
            if (w.focus_before) sc.e.click(BoxKind::Score, 1);
            sc.s.password = TaggedValue::text("hashed");
            if (by_manager) sc.s.poolman_lockscores = true;
            else sc.s.pool[0][4] = TaggedValue::int16(1);
            EXPECT_TRUE(sc.e.locked());
            w.in(sc);
            ASSERT_EQ(sc.hp.messages.shown.size(), 1u) << sc.texts().join('|').toStdString();
            const auto& m = sc.hp.messages.shown[0];
            EXPECT_EQ(m.text, pool_master);
            EXPECT_EQ(m.icon, Icon::Exclamation);
            EXPECT_EQ(m.buttons, Buttons::OK);
            EXPECT_EQ(m.title, "Sorry!");
            EXPECT_EQ(sc.e.focus(), EntryFocus::WeekSelector);
            EXPECT_EQ(sc.s.odds(kArizona, 1), kOff);
            EXPECT_EQ(sc.s.odds(kDallas, 1), kOff);
            EXPECT_EQ(sc.s.scores(kArizona, 1), 255);
            EXPECT_EQ(sc.s.scores(kDallas, 1), 255);
        }
    // The entry procedures refuse on their own too, with their message.
    Screen sc;
    sc.e.click(BoxKind::Score, 0);
    sc.e.set_text(BoxKind::Score, 0, "21");
    sc.s.password = TaggedValue::text("hashed");
    sc.s.poolman_lockscores = true;
    EXPECT_FALSE(sc.e.enter_score_data());
    EXPECT_EQ(sc.texts(), QStringList{"Sorry, only the Pool Master can enter scores,"});
    EXPECT_EQ(sc.s.scores(kDallas, 1), 255);
    // Without a password neither lock holds.
    Screen open;
    open.s.pool[0][4] = TaggedValue::int16(1);
    open.s.poolman_lockscores = true;
    EXPECT_FALSE(open.e.locked());
    open.e.click(BoxKind::Line, 1);
    open.e.type("7\r");
    EXPECT_EQ(open.s.odds(kArizona, 1), TaggedValue::text("7"));
    EXPECT_TRUE(open.hp.messages.shown.empty());
}

}  // namespace
