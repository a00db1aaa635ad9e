#include "report_fixture.h"

#include "data/season_csv.h"
#include "session/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cctype>

namespace o97::reportfix {

ToolRun report(const QStringList& args) {
    return run_program(report_tool(), QStringList{QStringLiteral("--today"), QStringLiteral("1998-01-15")} + args);
}

ToolRun makepool(const QStringList& args) { return run_program(testing_support::makepool_tool(), args); }

int ink_near_edge(const QString& pdf) {
    constexpr int kDpi = 144;
    constexpr int kBand = kDpi / 4 - 2;  // a quarter inch, less two pixels of smoothing
    QTemporaryDir dir;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"), pdf,
                                         dir.filePath(QStringLiteral("sheet"))});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return -1;
    const QStringList sheets = QDir(dir.path()).entryList({QStringLiteral("sheet*.pgm")}, QDir::Files, QDir::Name);
    if (sheets.isEmpty()) return -1;
    int dark = 0;
    for (const QString& name : sheets) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray bytes = f.readAll();
        // "P5 width height maxval" and one byte a pixel after a single blank.
        QList<QByteArray> head;
        qsizetype at = 0;
        while (head.size() < 4 && at < bytes.size()) {
            while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
            const qsizetype from = at;
            while (at < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
            head << bytes.mid(from, at - from);
        }
        ++at;
        const int w = head.size() == 4 ? head[1].toInt() : 0, h = head.size() == 4 ? head[2].toInt() : 0;
        if (head.value(0) != "P5" || w <= 2 * kBand || h <= 2 * kBand || bytes.size() - at < qsizetype(w) * h) return -1;
        const auto* px = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x < kBand || x >= w - kBand || y < kBand || y >= h - kBand) && px[qsizetype(y) * w + x] < 160) ++dark;
    }
    return dark;
}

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
