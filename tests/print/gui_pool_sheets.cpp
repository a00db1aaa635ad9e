// The pool sheets on the recording target: the blank pick sheet of a week with 4 byes, a
// player's full copy, a copy with a row left open switching to the blank form, the unpaid
// list's order, date and page breaks, and the print menu's two jobs.

#include "common/support.h"

#include "data/replay.h"
#include "data/season.h"
#include "handicap/engine.h"
#include "pool/manager.h"
#include "pool/players.h"
#include "print/page_writer.h"
#include "print/pool_sheets.h"
#include "print/printer.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

using namespace o97;

namespace {

// Prints pick sheets and unpaid lists from small seasons into a recording printer, then checks the
// recorded texts, rules and pages against positions worked out here from the same font metrics. A
// test prepares a Season, lays out or builds a PickSheet, prints it and searches the finished job
// by exact text. Weeks are counted from 0 in the season and from 1 on paper. The season's
// blank_sheet flag is shared state: printing can set it, so tests read it again after the job.
constexpr double kPageWidth = 12240;
const PageFont kBody{};

const QString kCircle = QStringLiteral("Please circle or check your picks.");
const QString kScoreNote = QStringLiteral("Please enter a score for each team below (no ties).");
const QString kNameLine = QStringLiteral("Print Your Pool Name");

// Left x of a centred line, rounded down to a whole twip: a text 2001 twips wide gives (12240 -
// 2001) / 2 = 5119.5, so 5119. The font must be the one the text prints in, or the width and the
// expected x are both off.
double centred(const QString& t, const PageFont& f) { return std::floor((kPageWidth - text_width_twips(t, f)) / 2); }

// The sheet's columns: 37 units of "A" and 300 twips wide.
struct Columns {
    // Declared before left because left's initialiser reads it, and members are initialised in
    // declaration order.
    double u = text_width_twips(QStringLiteral("A"), kBody);
    // Not rounded down, unlike centred(). With u at 173 the table is 37 * 173 + 300 = 6701 wide,
    // left is 2769.5 and the home mark stands at 2769.5 + 14 * 173 = 5191.5.
    double left = (kPageWidth - (37 * u + 300)) / 2;
    double home() const { return left; }
    double home_mark() const { return left + 14 * u; }
    double visitor() const { return left + 20 * u; }
    double visitor_mark() const { return left + 34 * u; }
};

// The 1997 season in its first week with 4 byes, and that week's number.
Season week_with_four_byes(int* week) {
    // Tries the weeks in order and stops at the first match, so the returned season is still set
    // to that week and callers need not choose it again.
    Season s = testing_support::season_1997();
    for (int k = 0; k < 17; ++k) {
        testing_support::choose_week(s, k);
        if (s.bye_count == 4) {
            *week = k + 1;
            return s;
        }
    }
    // This failure does not stop the caller: it goes on with its week number untouched and the
    // season left at the last week tried.
    ADD_FAILURE() << "no week with 4 byes";
    return s;
}

// The season is taken by reference and not const because printing may set its blank_sheet flag,
// which the callers check afterwards.
RecordedJob print_sheet(Season& s, const PickSheet& sheet) {
    RecordingPrinter printer;
    EXPECT_TRUE(print_pick_sheet(printer, s, sheet));
    EXPECT_EQ(printer.jobs.size(), 1u);
    // The size check above does not end the function, so an empty job is returned when nothing was
    // recorded instead of indexing an empty list.
    return printer.jobs.empty() ? RecordedJob{} : printer.jobs[0];
}

// Counts whole-text matches. find() yields a single text, which is not enough for the X marks that
// repeat from row to row.
int count_text(const RecordedJob& job, const QString& t) {
    int n = 0;
    for (const auto& x : job.texts) n += x.text == t;
    return n;
}

TEST(PickSheet, BlankSheetOfAWeekWithFourByes) {
    int week = 0;
    Season s = week_with_four_byes(&week);
    s.blank_sheet = true;
    FixedClock clock(QDate(1997, 10, 1));
    const PickSheet sheet = laid_out_sheet(s, clock);
    ASSERT_EQ(sheet.rows.size(), 12u);
    const RecordedJob job = print_sheet(s, sheet);
    EXPECT_TRUE(job.finished);
    EXPECT_EQ(job.pages, 1);
    EXPECT_NE(job.find(QStringLiteral("NFL Pick Sheet - Week %1").arg(week)), nullptr);
    EXPECT_NE(job.find(QStringLiteral("Picks due by:")), nullptr);
    EXPECT_NE(job.find(picks_due_text(s, s.cur_week)), nullptr);

    const Columns col;
    const PageFont header{QStringLiteral("Times New Roman"), 10, false, true};
    for (const QString& t : {kCircle, kScoreNote, QStringLiteral("Monday Night Tiebreaker")}) {
        const RecordedText* x = job.find(t);
        ASSERT_NE(x, nullptr) << t.toStdString();
        EXPECT_EQ(x->font, header);
        EXPECT_DOUBLE_EQ(x->x, centred(t, header));
    }
    EXPECT_DOUBLE_EQ(job.find(QStringLiteral("Home Team"))->x, col.home());
    EXPECT_DOUBLE_EQ(job.find(QStringLiteral("Visiting Team"))->x, col.visitor());
    // Every game with its teams at their columns, and no mark.
    for (const SheetRow& r : sheet.rows) {
        ASSERT_NE(job.find(r.home), nullptr) << r.home.toStdString();
        EXPECT_DOUBLE_EQ(job.find(r.home)->x, col.home());
        EXPECT_DOUBLE_EQ(job.find(r.visitor)->x, col.visitor());
        EXPECT_EQ(job.find(r.visitor)->y, job.find(r.home)->y);
    }
    EXPECT_EQ(count_text(job, QStringLiteral("X")), 0);
    // The Monday-night teams on the tiebreaker line, the score boxes empty.
    const RecordedText* mon = job.find(sheet.monday_home);
    ASSERT_NE(mon, nullptr);
    EXPECT_GT(mon->y, job.find(QStringLiteral("Monday Night Tiebreaker"))->y);
    EXPECT_EQ(job.find(sheet.monday_visitor)->y, mon->y);
    EXPECT_DOUBLE_EQ(job.find(sheet.monday_visitor)->x, col.visitor());
    // The name line: a solid rule, then the caption at the left edge.
    const RecordedText* name = job.find(kNameLine);
    ASSERT_NE(name, nullptr);
    EXPECT_DOUBLE_EQ(name->x, col.left);
    const RecordedLine& line = job.lines.back();
    EXPECT_EQ(line.style, LineStyle::Solid);
    EXPECT_EQ(line.width, 3);
    EXPECT_DOUBLE_EQ(line.y1 + 100, name->y);
    EXPECT_DOUBLE_EQ(line.x1, col.left - 100);
    EXPECT_DOUBLE_EQ(line.x2, col.left + 37 * col.u);
    // Rules: the instruction's, the heading's, one per row, two around the tiebreaker, the name's.
    EXPECT_EQ(job.lines.size(), 2u + 12u + 2u + 1u);
    EXPECT_TRUE(s.blank_sheet);
}

// A player's copy of a small sheet, Bob's, with the given ticks.
PickSheet bobs_sheet(const std::vector<SheetRow::Tick>& ticks) {
    // Built by hand, so the season needs only its week. The numbered team names and the two
    // different scores let find() identify each text by itself.
    PickSheet sheet;
    for (size_t i = 0; i < ticks.size(); ++i)
        sheet.rows.push_back({QStringLiteral("Home%1").arg(i), QStringLiteral("Away%1").arg(i), ticks[i]});
    sheet.monday_home = QStringLiteral("Dallas");
    sheet.monday_visitor = QStringLiteral("Washington");
    sheet.home_score = QStringLiteral("24");
    sheet.visitor_score = QStringLiteral("17");
    sheet.picks_due = QStringLiteral("Friday/$5");
    sheet.name = QStringLiteral("Bob");
    return sheet;
}

TEST(PickSheet, FullPlayersCopyHasOneXARowAndNoInstructions) {
    Season s;
    s.cur_week = 4;
    using T = SheetRow::Tick;
    const PickSheet sheet = bobs_sheet({T::Home, T::Visitor, T::Visitor, T::Home});
    const RecordedJob job = print_sheet(s, sheet);
    EXPECT_NE(job.find(QStringLiteral("Pick Sheet for Bob - Week 5")), nullptr);
    const Columns col;
    std::vector<const RecordedText*> marks;
    // Marks are gathered in the order they were recorded and compared with row r below, so this
    // also requires the rows to print from top to bottom. The pointers stay valid because the job
    // is not changed.
    for (const auto& t : job.texts)
        if (t.text == QStringLiteral("X")) marks.push_back(&t);
    ASSERT_EQ(marks.size(), 4u);
    for (int r = 0; r < 4; ++r) {
        EXPECT_DOUBLE_EQ(marks[r]->y, job.find(QStringLiteral("Home%1").arg(r))->y) << r;
        EXPECT_DOUBLE_EQ(marks[r]->x, sheet.rows[r].tick == T::Home ? col.home_mark() : col.visitor_mark()) << r;
    }
    for (const QString& t : {kCircle, kScoreNote, kNameLine}) EXPECT_EQ(job.find(t), nullptr) << t.toStdString();
    // The tiebreaker line: teams and the score boxes' texts at the four columns.
    const std::pair<QString, double> tie[] = {{"Dallas", col.home()}, {"24", col.home_mark()},
                                              {"Washington", col.visitor()}, {"17", col.visitor_mark()}};
    for (const auto& [t, x] : tie) EXPECT_DOUBLE_EQ(job.find(t)->x, x) << t.toStdString();
    EXPECT_FALSE(s.blank_sheet);
}

TEST(PickSheet, RowLeftOpenSwitchesToTheBlankFormFromTheTiebreakerOn) {
    Season s;
    s.cur_week = 4;
    using T = SheetRow::Tick;
    // The open row sits between two ticked ones, which shows that the row after it still gets its
    // X: two marks from three rows.
    const PickSheet sheet = bobs_sheet({T::Home, T::None, T::Visitor});
    const RecordedJob job = print_sheet(s, sheet);
    EXPECT_NE(job.find(QStringLiteral("Pick Sheet for Bob - Week 5")), nullptr);
    EXPECT_EQ(count_text(job, QStringLiteral("X")), 2);
    // A blank at the visitor's mark on the open row.
    const RecordedText* blank = job.find(QStringLiteral(" "));
    ASSERT_NE(blank, nullptr);
    EXPECT_DOUBLE_EQ(blank->x, Columns().visitor_mark());
    EXPECT_DOUBLE_EQ(blank->y, job.find(QStringLiteral("Home1"))->y);
    EXPECT_EQ(job.find(kCircle), nullptr);  // the rows were already printed
    EXPECT_NE(job.find(kScoreNote), nullptr);
    EXPECT_NE(job.find(kNameLine), nullptr);
    // The flag was false before the job, so printing itself set it, and it stays set in the season
    // afterwards.
    EXPECT_TRUE(s.blank_sheet);
}

// A season of `unpaid` players with unpaid entries in week 5, plus a paid entry and a
// player without an entry, none of whom is listed.
Season pool_with_unpaid(int unpaid) {
    Season s;
    s.cur_week = 4;
    auto add = [&](const QString& name, const char* total, const char* paid) {
        // The next free slot, read before the name is stored because the new name makes the list
        // longer.
        const int p = player_count(s);
        s.users[p] = name;
        // Clears the player's picks first; done after the two texts below, it would wipe them.
        zero_player_block(s, p);
        set_pick_text(s, p, field::tiebreak_total, 4, QString::fromLatin1(total));
        set_pick_text(s, p, field::entry_paid, 4, QString::fromLatin1(paid));
    };
    add(QStringLiteral("Paid"), "40", "1");
    // A total of 0 means no entry for the week, so this player owes nothing although the paid
    // field is 0 too.
    add(QStringLiteral("Absent"), "0", "0");
    // Padded to two digits, 7 becoming "P07", so every generated name has three characters; the
    // page count test picks them out by that length.
    for (int i = 0; i < unpaid; ++i) add(QStringLiteral("P%1").arg(i, 2, 10, QChar('0')), "37", "0");
    return s;
}

TEST(UnpaidList, NamesOfUnpaidEntriesInTheListsOrder) {
    Season s = pool_with_unpaid(0);
    for (const char* n : {"Carl", "amy", "Bob"}) {
        const int p = player_count(s);
        s.users[p] = QString::fromLatin1(n);
        zero_player_block(s, p);
        // The paid field is left as zero_player_block set it, which counts as unpaid.
        set_pick_text(s, p, field::tiebreak_total, 4, QStringLiteral("41"));
    }
    // The order ignores case; comparing character codes would put "amy" last.
    EXPECT_EQ(unpaid_names(s), QStringList({"amy", "Bob", "Carl"}));
}

TEST(UnpaidList, ThirtyOneAndThirtyTwoNames) {
    const struct {
        int names;
        int on_page_two;  // names on the second sheet
    } cases[] = {{31, 0}, {32, 1}};
    for (const auto& c : cases) {
        Season s = pool_with_unpaid(c.names);
        RecordingPrinter printer;
        // A fixed day passed in keeps the result independent of when the test runs.
        const QDate today(1997, 9, 30);
        ASSERT_TRUE(print_unpaid_players(printer, s, today));
        ASSERT_EQ(printer.jobs.size(), 1u);
        const RecordedJob& job = printer.jobs[0];
        EXPECT_NE(job.find(QStringLiteral("Unpaid Players - Week 5")), nullptr);
        // Formatted with the machine's own locale, as the list does, so the check holds under any
        // regional setting.
        const QString date = QLocale::system().toString(today, QLocale::ShortFormat);
        ASSERT_NE(job.find(date), nullptr);
        EXPECT_DOUBLE_EQ(job.find(date)->x, centred(date, kBody));
        EXPECT_EQ(job.find(QStringLiteral("Paid")), nullptr);
        EXPECT_EQ(job.find(QStringLiteral("Absent")), nullptr);
        // Two pages even for 31 names: the break follows the 31st name whether or not another
        // comes, leaving the second page with just its continuation line.
        EXPECT_EQ(job.pages, 2) << c.names;
        int first = 0, second = 0;
        for (const auto& t : job.texts)
            if (t.text.startsWith('P') && t.text.size() == 3) {
                (t.page == 0 ? first : second)++;
                EXPECT_DOUBLE_EQ(t.x, centred(t.text, kBody));
            }
        EXPECT_EQ(first, 31) << c.names;
        EXPECT_EQ(second, c.on_page_two) << c.names;
        // The continuation line, centred in the italic it prints in.
        const QString run = QStringLiteral("Unpaid Players 5 - page 2");
        const RecordedText* r = job.find(run);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->page, 1);
        EXPECT_TRUE(r->font.italic);
        EXPECT_DOUBLE_EQ(r->x, centred(run, r->font));
    }
}

// In a replayed season the blank sheet's deadline is the one the entry screen shows: the
// deadline's day and its real date.
TEST(PoolMasterPrintMenu, BlankSheetOfAReplayedWeekGivesTheDeadlinesRealDate) {
    Season s = testing_support::season_1997();
    testing_support::choose_week(s, 4);
    s.replayed = true;
    FixedClock real(QDate(2026, 12, 15));  // a Tuesday: 22 Jul 1997 in the replay
    ReplayClock clock(real, start_replay(5, real.date));
    HeadlessPlatform hp;
    Platform p = hp.platform();
    p.clock = &clock;
    PickEntry entry(s, p);
    entry.show_enter();
    const QString due = entry.screen().picks_due;
    EXPECT_EQ(due, "Friday 25 Dec 2026/$5");  // Friday 1 Aug 1997, ten days on
    RecordingPrinter printer;
    ASSERT_TRUE(print_blank_sheet(printer, s, clock));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_NE(printer.jobs[0].find(due), nullptr);
}

TEST(PoolMasterPrintMenu, UnpaidListThenBlankSheetAsTwoJobs) {
    int week = 0;
    Season s = week_with_four_byes(&week);
    s.users[0] = QStringLiteral("Ann");
    zero_player_block(s, 0);
    set_pick_text(s, 0, field::tiebreak_total, s.cur_week, QStringLiteral("30"));
    s.users[1] = kEof;
    RecordingPrinter printer;
    FixedClock clock(QDate(1997, 10, 1));
    EXPECT_TRUE(print_unpaid_players(printer, s, QDate(1997, 10, 1)));
    EXPECT_TRUE(print_blank_sheet(printer, s, clock));
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_NE(printer.jobs[0].find(QStringLiteral("Ann")), nullptr);
    EXPECT_NE(printer.jobs[1].find(QStringLiteral("NFL Pick Sheet - Week %1").arg(week)), nullptr);
    EXPECT_NE(printer.jobs[1].find(kNameLine), nullptr);
    EXPECT_TRUE(s.blank_sheet);
    // A job that cannot start prints nothing and says so.
    printer.fail_job = 2;
    EXPECT_FALSE(print_blank_sheet(printer, s, clock));
    EXPECT_EQ(printer.jobs.size(), 2u);
    // "Week 18" has no games to pick.
    testing_support::choose_week(s, 17);
    EXPECT_FALSE(print_blank_sheet(printer, s, clock));
    EXPECT_EQ(printer.jobs.size(), 2u);
}

}  // namespace

namespace {

TEST(PoolMasterPrintMenu, PrintChoosesThePrinterOnceForBothJobs) {
    int week = 0;
    Season s = week_with_four_byes(&week);
    for (const char* n : {"Carl", "amy"}) {
        const int p = player_count(s);
        s.users[p] = QString::fromLatin1(n);
        zero_player_block(s, p);
        set_pick_text(s, p, field::tiebreak_total, s.cur_week, QStringLiteral("41"));
    }
    HeadlessPlatform hp;
    Platform p = hp.platform();
    PoolManager m(s, p);
    RecordingPrinter printer;
    // Joins the manager's print menu to this printer and must come before the menu's Print is
    // used.
    connect_print_menu(m, s, p, printer);
    m.show_man();
    m.print_menu_open();
    m.print_box_clicked(0, true);
    // Box 0 is the unpaid list and box 2 the blank sheet, as the two jobs below show.
    m.print_box_clicked(2, true);
    m.print_menu_print();
    // One dialog for two jobs: the choice of printer covers the whole menu run.
    EXPECT_EQ(printer.dialogs, 1);
    ASSERT_EQ(printer.jobs.size(), 2u);
    const RecordedText* amy = printer.jobs[0].find(QStringLiteral("amy"));
    const RecordedText* carl = printer.jobs[0].find(QStringLiteral("Carl"));
    ASSERT_TRUE(amy && carl);
    EXPECT_LT(amy->y, carl->y);  // the manager's list order
    EXPECT_NE(printer.jobs[1].find(QStringLiteral("NFL Pick Sheet - Week %1").arg(week)), nullptr);
    // The system dialog cancelled: nothing prints.
    m.print_menu_open();
    m.print_box_clicked(0, true);
    // Queued for the next dialog. The first run had no queued answer and printed, so the recorder
    // accepts by default.
    printer.answers.push_back(false);
    m.print_menu_print();
    EXPECT_EQ(printer.jobs.size(), 2u);
}

}  // namespace
