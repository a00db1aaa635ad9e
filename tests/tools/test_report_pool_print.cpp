// The report tool's print step on a made-up pool of 128 players: the four pool pages of the
// print dialog, the print menu's unpaid list and blank pick sheet, and their errors.

#include "report_fixture.h"

#include "session/session.h"
#include "print/pool_sheets.h"

#include <QLocale>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace o97;
using namespace o97::reportfix;

class ReportPoolPrint : public PoolDir {
protected:
    void SetUp() override {
        PoolDir::SetUp();
        // Entries in weeks 1 to 16 only: week 17 has nobody to list as unpaid.
        const ToolRun made = makepool({"--seed", "13", "--players", "128", "--weeks", "1-16", "--paid-rate", "0.6",
                                       bundled_files_dir(), pool_});
        ASSERT_EQ(made.exit_code, 0) << made.err.toStdString();
    }
    static poolgen::Options options() {
        poolgen::Options o = all_weeks(13, 128, 0.6);
        o.weeks.pop_back();
        return o;
    }
};

QString pdf_text(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(ReportPoolPrint, PoolPagesThenUnpaidListAndBlankSheet) {
    const QString prefix = dir_.filePath(QStringLiteral("pool"));
    const ToolRun r = report({"--pdf", prefix, pool_, "5:season", "5:print:2,3,4,11", "5:print:blank,unpaid"});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    const QStringList dialog = block(r.out, "## Week 05 print:2,3,4,11", true);
    const QStringList menu = block(r.out, "## Week 05 print:blank,unpaid", true);
    ASSERT_EQ(dialog.size(), 4);
    ASSERT_EQ(menu.size(), 2);
    const struct {
        QString line;
        const char* title;
    } jobs[] = {{dialog[0], "NFL Monday Matchups - Week 5"}, {dialog[1], "Pool Season Standings - Week 5"},
                {dialog[2], "Pool Players' Picks - Week 5"}, {dialog[3], "Pool Results - Week 5"},
                {menu[0], "Unpaid Players - Week 5"},       {menu[1], "NFL Pick Sheet - Week 5"}};
    QStringList texts;
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(jobs[i].line, QStringLiteral("= job\t%1-%2.pdf").arg(prefix).arg(i + 1, 2, 10, QChar('0')));
        texts << pdf_text(jobs[i].line.section('\t', 1));
        EXPECT_TRUE(texts[i].contains(QString::fromLatin1(jobs[i].title))) << jobs[i].title;
        // Every sheet a quarter inch clear of the paper's edge, the 128 columns of All Picks too.
        EXPECT_EQ(ink_near_edge(jobs[i].line.section('\t', 1)), 0) << jobs[i].title;
    }
    Season s = pool_in_memory(options());
    s.today = QDate(1998, 1, 15);
    select_week(s, 4);
    // The season page lists every player, the unpaid list the unpaid entries.
    for (int p = 0; p < 128; ++p) EXPECT_TRUE(texts[1].contains(s.users[p])) << s.users[p].toStdString();
    const QStringList unpaid = unpaid_names(s);
    ASSERT_GT(unpaid.size(), 31);  // runs onto a second sheet
    for (const QString& n : unpaid) EXPECT_TRUE(texts[4].contains(n)) << n.toStdString();
    EXPECT_TRUE(texts[4].contains(QStringLiteral("Unpaid Players 5 - page 2")));
    EXPECT_TRUE(texts[4].contains(QLocale::system().toString(QDate(1998, 1, 15), QLocale::ShortFormat)));
    EXPECT_EQ(texts[4].count('\f'), 2);
    // The blank sheet: the instructions, the name line, no mark.
    for (const char* t : {"Please circle or check your picks.", "Please enter a score for each team below (no ties).",
                          "Print Your Pool Name", "Picks due by:"})
        EXPECT_TRUE(texts[5].contains(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(texts[5].contains(QRegularExpression(QStringLiteral("\\bX\\b"))));
}

TEST_F(ReportPoolPrint, PrintMenuRefusals) {
    const QString prefix = dir_.filePath(QStringLiteral("x"));
    const struct {
        const char* step;
        const char* error;
    } cases[] = {
        {"17:print:unpaid", "week 17: No unpaid entries"},
        {"18:print:blank", "week 18: the season is complete"},
        {"5:print:unpaid,2", "mixes the print dialog's boxes with the print menu's"},
        {"5:print:blank,blank", "'blank' is named twice"},
        {"5:print:paid", "box 'paid' in step '5:print:paid' is not one of"},
    };
    for (const auto& c : cases) {
        const ToolRun r = report({"--pdf", prefix, pool_, c.step});
        EXPECT_EQ(r.exit_code, 2) << c.step;
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.error))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QStringLiteral("oddsmith97-report:")), 1) << r.err.toStdString();
    }
    EXPECT_TRUE(QDir(dir_.path()).entryList({"x-*.pdf"}).isEmpty());
}

}  // namespace
