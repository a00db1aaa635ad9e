// The print dialog's rules and the printing of the ticked pages, without the window.

#include "common/support.h"
#include "pool/players.h"
#include "print/print_run.h"

#include <gtest/gtest.h>

using namespace o97;
using namespace o97::testing_support;

namespace {

// The pool pages come with their own module; here a page that prints its box's name
// stands in for each, so that the rules of all eleven boxes can be seen.
bool marker_page(Season&, Platform&, const ScreenView&, PageWriter& w) {
    w.print_line(QStringLiteral("marker"));
    return w.end_page();
}

class PrintRun : public ::testing::Test {
protected:
    void SetUp() override {
        for (int b : {1, 2, 3, 4, 11})
            if (!page_for_box(b)) {
                register_page(b, marker_page);
                stood_in.push_back(b);
            }
        install_test_screen_proc(6, [](Season&, Platform&) {
            ScreenView v;
            v.screen = 6;
            return v;
        });
    }
    void TearDown() override {
        for (int b : stood_in) register_page(b, nullptr);
        clear_test_screen_procs();
    }
    // Week index k with an entry (or none) and screen `screen` shown.
    static Season week(int k, int screen, bool entry = true) {
        Season s = season_1997();
        if (entry) {
            s.users[0] = QStringLiteral("Ann");
            zero_player_block(s, 0);
            set_pick_number(s, 0, field::tiebreak_total, k, 41);
        }
        choose_week(s, k);
        if (screen >= 0) run_screen_headless(s, screen);
        s.cur_screen = screen;
        return s;
    }
    static std::vector<int> enabled(const PrintChoices& c) {
        std::vector<int> r;
        for (const auto& b : kPrintBoxes)
            if (c.enabled[b.box]) r.push_back(b.box);
        return r;
    }
    std::vector<int> stood_in;
    HeadlessPlatform hp;
};

using V = std::vector<int>;

}  // namespace

TEST_F(PrintRun, BoxesEnabledAndTickedByWeekEntriesAndScreen) {
    const struct {
        const char* name;
        int k, screen;
        bool entry, entering;
        V enabled, ticked;
    } cases[] = {
        {"week 1, spread shown", 0, 0, true, false, {2, 3, 4, 5, 6, 7, 9, 11}, {5}},
        {"week 2, standings shown", 1, 1, true, false, {2, 3, 4, 5, 6, 7, 9, 11}, {6}},
        {"week 3 opens rankings and picks", 2, 3, true, false, {0, 2, 3, 4, 5, 6, 7, 8, 9, 11}, {8}},
        {"Week 18", 17, -1, true, false, {3, 5, 6, 8}, {}},
        {"season screen in week 10", 9, 9, true, false, {0, 2, 3, 4, 5, 6, 7, 8, 9, 11}, {3, 11}},
        {"a week without entries", 9, 4, false, false, {0, 3, 5, 6, 7, 8, 9}, {9}},
        {"the entry screen", 9, 6, true, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}, {1}},
        // Player's Picks is greyed away from the entry screen: it is not ticked, so it prints nothing.
        {"entering picks from another screen", 9, 5, true, true, {0, 2, 3, 4, 5, 6, 7, 8, 9, 11}, {0}},
        {"Monday screen", 9, 8, true, false, {0, 2, 3, 4, 5, 6, 7, 8, 9, 11}, {2}},
        {"weekly results", 9, 7, true, false, {0, 2, 3, 4, 5, 6, 7, 8, 9, 11}, {4}},
        {"power picks", 9, 5, true, false, {0, 2, 3, 4, 5, 6, 7, 8, 9, 11}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Season s = week(c.k, c.screen, c.entry);
        s.entering_picks = c.entering;
        PrintChoices ch;
        ch.prepare(s);
        V want_enabled = c.enabled;
        // The scores page follows the scores screen; until then its box is not offered.
        if (!page_for_box(7)) std::erase(want_enabled, 7);
        EXPECT_EQ(enabled(ch), want_enabled);
        EXPECT_EQ(ch.ticked_boxes(), c.ticked);
    }
}

TEST_F(PrintRun, UserTicksOnlyEnabledBoxesAndAFreshUseUntickesAll) {
    Season s = week(1, 0);
    PrintChoices ch;
    ch.prepare(s);
    EXPECT_FALSE(ch.set_ticked(0, true));  // Power Picks in week 2
    EXPECT_FALSE(ch.set_ticked(10, true)); // there is no box 10
    EXPECT_TRUE(ch.set_ticked(6, true));
    EXPECT_TRUE(ch.set_ticked(5, false));
    EXPECT_EQ(ch.ticked_boxes(), V{6});
    choose_week(s, 9);
    ch.prepare(s);
    EXPECT_TRUE(ch.enabled[0]);  // the week rule enables it again
    EXPECT_EQ(ch.ticked_boxes(), V{5});
}

TEST_F(PrintRun, PagesPrintInBoxOrderEachAfterItsScreen) {
    Season s = week(9, 0);
    Platform p = hp.platform();
    RecordingPrinter printer;
    std::vector<int> shown;
    auto show = [&](int n) {
        EXPECT_TRUE(hp.pointer.busy);  // the hourglass while the pages print
        shown.push_back(n);
        return run_screen(s, p, n);
    };
    const PrintOutcome out = print_pages(s, p, printer, {5, 0}, show);
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_EQ(out.printed, (V{0, 5}));
    EXPECT_EQ(shown, (V{5, 0}));
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[0].texts[1].text, QStringLiteral("NFL Office Pool Picks - Week 10"));
    EXPECT_EQ(printer.jobs[1].texts[1].text, QStringLiteral("Teams vs. Spread - Week 10"));
    EXPECT_EQ(s.cur_screen, 0);  // the last page's screen stays shown
    EXPECT_FALSE(hp.pointer.busy);
    EXPECT_TRUE(hp.messages.shown.empty());
}

TEST_F(PrintRun, NothingTickedOrDialogCancelledPrintsNothing) {
    Season s = week(9, 0);
    Platform p = hp.platform();
    RecordingPrinter printer;
    PrintOutcome out = print_pages(s, p, printer, {}, session_shower(s, p));
    EXPECT_TRUE(out.nothing_ticked);
    ASSERT_EQ(hp.messages.shown.size(), 1u);
    EXPECT_EQ(hp.messages.shown[0].text, QStringLiteral("No Items Selected!"));
    EXPECT_EQ(hp.messages.shown[0].buttons, Buttons::OK);
    EXPECT_EQ(hp.messages.shown[0].icon, Icon::None);
    EXPECT_EQ(hp.messages.shown[0].title, QStringLiteral("Oddsmith97"));
    EXPECT_EQ(printer.dialogs, 0);

    printer.answers = {false};
    int screens_run = 0;
    out = print_pages(s, p, printer, {5, 6}, [&](int n) {
        ++screens_run;
        return run_screen(s, p, n);
    });
    EXPECT_TRUE(out.cancelled);
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(screens_run, 0);
}

TEST_F(PrintRun, AFailingPageIsSkippedAndTheRestPrint) {
    Season s = week(9, 0);
    Platform p = hp.platform();
    RecordingPrinter printer;
    printer.fail_job = 0;  // the first job cannot start
    const PrintOutcome out = print_pages(s, p, printer, {5, 6, 9}, session_shower(s, p));
    EXPECT_EQ(out.failed, V{5});
    EXPECT_EQ(out.printed, (V{6, 9}));
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[1].texts[1].text, QStringLiteral("NFL Matchups - Week 10"));
    // A screen that shows its message in place of the page has nothing to print.
    choose_week(s, 17);
    const PrintOutcome late = print_pages(s, p, printer, {9, 6}, session_shower(s, p));
    EXPECT_EQ(late.failed, V{9});
    EXPECT_EQ(late.printed, V{6});
}
