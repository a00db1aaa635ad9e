// The page elements on the recording target, and the same page through a PDF file.

#include "print/page_writer.h"
#include "print/printer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace o97;

namespace {

const PageFont kTimes12{};
const PageFont kHeader{QStringLiteral("Times New Roman"), 10, false, true};

double centred_x(const QString& t, const PageFont& f, double page_width = 12240) {
    return std::floor((page_width - text_width_twips(t, f)) / 2);
}

// A page of n body rows, as the pool pages print long lists.
RecordedJob long_page(int n) {
    RecordedJob job;
    RecordingTarget t(job);
    PageWriter w(t, 5);
    w.print_program_name(QStringLiteral("Monday Matchups"));
    w.set_font_size(12);
    w.set_table_width(40 * w.char_unit(QStringLiteral("A")));
    w.set_rule_end(w.left_edge() + 40 * w.char_unit(QStringLiteral("A")));
    w.set_header_style();
    w.print_at(w.left_edge(), QStringLiteral("Player"));
    w.end_line();
    w.rule();
    w.set_body_style();
    for (int r = 0; r < n; ++r) {
        w.row_step();
        w.print_at(w.left_edge(), QStringLiteral("row %1").arg(r));
        w.end_line();
        w.rule();
        w.page_break(r, QStringLiteral("Monday Matchups - Week "));
    }
    EXPECT_TRUE(w.end_page());
    return job;
}

}  // namespace

TEST(PageWriter, TitleBlockCentresNameAndTitleUnderThreeEmptyLines) {
    RecordedJob job;
    RecordingTarget t(job);
    PageWriter w(t, 5);
    w.print_program_name(QStringLiteral("NFL Pick Sheet"));
    ASSERT_EQ(job.texts.size(), 2u);
    const PageFont name{QStringLiteral("Times New Roman"), 16, true, true};
    const PageFont title{QStringLiteral("Times New Roman"), 24, true, true};
    const double h12 = text_height_twips(kTimes12);
    EXPECT_EQ(job.texts[0].text, QStringLiteral("Oddsmith 97"));
    EXPECT_EQ(job.texts[0].font, name);
    EXPECT_DOUBLE_EQ(job.texts[0].y, 3 * h12);
    EXPECT_DOUBLE_EQ(job.texts[0].x, centred_x(QStringLiteral("Oddsmith 97"), name));
    EXPECT_EQ(job.texts[1].text, QStringLiteral("NFL Pick Sheet - Week 5"));
    EXPECT_EQ(job.texts[1].font, title);
    EXPECT_DOUBLE_EQ(job.texts[1].y, 3 * h12 + text_height_twips(name));
    EXPECT_DOUBLE_EQ(job.texts[1].x, centred_x(QStringLiteral("NFL Pick Sheet - Week 5"), title));
    EXPECT_EQ(w.font(), title);  // left for the page to change
    // Times New Roman is drawn with its metric twin.
    EXPECT_EQ(qt_font(kTimes12).family(), QStringLiteral("Liberation Serif"));
    EXPECT_GT(text_width_twips(QStringLiteral("W"), kTimes12), text_width_twips(QStringLiteral("A"), kTimes12));
}

TEST(PageWriter, LinesMoveDownByTheirFontAndCellsShareOneLine) {
    RecordedJob job;
    RecordingTarget t(job);
    PageWriter w(t, 1);
    w.set_body_style();
    w.set_y(1000);
    w.print_cells({500, 2000, 3000}, {QStringLiteral("Dallas"), QString(), QStringLiteral("3")});
    EXPECT_DOUBLE_EQ(w.x(), 0);
    EXPECT_DOUBLE_EQ(w.y(), 1000 + text_height_twips(kTimes12));
    ASSERT_EQ(job.texts.size(), 2u);  // an empty cell draws nothing
    EXPECT_DOUBLE_EQ(job.texts[1].x, 3000);
    EXPECT_DOUBLE_EQ(job.texts[1].y, 1000);
    w.print(QStringLiteral("ab"));
    EXPECT_DOUBLE_EQ(w.x(), text_width_twips(QStringLiteral("ab"), kTimes12));
}

TEST(PageWriter, HeaderRulesAreSolidAndThickBodyRulesDotted) {
    RecordedJob job;
    RecordingTarget t(job);
    PageWriter w(t, 3);
    w.set_table_width(6000);
    w.set_rule_end(w.left_edge() + 6000);
    w.set_header_style();
    EXPECT_EQ(w.font(), kHeader);
    EXPECT_DOUBLE_EQ(w.y(), text_height_twips(kHeader));  // its empty line
    // The empty line only moves y: a heading printed next starts at the table's left edge.
    EXPECT_DOUBLE_EQ(w.x(), (12240 - 6000) / 2.0);
    w.print(QStringLiteral("Player"));
    ASSERT_EQ(job.texts.size(), 1u);
    EXPECT_DOUBLE_EQ(job.texts[0].x, (12240 - 6000) / 2.0);
    w.end_line();
    w.rule();
    w.set_body_style();
    w.row_step();
    w.rule();
    ASSERT_EQ(job.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(job.lines[0].x1, (12240 - 6000) / 2.0 - 100);
    EXPECT_DOUBLE_EQ(job.lines[0].x2, (12240 - 6000) / 2.0 + 6000);
    EXPECT_EQ(job.lines[0].width, 3);
    EXPECT_EQ(job.lines[0].style, LineStyle::Solid);
    EXPECT_EQ(job.lines[1].width, 1);
    EXPECT_EQ(job.lines[1].style, LineStyle::Dotted);
    EXPECT_DOUBLE_EQ(job.lines[1].y1 - job.lines[0].y1, 100);
}

TEST(PageWriter, DollarsLineHasAnEmptyLineEachSide) {
    RecordedJob job;
    RecordingTarget t(job);
    PageWriter w(t, 9);
    w.set_font({QStringLiteral("Times New Roman"), 24, true, true});
    w.set_y(2000);
    const QString money = QStringLiteral("Total Pot: $120.00");
    w.print_dollars(money);
    ASSERT_EQ(job.texts.size(), 1u);
    const double h = text_height_twips(kTimes12);
    EXPECT_EQ(job.texts[0].font, kTimes12);
    EXPECT_DOUBLE_EQ(job.texts[0].y, 2000 + h);
    EXPECT_DOUBLE_EQ(job.texts[0].x, centred_x(money, kTimes12));
    EXPECT_DOUBLE_EQ(w.y(), 2000 + 3 * h);
}

TEST(PageWriter, EndOfPageIsFooterThenOneJobWithoutBlankSheet) {
    RecordingPrinter printer;
    auto target = printer.start_job(QStringLiteral("NFL Scores"));
    PageWriter w(*target, 7);
    w.print_program_name(QStringLiteral("NFL Scores"));
    EXPECT_TRUE(w.end_page());
    ASSERT_EQ(printer.jobs.size(), 1u);
    const RecordedJob& job = printer.jobs[0];
    EXPECT_TRUE(job.finished);
    EXPECT_EQ(job.pages, 1);
    const RecordedText& foot = job.texts.back();
    EXPECT_EQ(foot.text, copyright_line(QStringLiteral("Oddsmith 97")));
    EXPECT_DOUBLE_EQ(foot.y, job.height - 800);
    EXPECT_EQ(foot.font.size, 8);
    EXPECT_TRUE(foot.font.italic);
    EXPECT_DOUBLE_EQ(foot.x, centred_x(foot.text, foot.font));
    EXPECT_EQ(w.font(), kTimes12);  // the footer ends in the body style
}

TEST(PageWriter, NinetyFiveRowsBreakAfterRows30_60_90IntoFourPages) {
    const RecordedJob job = long_page(95);
    EXPECT_EQ(job.pages, 4);
    auto page_of = [&](int row) {
        const RecordedText* t = job.find(QStringLiteral("row %1").arg(row));
        return t ? t->page : -1;
    };
    const std::pair<int, int> cases[] = {{0, 0},  {30, 0}, {31, 1}, {60, 1}, {61, 2},
                                         {90, 2}, {91, 3}, {94, 3}};
    for (auto [row, page] : cases) EXPECT_EQ(page_of(row), page) << "row " << row;
    for (int p = 1; p <= 3; ++p) {
        const RecordedText* head = job.find(QStringLiteral("Monday Matchups - Week 5 - page %1").arg(p + 1));
        ASSERT_NE(head, nullptr) << p;
        EXPECT_EQ(head->page, p);
        EXPECT_TRUE(head->font.italic);
        EXPECT_DOUBLE_EQ(head->y, 2 * text_height_twips(kTimes12));
        // The first row of the new page follows the running title and an empty line.
        const auto texts = job.page_texts(p);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, head->text);
        EXPECT_FALSE(texts[1].font.italic);
        EXPECT_DOUBLE_EQ(texts[1].y, 4 * text_height_twips(kTimes12) + 100);
    }
    int footers = 0;
    for (const auto& t : job.texts)
        if (t.text.startsWith(QStringLiteral("Copyright"))) ++footers;
    EXPECT_EQ(footers, 4);
    // A page of exactly 31 rows breaks after its last row: the sheet that follows holds
    // only the running title, and nothing blank follows it.
    EXPECT_EQ(long_page(31).pages, 2);
    EXPECT_EQ(long_page(30).pages, 1);
}

TEST(PageWriter, PdfJobPutsTextAtItsTwipsAndEmbedsLiberationFonts) {
    constexpr double kScale = 11520.0 / 12240.0;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PdfFilesPrinter pdf(dir.filePath(QStringLiteral("out")));
    {
        auto target = pdf.start_job(QStringLiteral("test"));
        ASSERT_TRUE(target);
        // Letter less a quarter inch on every side, Letter's width scaled into it.
        EXPECT_DOUBLE_EQ(target->page_width(), 12240);
        EXPECT_NEAR(target->page_height(), 15120 / kScale, 1e-6);
        PageWriter w(*target, 2);
        w.set_body_style();
        w.set_y(1440);
        w.print_at(2880, QStringLiteral("Marker"));
        w.end_line();
        EXPECT_TRUE(w.end_page());
    }
    ASSERT_EQ(pdf.files.size(), 1u);
    EXPECT_TRUE(pdf.files[0].endsWith(QStringLiteral("out-01.pdf")));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf.files[0], QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression word(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Marker<"));
    const auto m = word.match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    // 2880 twips = 2 inches = 144 pt, scaled, from the quarter inch (18 pt) clear of the edge.
    EXPECT_NEAR(m.captured(1).toDouble(), 18 + 144.0 * kScale, 0.5);
    EXPECT_NEAR(m.captured(2).toDouble(), 18 + 72.0 * kScale, 1.5);  // the top of the line box
    EXPECT_EQ(html.count(QStringLiteral("<page ")), 1);
    QProcess f;
    f.start(QStringLiteral("pdffonts"), {pdf.files[0]});
    ASSERT_TRUE(f.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(f.readAllStandardOutput()).contains(QStringLiteral("LiberationSerif")));
}

TEST(PageWriter, LaterJobsOfAPrintingToFileTakeNumberedNames) {
    EXPECT_EQ(job_file_name(QStringLiteral("/tmp/w/print.pdf"), 1), QStringLiteral("/tmp/w/print.pdf"));
    EXPECT_EQ(job_file_name(QStringLiteral("/tmp/w/print.pdf"), 2), QStringLiteral("/tmp/w/print-2.pdf"));
    EXPECT_EQ(job_file_name(QStringLiteral("/tmp/w/week.10.pdf"), 3), QStringLiteral("/tmp/w/week.10-3.pdf"));
    EXPECT_EQ(job_file_name(QStringLiteral("/tmp/w/print"), 2), QStringLiteral("/tmp/w/print-2"));
    EXPECT_EQ(job_file_name(QStringLiteral("print.pdf"), 2), QStringLiteral("print-2.pdf"));
}
