#include "report_fixture.h"

#include "data/season_csv.h"
#include "session/session.h"

#include <QFileInfo>

namespace o97::reportfix {

ToolRun report(const QStringList& args) {
    return run_program(report_tool(), QStringList{QStringLiteral("--today"), QStringLiteral("1998-01-15")} + args);
}

ToolRun makepool(const QStringList& args) { return run_program(testing_support::makepool_tool(), args); }

void BundledCopy::SetUp() {
    ASSERT_TRUE(QFileInfo(report_tool()).isExecutable()) << "build oddsmith97-report first";
    ASSERT_TRUE(dir_.isValid());
    ASSERT_NO_FATAL_FAILURE(testing_support::copy_bundled_files(dir_.path()));
}

void PoolDir::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QFileInfo(bundled_files_dir()).isDir());
    pool_ = dir_.filePath(QStringLiteral("pool"));
}

poolgen::Options all_weeks(unsigned seed, int players, double paid_rate) {
    poolgen::Options o;
    o.seed = seed;
    o.players = players;
    o.paid_rate = paid_rate;
    bool ok = false;
    o.weeks = poolgen::parse_weeks("all", &ok);
    return o;
}

Season pool_in_memory(const poolgen::Options& o) {
    Season s;
    QString error;
    EXPECT_TRUE(fill_season_from_csv(s, testing_support::games_1997_csv(), &error));
    set_constants(s);
    s.cur_week = 0;
    s.week_text = selector_text(0);
    EXPECT_TRUE(poolgen::make_pool(s, o, &error));
    return s;
}

}  // namespace o97::reportfix
