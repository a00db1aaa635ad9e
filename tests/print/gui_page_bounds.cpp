// Every page the program prints, for pools of 1, 40 and 128 players, laid out on US Letter
// and on A4: every text and every rule lies inside the page and at least a quarter inch
// inside the paper, and nothing but the footer reaches the footer; long lists break before
// it with their rows in order.

#include "common/support.h"

#include "session/session.h"
#include "pool/players.h"
#include "print/page_writer.h"
#include "print/pool_sheets.h"
#include "print/print_run.h"
#include "tools/makepool/pool_gen.h"

#include <gtest/gtest.h>

using namespace o97;

namespace {

struct Paper {
    const char* name;
    QSizeF paper;       // twips
    double margin = 0;  // what the printer cannot reach, on every side
};
// Letter and A4 with no margins (a PDF file), Letter with a printer's quarter-inch margins,
// and A4 with a printer's narrower ones.
const Paper kPapers[] = {{"Letter", {12240, 15840}},
                         {"A4", {11906, 16838}},
                         {"Letter with margins", {12240, 15840}, 360},
                         {"A4 with narrow margins", {11906, 16838}, 200}};

// Every element of a job inside its page and a quarter inch clear of the paper's edge; the
// footer alone below footer_top. Failures name the job, the sheet and the element.
void expect_inside(const RecordedJob& job, const std::string& where) {
    const double w = job.width, h = job.height, footer = h - PageWriter::kFooterHeight;
    // On the paper: the page's corner plus its scale.
    auto on_paper = [&](double x0, double y0, double x1, double y1) {
        const double e = 0.5, lo = 360 - e;
        return job.left + job.scale * x0 >= lo && job.top + job.scale * y0 >= lo &&
               job.left + job.scale * x1 <= job.paper_width - lo && job.top + job.scale * y1 <= job.paper_height - lo;
    };
    const QString footer_text = copyright_line(QStringLiteral("Oddsmith 97"));
    int failures = 0;
    auto fail = [&](const std::string& what) {
        if (++failures <= 5) ADD_FAILURE() << where << " " << job.title.toStdString() << ": " << what;
    };
    std::vector<int> footers(job.pages, 0);
    for (const RecordedText& t : job.texts) {
        const double right = t.x + text_width_twips(t.text, t.font), bottom = t.y + text_height_twips(t.font);
        const bool is_footer = t.text == footer_text;
        if (is_footer && t.page < job.pages) ++footers[t.page];
        if (t.x < 0 || right > w || t.y < 0 || bottom > (is_footer ? h : footer) || !on_paper(t.x, t.y, right, bottom))
            fail(QStringLiteral("sheet %1 \"%2\" at %3,%4 to %5,%6 on %7 x %8")
                     .arg(t.page + 1).arg(t.text).arg(t.x).arg(t.y).arg(right).arg(bottom).arg(w).arg(h).toStdString());
    }
    for (const RecordedLine& l : job.lines)
        if (std::min(l.x1, l.x2) < 0 || std::max(l.x1, l.x2) > w || std::min(l.y1, l.y2) < 0 ||
            std::max(l.y1, l.y2) > footer ||
            !on_paper(std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2), std::max(l.y1, l.y2)))
            fail(QStringLiteral("sheet %1 rule %2,%3 to %4,%5").arg(l.page + 1).arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2).toStdString());
    for (int pg = 0; pg < job.pages; ++pg)
        if (footers[pg] != 1) fail("sheet " + std::to_string(pg + 1) + " has " + std::to_string(footers[pg]) + " footers");
    EXPECT_EQ(failures, 0) << where << " " << job.title.toStdString();
}

TEST(PageBounds, EveryPageOfEveryJobLiesInsideThePaperAndClearOfTheFooter) {
    const std::vector<int> boxes{0, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    for (int players : {1, 40, 128}) {
        Season s = testing_support::season_1997();
        poolgen::Options o;
        o.players = players;
        o.paid_rate = 0.5;
        for (int w = 0; w < 17; ++w) o.weeks.push_back(w);
        QString error;
        ASSERT_TRUE(poolgen::make_pool(s, o, &error)) << error.toStdString();
        HeadlessPlatform hp;
        Platform p = hp.platform();
        for (const Paper& paper : kPapers) {
            RecordingPrinter printer;
            printer.paper = paper.paper;
            printer.margins = QMarginsF(paper.margin, paper.margin, paper.margin, paper.margin);
            for (int k : {0, 9, 16, 17}) {
                select_week(s, k);
                print_pages(s, p, printer, boxes, session_shower(s, p));
                print_unpaid_players(printer, s, p.clock->today());
                print_blank_sheet(printer, s, *p.clock);
                if (k < 17) {
                    // A player's copy with every row ticked, and one with a row left open.
                    s.blank_sheet = false;
                    PickSheet sheet = laid_out_sheet(s, *p.clock);
                    sheet.home_score = QStringLiteral("24");
                    sheet.visitor_score = QStringLiteral("17");
                    for (SheetRow& r : sheet.rows) r.tick = SheetRow::Tick::Visitor;
                    print_pick_sheet(printer, s, sheet);
                    sheet.rows.back().tick = SheetRow::Tick::None;
                    print_pick_sheet(printer, s, sheet);
                }
            }
            ASSERT_GT(printer.jobs.size(), 30u);
            const std::string where = std::to_string(players) + " players on " + paper.name;
            for (const RecordedJob& job : printer.jobs) {
                EXPECT_NEAR(job.width, 12240, 1) << where;  // every paper lays out Letter's width
                EXPECT_GE(job.height, 15840 - 1) << where;
                expect_inside(job, where);
            }
        }
    }
}

// 128 players on the season page of a page shorter than Letter, unscaled: the page
// breaks wherever the next row would reach the footer, beyond the breaks after rows 30, 60
// and 90; the rows keep their order and the sheets are numbered one after another.
TEST(PageBounds, ALongSeasonPageBreaksBeforeTheFooterWithEveryRowInOrder) {
    Season s = testing_support::season_1997();
    poolgen::Options o;
    o.players = 128;
    o.weeks = {0, 1, 2};
    QString error;
    ASSERT_TRUE(poolgen::make_pool(s, o, &error));
    HeadlessPlatform hp;
    Platform p = hp.platform();
    select_week(s, 2);
    const ScreenView v = run_screen(s, p, 9);
    const ViewGrid* g = v.grid(QStringLiteral("season_grid(1)"));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->rows.size(), 129u);
    RecordedJob job;
    RecordingTarget target(job, 11520, 15120);  // Letter inside a printer's margins, unscaled
    PageWriter w(target, 3);
    ASSERT_TRUE(page_for_box(3)(s, p, v, w));
    expect_inside(job, "season page");
    // Rows 91 to 128 do not fit on the fourth sheet.
    EXPECT_EQ(job.pages, 5);
    for (int pg = 2; pg <= job.pages; ++pg)
        EXPECT_NE(job.find(QStringLiteral("Season Standings - Week 3 - page %1").arg(pg)), nullptr) << pg;
    EXPECT_EQ(job.find(QStringLiteral("Season Standings - Week 3 - page 6")), nullptr);
    // Every player once, in the order the table lists them.
    QStringList listed, printed;
    for (size_t r = 1; r < g->rows.size(); ++r) listed << g->rows[r][1];
    const double name_x = job.find(g->rows[1][1])->x;
    for (const RecordedText& t : job.texts)
        if (t.x == name_x && listed.contains(t.text)) printed << t.text;
    EXPECT_EQ(printed, listed);
}

}  // namespace
