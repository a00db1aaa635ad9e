// The four pool pages on the recording target: titles, money lines, the measured letters,
// column starts, header fonts, the rows printed, rules, page breaks and the Monday page's
// "more than " rewrite (printed and left in the screen's grid).

#include "print/page_writer.h"
#include "print/pool_pages.h"
#include "print/print_run.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

using namespace o97;

namespace {

constexpr double kPageWidth = 12240;
const PageFont kBody{};
const PageFont kHeader10{QStringLiteral("Times New Roman"), 10, false, true};
const PageFont kHeader12{QStringLiteral("Times New Roman"), 12, false, true};

double unit(const char* letter, const PageFont& f) { return text_width_twips(QString::fromLatin1(letter), f); }
double edge(double table_width) { return std::nearbyint((kPageWidth - table_width) / 2); }

// A grid of `rows` rows and `cols` columns whose cell (r, c) reads "rRcC" (row 0 "hC").
ViewGrid& add_grid(ScreenView& v, const QString& name, int rows, int cols) {
    ViewGrid& g = v.add_grid(name);
    g.rows.assign(rows, std::vector<QString>(cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) g.rows[r][c] = r == 0 ? QStringLiteral("h%1").arg(c) : QStringLiteral("r%1c%2").arg(r).arg(c);
    return g;
}

const RecordedText& text_of(const RecordedJob& job, const QString& t) {
    const RecordedText* x = job.find(t);
    EXPECT_NE(x, nullptr) << t.toStdString();
    static const RecordedText none;
    return x ? *x : none;
}

// Prints one page of week 5 on a fresh recording; printed: whether the page is expected
// to print and end its job.
RecordedJob record(PageProc page, const ScreenView& v, int paid_count = 0, bool printed = true) {
    Season s;
    s.paid_count = static_cast<std::int16_t>(paid_count);
    HeadlessPlatform hp;
    Platform p = hp.platform();
    RecordedJob job;
    RecordingTarget t(job);
    PageWriter w(t, 5);
    EXPECT_EQ(page(s, p, v, w), printed);
    EXPECT_EQ(job.finished, printed);
    return job;
}

void expect_columns(const RecordedJob& job, int row_prefix, const std::vector<double>& x, const QString& fmt) {
    for (size_t c = 0; c < x.size(); ++c) {
        const QString t = fmt.arg(row_prefix).arg(c);
        EXPECT_DOUBLE_EQ(text_of(job, t).x, x[c]) << t.toStdString();
    }
}

TEST(MondayPage, ThirtyFivePaidEntriesBreakAfterRow30AndShortenTheRanges) {
    ScreenView v;
    v.screen = 8;
    v.add_label(QStringLiteral("Paid_lbl"), QStringLiteral("35 Paid Entries ($175)"));
    ViewGrid& g = add_grid(v, QStringLiteral("monday_grid"), 36, 7);  // the last item: g stays valid
    g.rows[0][0].clear();  // the grid's own header cell is empty
    g.rows[3][4] = QStringLiteral("more than 44 pts");
    g.rows[3][5] = QStringLiteral("45 to 49 pts");
    g.rows[4][5] = QStringLiteral("more than 100 pts");
    ScreenView redrawn;
    int redrawn_screen = -1;
    set_screen_redraw([&](int n, const ScreenView& x) {
        redrawn_screen = n;
        redrawn = x;
    });
    const RecordedJob job = record(print_monday, v);
    set_screen_redraw({});

    EXPECT_EQ(text_of(job, "NFL Monday Matchups - Week 5").page, 0);
    const RecordedText& money = text_of(job, "35 Paid Entries ($175)");
    EXPECT_EQ(money.font, kBody);
    EXPECT_DOUBLE_EQ(money.x, std::floor((kPageWidth - text_width_twips(money.text, kBody)) / 2));

    // "W" measured in the header row's 12-point italic; 46 units and 300 twips wide.
    const double u = unit("W", kHeader12);
    const double left = edge(46 * u + 300);
    std::vector<double> x;
    for (int n : {0, 14, 19, 24, 30, 40, 50}) x.push_back(left + n * u);
    const RecordedText& player = text_of(job, "Player");
    EXPECT_DOUBLE_EQ(player.x, left);
    EXPECT_EQ(player.font, kHeader12);
    for (int c = 1; c < 7; ++c) EXPECT_DOUBLE_EQ(text_of(job, QStringLiteral("h%1").arg(c)).x, x[c]);
    expect_columns(job, 7, x, QStringLiteral("r%1c%2"));
    EXPECT_EQ(text_of(job, "r1c0").font, kBody);

    // The rewrite, printed and handed back to the screen; other ranges stay.
    EXPECT_DOUBLE_EQ(text_of(job, "> 44 pts").x, x[4]);
    EXPECT_EQ(job.find(QStringLiteral("more than 44 pts")), nullptr);
    EXPECT_EQ(redrawn_screen, 8);
    const ViewGrid* shown = redrawn.grid(QStringLiteral("monday_grid"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->rows[3][4], QStringLiteral("> 44 pts"));
    EXPECT_EQ(shown->rows[3][5], QStringLiteral("45 to 49 pts"));
    EXPECT_EQ(shown->rows[4][5], QStringLiteral("> 100 pts"));
    EXPECT_EQ(shown->rows[0][0], QString());  // "Player" is the page's alone
    EXPECT_EQ(redrawn.label(QStringLiteral("Paid_lbl")), v.label(QStringLiteral("Paid_lbl")));
    EXPECT_NE(job.find(QStringLiteral("45 to 49 pts")), nullptr);

    // Rows 0 to 30 on page 1, the running title and rows 31 to 35 on page 2.
    EXPECT_EQ(job.pages, 2);
    EXPECT_EQ(text_of(job, "r30c0").page, 0);
    EXPECT_EQ(text_of(job, "r31c0").page, 1);
    EXPECT_EQ(text_of(job, "r35c6").page, 1);
    const RecordedText& run = text_of(job, "Monday Matchups - Week 5 - page 2");
    EXPECT_EQ(run.page, 1);
    EXPECT_DOUBLE_EQ(run.x, left);
    EXPECT_TRUE(run.font.italic);
    EXPECT_LT(run.y, text_of(job, "r31c0").y);

    // One rule under every row: the header's 3 wide and solid, the others dotted.
    ASSERT_EQ(job.lines.size(), 36u);
    EXPECT_EQ(job.lines[0].width, 3);
    EXPECT_EQ(job.lines[0].style, LineStyle::Solid);
    for (size_t i = 1; i < job.lines.size(); ++i) {
        EXPECT_EQ(job.lines[i].width, 1);
        EXPECT_EQ(job.lines[i].style, LineStyle::Dotted);
    }
    EXPECT_DOUBLE_EQ(job.lines[5].x1, left - 100);
    EXPECT_DOUBLE_EQ(job.lines[5].x2, left + 50 * u + 300);
    // Each row 100 twips below the rule over it.
    EXPECT_DOUBLE_EQ(text_of(job, "r2c0").y, job.lines[1].y1 + 100);
}

TEST(MondayPage, AScreenReplacedByItsMessagePrintsNothing) {
    const ScreenView v = ScreenView::message(QStringLiteral("No players or scores yet!"));
    EXPECT_TRUE(record(print_monday, v, 0, false).texts.empty());
}

TEST(ShortenedRange, OnlyATextBeginningWithMoreThan) {
    const std::pair<const char*, const char*> cases[] = {
        {"more than 44 pts", "> 44 pts"}, {"more than 44.5 pts", "> 44.5 pts"}, {"45 to 49 pts", "45 to 49 pts"},
        {"winner", "winner"},             {"more than", "more than"},          {"", ""}};
    for (auto [in, out] : cases) EXPECT_EQ(shortened_range(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(WeekPage, NinePaidEntriesPrintTenLinesOfTheFifteenRowGrid) {
    ScreenView v;
    v.add_label(QStringLiteral("Label9(0)"), QStringLiteral("9 players / $45 won"));
    add_grid(v, QStringLiteral("season_grid(0)"), 15, 7);
    const RecordedJob job = record(print_week, v, 9);
    EXPECT_NE(job.find(QStringLiteral("Pool Results - Week 5")), nullptr);
    EXPECT_EQ(text_of(job, "9 players / $45 won").font, kBody);
    // "W" in the plain 12 point the money line leaves; 38 units wide, rules to 40 units.
    const double u = unit("W", kBody);
    const double left = edge(38 * u);
    std::vector<double> x;
    for (int n : {0, 3, 17, 22, 27, 32, 36}) x.push_back(left + n * u);
    EXPECT_EQ(text_of(job, "h1").font, kHeader10);
    EXPECT_DOUBLE_EQ(text_of(job, "h0").x, left);
    expect_columns(job, 9, x, QStringLiteral("r%1c%2"));
    EXPECT_EQ(job.find(QStringLiteral("r10c0")), nullptr);
    EXPECT_EQ(job.lines.size(), 10u);
    EXPECT_DOUBLE_EQ(job.lines.back().x2, left + 40 * u);
    EXPECT_EQ(job.pages, 1);
}

TEST(WeekPage, WithoutPaidEntriesTheHeaderAlonePrints) {
    ScreenView v;  // the screen hides the week table
    v.add_label(QStringLiteral("Label9(0)"), QStringLiteral("0 players / $0 won"));
    const RecordedJob job = record(print_week, v, 0);
    EXPECT_NE(job.find(QStringLiteral("Player")), nullptr);
    EXPECT_NE(job.find(QStringLiteral("+/-")), nullptr);
    EXPECT_EQ(job.lines.size(), 1u);
}

TEST(SeasonPage, SixPlayersPrintFifteenLinesWithTheEmptyRows) {
    ScreenView v;
    ViewGrid& g = add_grid(v, QStringLiteral("season_grid(1)"), 15, 5);
    for (int r = 7; r < 15; ++r) g.rows[r].assign(5, QString());
    const RecordedJob job = record(print_season, v);
    EXPECT_NE(job.find(QStringLiteral("Pool Season Standings - Week 5")), nullptr);
    // No money line; "W" measured in the title's 12-point bold italic.
    const double u = unit("W", PageFont{QStringLiteral("Times New Roman"), 12, true, true});
    const double left = edge(30 * u);
    std::vector<double> x;
    for (int n : {0, 3, 17, 22, 27}) x.push_back(left + n * u);
    EXPECT_EQ(text_of(job, "h4").font, kHeader10);
    expect_columns(job, 6, x, QStringLiteral("r%1c%2"));
    EXPECT_EQ(job.find(QStringLiteral("r7c0")), nullptr);
    ASSERT_EQ(job.lines.size(), 15u);
    // The empty rows keep their row step and rule.
    const double step = job.lines[14].y1 - job.lines[13].y1;
    EXPECT_DOUBLE_EQ(step, 100 + text_height_twips(kBody));
    EXPECT_DOUBLE_EQ(job.lines[14].x2, left + 30 * u);
}

TEST(PicksPage, ThirtyOnePlayersPutTheLastOnPageTwo) {
    ScreenView v;
    v.add_label(QStringLiteral("Pooldol_lbl"), QStringLiteral("$155 committed / $100 paid"));
    ViewGrid& g = add_grid(v, QStringLiteral("week_grid"), 17, 32);
    for (int r = 0; r < 17; ++r) g.rows[r][0] = QStringLiteral("game%1").arg(r);
    const RecordedJob job = record(print_picks, v);
    EXPECT_NE(job.find(QStringLiteral("Pool Players' Picks - Week 5")), nullptr);
    EXPECT_NE(job.find(QStringLiteral("$155 committed / $100 paid")), nullptr);
    // Measured in 10-point "A", printed in 12 point; one player a line.
    const double u = unit("A", PageFont{QStringLiteral("Times New Roman"), 10});
    const double left = edge(69 * u + 12);
    const RecordedText& name = text_of(job, "h7");
    EXPECT_DOUBLE_EQ(name.x, left);
    EXPECT_EQ(name.font, kBody);
    for (int k = 1; k <= 16; ++k) {
        const RecordedText& cell = text_of(job, QStringLiteral("r%1c7").arg(k));
        EXPECT_DOUBLE_EQ(cell.x, left + (12 + 4 * (k - 1)) * u) << k;
        EXPECT_DOUBLE_EQ(cell.y, name.y) << k;
    }
    for (int r = 0; r < 17; ++r) EXPECT_EQ(job.find(QStringLiteral("game%1").arg(r)), nullptr);
    EXPECT_EQ(job.pages, 2);
    EXPECT_EQ(text_of(job, "h30").page, 0);
    EXPECT_EQ(text_of(job, "h31").page, 1);
    EXPECT_EQ(text_of(job, "Pool Players' Picks - Week 5 - page 2").page, 1);
    // The rule before the players, then one under each.
    ASSERT_EQ(job.lines.size(), 32u);
    // The table is laid out wider than Letter: its rules end at the page's edge.
    ASSERT_GT(left + 76 * u + 200, 12240);
    EXPECT_DOUBLE_EQ(job.lines[1].x2, 12240);
    EXPECT_EQ(job.lines[1].style, LineStyle::Dotted);
}

}  // namespace
