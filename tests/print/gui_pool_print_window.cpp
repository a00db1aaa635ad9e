// Printing pool pages from the program's window: the Monday screen shows the page's
// "more than " rewrite once it has printed; the entry screen's print action prints the
// player's copy through the print dialog.

#include "common/ui/window.h"

#include "pool/monday.h"
#include "pool/players.h"
#include "pool/ui/monday_panel.h"
#include "pool/pick_entry.h"
#include "pool/ui/enter_panel.h"
#include "print/pool_pages.h"
#include "print/pool_sheets.h"
#include "print/ui/print_form.h"
#include "tools/makepool/pool_gen.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace o97;
using namespace o97::testing_support;

namespace {

// The cells of the Monday grid's fate columns that hold a range of the given form.
int ranges_in(const FlexGrid* g, const QString& start) {
    int n = 0;
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c : {4, 5}) n += g->text(r, c).startsWith(start);
    return n;
}

TEST(PoolPrintWindow, MondayScreenShowsTheShortenedRangesAfterPrinting) {
    WindowFixture f;
    poolgen::Options o;
    o.players = 2;
    o.paid_rate = 1.0;
    o.weeks = {4};
    QString error;
    ASSERT_TRUE(poolgen::make_pool(f.s, o, &error));
    // Two leaders level on wins with the same Monday-night pick, 38 and 45 total points:
    // "38 to 44 pts" and "more than 44 pts".
    for (int fld = field::game_pick; fld <= field::monday_pick; ++fld)
        set_pick_text(f.s, 1, fld, 4, pick_text(f.s, 0, fld, 4));
    set_pick_number(f.s, 0, field::tiebreak_total, 4, 38);
    set_pick_number(f.s, 1, field::tiebreak_total, 4, 45);
    f.open();
    RecordingPrinter printer;
    PrintAll print_all(f.s, f.p, printer, [&](int n) { return f.w->run_screen_in_window(n); }, f.w.get());
    // As the program wires it: a page that rewrites its screen's grid redraws the screen.
    set_screen_redraw([&](int n, const ScreenView& v) {
        if (ScreenPanel* pn = f.w->panel(n)) pn->fill(v);
    });
    f.w->week_selected(4);
    f.w->run_screen_in_window(kMondayScreen);
    auto* panel = dynamic_cast<MondayPanel*>(f.w->panel(kMondayScreen));
    ASSERT_NE(panel, nullptr);
    const int before = ranges_in(panel->grid(), QStringLiteral("more than "));
    ASSERT_GT(before, 0) << "the pool gives no open range";

    print_all.open();
    ASSERT_TRUE(print_all.form()->box(2)->isChecked());
    print_all.form()->print_button()->click();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_NE(printer.jobs[0].find(QStringLiteral("NFL Monday Matchups - Week 5")), nullptr);
    EXPECT_EQ(ranges_in(panel->grid(), QStringLiteral("more than ")), 0);
    EXPECT_EQ(ranges_in(panel->grid(), QStringLiteral("> ")), before);
    EXPECT_TRUE(panel->isVisible());

    // Drawn again, the screen shows the ranges in full.
    f.w->run_screen_in_window(kMondayScreen);
    EXPECT_EQ(ranges_in(panel->grid(), QStringLiteral("more than ")), before);
    set_screen_redraw({});
}

}  // namespace

namespace {

TEST(PoolPrintWindow, EntryScreensPrintActionPrintsThePlayersCopy) {
    WindowFixture f;
    poolgen::Options o;
    o.players = 3;
    o.weeks = {9};
    QString error;
    ASSERT_TRUE(poolgen::make_pool(f.s, o, &error));
    f.open();
    RecordingPrinter printer;
    PrintAll print_all(f.s, f.p, printer, [&](int n) { return f.w->run_screen_in_window(n); }, f.w.get());
    auto* enter = dynamic_cast<EnterPanel*>(f.w->panel(kEnterScreen));
    ASSERT_NE(enter, nullptr);
    // As the program wires it.
    enter->entry().open_print_dialog = [&] { print_all.open(); };
    connect_entry_sheet(enter->entry(), f.s);

    f.w->week_selected(9);
    f.w->run_screen_in_window(kEnterScreen);
    PickEntry& e = enter->entry();
    e.choose_name(f.s.users[1]);  // the week question is answered Yes
    ASSERT_TRUE(f.s.entering_picks);
    e.quick_pick(QuickPick::Random);
    e.enter_picks(EntryAction::Print);
    ASSERT_NE(print_all.form(), nullptr);
    ASSERT_TRUE(print_all.form()->box(1)->isEnabled());
    ASSERT_TRUE(print_all.form()->box(1)->isChecked());
    print_all.form()->print_button()->click();
    ASSERT_EQ(printer.jobs.size(), 1u);
    const RecordedJob& job = printer.jobs[0];
    EXPECT_NE(job.find(QStringLiteral("Pick Sheet for %1 - Week 10").arg(f.s.users[1])), nullptr);
    int marks = 0;
    for (const auto& t : job.texts) marks += t.text == QStringLiteral("X");
    EXPECT_EQ(marks, e.screen().rows);
    EXPECT_EQ(job.find(QStringLiteral("Print Your Pool Name")), nullptr);
    EXPECT_FALSE(f.s.blank_sheet);
    set_pick_sheet_source({});
}

}  // namespace
