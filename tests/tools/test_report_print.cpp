// The report tool's print step: one PDF per page, each readable by pdftotext with its
// title and every cell the page prints, in Liberation fonts, a quarter inch clear of the
// paper's edge; and its errors.

#include "report_fixture.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using namespace o97::reportfix;

class ReportPrint : public BundledCopy {};

QString run_text(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Whether line holds the texts in this order.
bool in_order(const QString& line, const QStringList& texts) {
    qsizetype at = 0;
    for (const QString& t : texts) {
        at = line.indexOf(t, at);
        if (at < 0) return false;
        at += t.size();
    }
    return true;
}

// Every row of every grid of a screen's block is on one line of the page, the rows in order.
void expect_rows_printed(const QStringList& screen_block, const QStringList& page_lines, const std::vector<int>& cols) {
    int from = 0;
    int rows = 0;
    for (const QString& l : screen_block) {
        if (l.startsWith('#')) {
            from = 0;  // a new grid (the standings set two grids side by side)
            continue;
        }
        if (l.startsWith('=') || l.startsWith('@')) continue;
        const QStringList cells = l.split('\t');
        QStringList want;
        for (int c : cols.empty() ? std::vector<int>() : cols)
            if (c < cells.size() && !cells[c].isEmpty()) want << cells[c];
        if (cols.empty())
            for (const QString& c : cells)
                if (!c.isEmpty()) want << c;
        int found = -1;
        for (int i = from; i < page_lines.size() && found < 0; ++i)
            if (in_order(page_lines[i], want)) found = i;
        EXPECT_GE(found, 0) << "row not printed: " << l.toStdString();
        if (found >= 0) from = found + 1;
        ++rows;
    }
    EXPECT_GT(rows, 0);
}

TEST_F(ReportPrint, EveryPageIsAPdfWithItsTitleAndCells) {
    const QString prefix = dir_.filePath(QStringLiteral("page"));
    const ToolRun r = report({"--pdf", prefix, dir_.path(), "10:picks", "10:spread", "10:standings", "10:scores",
                              "10:rankings", "10:matchups", "10:print:9,8,7,6,5,0"});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    const QStringList jobs = block(r.out, "## Week 10 print:9,8,7,6,5,0", true);
    QStringList want_jobs;
    for (int i = 1; i <= 6; ++i) want_jobs << QStringLiteral("= job\t%1-%2.pdf").arg(prefix).arg(i, 2, 10, QChar('0'));
    ASSERT_EQ(jobs, want_jobs);

    const struct {
        const char* screen;
        const char* title;
        std::vector<int> cols;  // empty: every cell
    } pages[] = {
        {"picks", "NFL Office Pool Picks - Week 10", {1, 2, 4}},
        {"spread", "Teams vs. Spread - Week 10", {}},
        {"standings", "NFL Standings - Week 10", {}},
        {"scores", "NFL Scores - Week 10", {0, 1, 2}},
        {"rankings", "NFL 97 Power Rankings - Week 10", {}},
        {"matchups", "NFL Matchups - Week 10", {}},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(pages[i].screen);
        const QString file = jobs[i].section('\t', 1);
        const QString text = run_text("pdftotext", {"-layout", file, "-"});
        const QStringList lines = text.split('\n');
        EXPECT_TRUE(text.contains(QString::fromLatin1(pages[i].title)));
        EXPECT_TRUE(text.contains(QStringLiteral("Oddsmith 97")));
        EXPECT_EQ(text.count('\f'), 1);  // one sheet
        expect_rows_printed(block(r.out, QStringLiteral("## Week 10 ") + pages[i].screen, true), lines, pages[i].cols);
        const QString info = run_text("pdfinfo", {file});
        EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts (letter)"))) << info.toStdString();
        EXPECT_EQ(ink_near_edge(file), 0);  // every mark a quarter inch inside the paper
        const QStringList fonts = run_text("pdffonts", {file}).split('\n').mid(2);
        int named = 0;
        for (const QString& f : fonts)
            if (!f.trimmed().isEmpty()) {
                EXPECT_TRUE(f.startsWith(QStringLiteral("LiberationSerif"))) << f.toStdString();
                ++named;
            }
        EXPECT_GT(named, 0);
    }
}

TEST_F(ReportPrint, JobsAreNumberedOverTheRunAndCsvListsThem) {
    const QString prefix = dir_.filePath(QStringLiteral("run"));
    const ToolRun r = report({"--csv", "--pdf", prefix, dir_.path(), "3:print:8", "5:print:5,6"});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), QStringLiteral("##,Week 03 print:8\r\n=,job,%1-01.pdf\r\n"
                                                  "##,\"Week 05 print:5,6\"\r\n=,job,%1-02.pdf\r\n=,job,%1-03.pdf\r\n")
                                       .arg(prefix)
                                       .toStdString());
    EXPECT_TRUE(run_text("pdftotext", {prefix + "-01.pdf", "-"}).contains("NFL 97 Power Rankings - Week 3"));
}

TEST_F(ReportPrint, BoxesTheDialogWouldNotOfferAndMissingPdfAreErrors) {
    const QString prefix = dir_.filePath(QStringLiteral("x"));
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"--pdf", prefix, dir_.path(), "2:print:8"}, "box 8 (Rankings) cannot be ticked in week 2"},
        {{"--pdf", prefix, dir_.path(), "2:print:0"}, "box 0 (Power Picks) cannot be ticked in week 2"},
        {{"--pdf", prefix, dir_.path(), "18:print:9"}, "box 9 (Matchups) cannot be ticked in week 18"},
        {{"--pdf", prefix, dir_.path(), "10:print:1"}, "box 1 (Player's Picks) cannot be ticked"},
        {{"--pdf", prefix, dir_.path(), "10:print:10"}, "box '10' in step '10:print:10' is not one of"},
        {{"--pdf", prefix, dir_.path(), "10:print:"}, "box '' in step"},
        {{"--pdf", prefix, dir_.path(), "10:print:5,5"}, "each once"},
        {{dir_.path(), "10:print:5"}, "step '10:print:5' prints: give --pdf PREFIX"},
        {{dir_.path(), "--pdf"}, "Missing value after '--pdf'"},
    };
    for (const auto& c : cases) {
        const ToolRun r = report(c.args);
        EXPECT_EQ(r.exit_code, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.error))) << r.err.toStdString();
        // One line of the tool's own (the platform may add its notices).
        EXPECT_EQ(r.err.count(QStringLiteral("oddsmith97-report:")), 1) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_TRUE(QDir(dir_.path()).entryList({"x-*.pdf"}).isEmpty());
}

}  // namespace
