// The report tool end to end on the bundled 1997 season: the printed form and its CSV
// form, --today, one session across the steps (the rankings keep their order), wrong
// arguments, data errors, and that the tool leaves the season directory as it was.

#include "report_fixture.h"

#include "data/data_files.h"
#include "data/tagged_value.h"
#include "session/startup.h"
#include "platform/seams.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

using o97::reportfix::BundledCopy;
using o97::reportfix::ToolRun;

ToolRun run_tool(const QStringList& args) { return o97::reportfix::run_program(o97::reportfix::report_tool(), args); }

// Every file under dir with its size, modification time and content hash.
std::map<QString, QString> snapshot(const QString& dir) {
    std::map<QString, QString> out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo fi(path);
        QString sig = QString::number(fi.size()) + ' ' + fi.lastModified().toString(Qt::ISODateWithMs);
        QFile f(path);
        if (fi.isFile() && f.open(QIODevice::ReadOnly))
            sig += ' ' + QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
        out[QDir(dir).relativeFilePath(path)] = sig;
    }
    return out;
}

// The lines of one step's block, from its "## " heading up to the next, without empty lines.
QStringList block(const QString& out, const QString& heading) { return o97::reportfix::block(out, heading, true); }

class Report : public BundledCopy {
protected:
    // Runs the steps on the copy with a start-up date after the season.
    ToolRun steps(const QStringList& s, const QStringList& options = {}) {
        return run_tool(options + QStringList{"--today", "1998-01-15", dir_.path()} + s);
    }
};

}  // namespace

TEST_F(Report, PrintedFormOfGridsLabelsAndMessages) {
    const ToolRun r = steps({"10:standings", "1:rankings", "3:rankings", "10:picks"});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_TRUE(r.out.startsWith("## Week 10 standings\n# nfcegrd\nNY Giants\t6\t3\t.667\nDallas\t4\t4\t.500\n"));

    const QStringList st = block(r.out, "## Week 10 standings");
    ASSERT_EQ(st.size(), 6 * 6);
    const QStringList grids = {"nfcegrd", "nfccgrd", "nfcwgrd", "afcegrd", "afccgrd", "afcwgrd"};
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(st[d * 6], "# " + grids[d]);
        for (int row = 1; row <= 5; ++row) EXPECT_EQ(st[d * 6 + row].count('\t'), 3) << st[d * 6 + row].toStdString();
    }
    EXPECT_EQ(st[6 * 4 + 1], "Pittsburgh\t6\t2\t.750");

    EXPECT_EQ(block(r.out, "## Week 01 rankings"),
              QStringList{"= FinalMsg_lbl\tSorry, not enough history for rankings until week 3."});
    const QStringList rk = block(r.out, "## Week 03 rankings");
    ASSERT_EQ(rk.size(), 1 + 2 * 16);
    EXPECT_EQ(rk[0], "= warning_lbl\tResults are unreliable until week 4 or 5 - use at your own risk.");
    EXPECT_EQ(rk[1], "# rank1grd");
    EXPECT_TRUE(rk[2].startsWith("1\t"));
    EXPECT_TRUE(rk[2].endsWith("\t1.000"));
    EXPECT_EQ(rk[17], "# rank2grd");

    const QStringList pk = block(r.out, "## Week 10 picks");
    ASSERT_EQ(pk.size(), 2 + 14);
    EXPECT_EQ(pk[0], "= disclaimer_lbl\tSee Matchups table for more detailed info about these games.");
    EXPECT_EQ(pk[1], "# picks_grid");
    EXPECT_EQ(pk[2], "won\tDenver\tgood\t\tSeattle");
    EXPECT_EQ(pk[3], " \tMiami\tgood\t\tBuffalo");
}

TEST_F(Report, CsvRecords) {
    const ToolRun r = steps({"1:rankings", "10:spread"}, {"--csv"});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("##,Week 01 rankings\r\n"
                                 "=,FinalMsg_lbl,\"Sorry, not enough history for rankings until week 3.\"\r\n"
                                 "##,Week 10 spread\r\n#,spread_grid1\r\nMinnesota,6-1,2-1,4-0,2-0\r\n"));
    EXPECT_TRUE(r.out.endsWith("\r\nCincinnati,1-7,1-5,0-2,1-3\r\n"));
    EXPECT_EQ(r.out.count("\r\n"), 2 + 1 + 2 * 16);
    EXPECT_EQ(r.out.count('\n'), r.out.count("\r\n"));
}

// The start-up date reaches the screens: the previous week's result reads "n/a" until
// today is past that week's date.
TEST_F(Report, TodaySetsTheStartUpDate) {
    const auto denver_last = [](const ToolRun& r) {
        for (const QString& l : r.out.split('\n'))
            if (l.startsWith("Denver\t")) return l.split('\t').value(9);
        return QString();
    };
    const QStringList step = {dir_.path(), "10:matchups"};
    ToolRun before = run_tool(QStringList{"--today", "1997-07-01"} + step);
    ToolRun after = run_tool(QStringList{"--today", "1997-12-01"} + step);
    ASSERT_EQ(before.exit_code, 0) << before.err.toStdString();
    ASSERT_EQ(after.exit_code, 0) << after.err.toStdString();
    EXPECT_EQ(denver_last(before), "n/a");
    EXPECT_EQ(denver_last(after), "W");
    // Without --today the tool takes today's date, which is after the 1997 season.
    const ToolRun now = run_tool(step);
    ASSERT_EQ(now.exit_code, 0) << now.err.toStdString();
    EXPECT_EQ(now.out, after.out);
}

// One session across the steps: a rankings step starts from the order the steps before
// it left. In "Week 04" Minnesota and Carolina have the same index.
TEST_F(Report, RankingsKeepTheirOrderAcrossSteps) {
    const auto ranks_7_8 = [](const ToolRun& r, const QString& heading) {
        const QStringList b = block(r.out, heading);
        return b.size() > 9 ? QStringList{b[8], b[9]} : QStringList{};
    };
    const ToolRun alone = steps({"4:rankings"});
    ASSERT_EQ(alone.exit_code, 0) << alone.err.toStdString();
    EXPECT_EQ(ranks_7_8(alone, "## Week 04 rankings"), (QStringList{"7\tMinnesota\t.644", "8\tCarolina\t.644"}));

    const ToolRun after10 = steps({"10:rankings", "4:rankings"});
    EXPECT_EQ(ranks_7_8(after10, "## Week 04 rankings"), (QStringList{"7\tCarolina\t.644", "8\tMinnesota\t.644"}));

    // The picks screen ranks from team-number order again.
    const ToolRun reset = steps({"10:rankings", "4:picks", "4:rankings"});
    EXPECT_EQ(ranks_7_8(reset, "## Week 04 rankings"), ranks_7_8(alone, "## Week 04 rankings"));
}

TEST_F(Report, WrongArgumentsWriteNothing) {
    const QString missing = dir_.filePath("no-such-dir");
    const std::vector<QStringList> cases = {
        {dir_.path(), "10:bogus"},
        {dir_.path(), "0:spread"},
        {dir_.path(), "19:spread"},
        {dir_.path(), "x:spread"},
        {dir_.path(), "10"},
        {dir_.path(), "10:standings", "19:standings"},  // a later step: still nothing printed
        {missing, "10:spread"},
        {dir_.filePath("teams.dat"), "10:spread"},  // a file, not a directory
        {dir_.path()},
        {},
        {"--today", "1997-13-01", dir_.path(), "10:spread"},
        {"--bogus", dir_.path(), "10:spread"},
    };
    const auto before = snapshot(dir_.path());
    for (const QStringList& args : cases) {
        const ToolRun r = run_tool(args);
        const std::string what = args.join(' ').toStdString();
        EXPECT_GT(r.exit_code, 0) << what;
        EXPECT_TRUE(r.out.isEmpty()) << what;
        EXPECT_EQ(r.err.count('\n'), 1) << what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith("oddsmith97-report: ")) << what;
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(snapshot(dir_.path()), before);
    EXPECT_TRUE(run_tool({dir_.path(), "0:spread"}).err.contains("'0'"));
    EXPECT_TRUE(run_tool({dir_.path(), "10:bogus"}).err.contains("bogus"));
    EXPECT_TRUE(run_tool({missing, "10:spread"}).err.contains("no-such-dir"));
}

// Every screen of every week, in one run, leaves every file as it was; a directory with
// no files stays empty (a missing file reads as having no records).
TEST_F(Report, WritesAndCreatesNothingInDir) {
    QStringList all;
    for (int w = 1; w <= 18; ++w)
        for (const char* screen : {"spread", "standings", "rankings", "picks"})
            all << QStringLiteral("%1:%2").arg(w).arg(QLatin1String(screen));
    const auto before = snapshot(dir_.path());
    const ToolRun r = steps(all);
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count("## Week "), 72);
    EXPECT_FALSE(r.out.contains("data error"));
    // The messages: rankings of weeks 1 and 2, picks of weeks 1, 2 and 18.
    EXPECT_EQ(r.out.count("= FinalMsg_lbl\t"), 5);
    EXPECT_EQ(snapshot(dir_.path()), before);

    QTemporaryDir empty;
    const ToolRun e = run_tool({"--today", "1998-01-15", empty.path(), "10:standings", "10:rankings"});
    ASSERT_EQ(e.exit_code, 0) << e.err.toStdString();
    EXPECT_TRUE(e.out.contains("Cincinnati\t0\t0\t.000"));
    EXPECT_TRUE(snapshot(empty.path()).empty());
}

// Text that is no number in a line or a margin: the load names the file and the record on
// standard error and reads each as its default (no line, no margin), and every step runs.
TEST_F(Report, TextThatIsNoNumberIsNamedAndReadAsNoValue) {
    {
        o97::HeadlessPlatform hp;
        o97::Platform p = hp.platform();
        o97::Season s;
        o97::startup_stage1(s, p, dir_.path(), false);
        s.odds(1, 3) = o97::TaggedValue::text(QStringLiteral("3x"));    // Arizona, week 3
        s.diffs(1, 5) = o97::TaggedValue::text(QStringLiteral("won"));  // Arizona, week 5
        ASSERT_TRUE(o97::save_data_files(s, p));
    }
    const QStringList early = {"--today", "1997-07-01", dir_.path()};
    const ToolRun r = run_tool(early + QStringList{"4:spread", "4:standings", "6:standings"});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "oddsmith97-report: warning: " + dir_.path() +
                         "/odds.dat holds a value of the wrong kind (record 3): that record was read as its default.\n"
                         "oddsmith97-report: warning: " + dir_.path() +
                         "/diffs.dat holds a value of the wrong kind (record 5): that record was read as its "
                         "default.\n");
    EXPECT_FALSE(r.out.contains("There was a data error")) << r.out.toStdString();
    EXPECT_EQ(block(r.out, "## Week 04 standings").size(), 36);
    EXPECT_EQ(block(r.out, "## Week 06 standings").size(), 36);
    EXPECT_GT(block(r.out, "## Week 04 spread").size(), 1);
}
