// Printing pool pages from the program as main() puts it together: the Monday screen shows
// the page's "more than " rewrite once it has printed; the entry screen's print action
// prints the player's copy through the print dialog.

#include "common/ui/window.h"
#include "support_pdf.h"

#include "pool/monday.h"
#include "pool/players.h"
#include "pool/ui/monday_panel.h"
#include "pool/pick_entry.h"
#include "pool/ui/enter_panel.h"
#include "pool/week_screen.h"
#include "print/pool_pages.h"
#include "print/pool_sheets.h"
#include "print/ui/print_form.h"
#include "tools/makepool/pool_gen.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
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
    RecordingPrinter& printer = f.recorded_pages;
    PrintAll& print_all = f.print_all();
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
    RecordingPrinter& printer = f.recorded_pages;
    PrintAll& print_all = f.print_all();
    auto* enter = dynamic_cast<EnterPanel*>(f.w->panel(kEnterScreen));
    ASSERT_NE(enter, nullptr);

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
}

}  // namespace

namespace {

// The player's copy and the blank sheet through the window's print dialog into PDF files,
// as a player prints them: after a submit (which saves and clears the screen before the
// dialog's Print is clicked), after a locked entry's print question, and from the name
// panel with nobody chosen.
struct EntryPrintFixture : ::testing::Test {
    WindowFixture f;
    QTemporaryDir dir;
    std::unique_ptr<PdfFilesPrinter> printer;
    PrintAll* print_all = nullptr;
    EnterPanel* enter = nullptr;

    void SetUp() override {
        poolgen::Options o;
        o.players = 3;
        o.weeks = {};
        QString error;
        ASSERT_TRUE(poolgen::make_pool(f.s, o, &error));
        f.s.app_path = dir.path();  // the quick save writes here
        f.s.password = TaggedValue::text(QStringLiteral("secret"));
        printer = std::make_unique<PdfFilesPrinter>(dir.filePath(QStringLiteral("copy")));
        f.printer_output = printer.get();
        f.open();
        print_all = &f.print_all();
        enter = dynamic_cast<EnterPanel*>(f.w->panel(kEnterScreen));
        ASSERT_NE(enter, nullptr);
        f.w->week_selected(9);
        f.w->run_screen_in_window(kEnterScreen);
    }
    void TearDown() override { f.w.reset(); }

    // name's entry of the week: the week question answered Yes, random picks, 24 to 17 on
    // Monday night; the sheet the screen then shows.
    PickSheet fill_entry(const QString& name) {
        PickEntry& e = enter->entry();
        f.hp.messages.answers = {Answer::Yes};
        e.choose_name(name);
        EXPECT_TRUE(f.s.entering_picks);
        e.quick_pick(QuickPick::Random);
        e.score_changed(0, QStringLiteral("24"));
        e.score_changed(1, QStringLiteral("17"));
        return pick_sheet_of(e.screen(), f.s);
    }

    // Clicks the dialog's Print and returns the -layout text of the one file it wrote.
    QString print_dialog_copy() {
        EXPECT_NE(print_all->form(), nullptr);
        if (!print_all->form()) return QString();
        EXPECT_TRUE(print_all->form()->box(1)->isChecked());
        const size_t before = printer->files.size();
        print_all->form()->print_button()->click();
        EXPECT_EQ(printer->files.size(), before + 1);
        if (printer->files.size() != before + 1) return QString();
        return pdf_text(printer->files.back(), {QStringLiteral("-layout")});
    }
};

// Every row's X on the side the sheet ticked, and the tiebreaker line with both scores.
void expect_copy(const QString& text, const PickSheet& sheet) {
    const QStringList lines = text.split('\n');
    int marks = 0;
    for (const QString& l : lines)
        for (const QString& word : l.split(' ', Qt::SkipEmptyParts)) marks += word == QStringLiteral("X");
    EXPECT_EQ(marks, static_cast<int>(sheet.rows.size()));
    for (const SheetRow& row : sheet.rows) {
        ASSERT_NE(row.tick, SheetRow::Tick::None);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
            return l.contains(row.home + QLatin1Char(' ')) && l.contains(row.visitor);
        });
        ASSERT_NE(line, lines.end()) << row.home.toStdString();
        const int x = line->indexOf(QStringLiteral(" X"));
        ASSERT_GE(x, 0) << line->toStdString();
        EXPECT_EQ(x < line->indexOf(row.visitor), row.tick == SheetRow::Tick::Home) << line->toStdString();
    }
    const auto tie = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
        return l.contains(sheet.monday_home) && l.contains(sheet.monday_visitor) && !l.contains(QStringLiteral(" X"));
    });
    ASSERT_NE(tie, lines.end());
    EXPECT_TRUE(tie->contains(QRegularExpression(QStringLiteral("\\b%1\\b.*\\b%2\\b").arg(sheet.home_score, sheet.visitor_score))))
        << tie->toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Print Your Pool Name")));
    EXPECT_FALSE(text.contains(QStringLiteral("Please enter a score for each team below")));
}

TEST_F(EntryPrintFixture, CopyAfterSubmitAndAfterTheLockedEntrysQuestionShowsTheEntry) {
    PickEntry& e = enter->entry();
    // Left open ("No" to the lock question: the player may come back and change it), then
    // locked; a copy printed each time: the dialog opens, the submit saves and goes on to
    // Player Summaries before Print is clicked.
    QString name;
    PickSheet entered;
    for (const Answer lock : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(lock == Answer::Yes ? "locked" : "left open");
        if (lock == Answer::Yes) f.w->run_screen_in_window(kEnterScreen);
        name = f.s.users[lock == Answer::Yes ? 1 : 2];
        entered = fill_entry(name);
        f.hp.messages.answers = {lock, Answer::OK};
        e.enter_picks(EntryAction::Submit);
        ASSERT_EQ(f.s.cur_screen, kWeekScreen);
        ASSERT_FALSE(e.screen().visible);
        const QString text = print_dialog_copy();
        EXPECT_TRUE(text.contains(QStringLiteral("Pick Sheet for %1 - Week 10").arg(name))) << text.toStdString();
        expect_copy(text, entered);
        EXPECT_EQ(f.s.cur_screen, kWeekScreen) << "the copy printed without the entry screen";
    }

    // The locked entry: its message, then "Print a copy of your picks?" OK, the week question.
    f.w->run_screen_in_window(kEnterScreen);
    f.hp.messages.answers = {Answer::OK, Answer::OK, Answer::Yes};
    e.choose_name(name);
    ASSERT_EQ(f.s.cur_screen, -1);
    const QString text = print_dialog_copy();
    EXPECT_TRUE(text.contains(QStringLiteral("Pick Sheet for %1 - Week 10").arg(name))) << text.toStdString();
    expect_copy(text, entered);
    EXPECT_EQ(f.s.cur_screen, -1);
}

TEST_F(EntryPrintFixture, PlayersPicksFromTheNamePanelIsTheBlankSheetNamingNobody) {
    ASSERT_TRUE(enter->entry().screen().name_panel_visible);
    f.s.cur_player = 0;
    print_all->open();
    const QString text = print_dialog_copy();
    EXPECT_TRUE(text.contains(QStringLiteral("NFL Pick Sheet - Week 10"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Pick Sheet for")));
    EXPECT_TRUE(text.contains(QStringLiteral("Print Your Pool Name")));
    for (int p = 0; p < 3; ++p) EXPECT_FALSE(text.contains(f.s.users[p])) << f.s.users[p].toStdString();
}

}  // namespace
