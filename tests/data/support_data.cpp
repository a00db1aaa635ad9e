#include "data_fixture.h"

#include "data/season_csv.h"
#include "season/bundled.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace o97;

namespace o97test {

Season fresh_season(const QString& dir) {
    Season s;
    set_grid_defaults(s);
    set_constants(s);
    s.app_path = dir;
    return s;
}

void copy_bundled(const QString& dir) {
    init_bundled_resources();
    for (DataFile f : kAllDataFiles) {
        const QString from = QStringLiteral(":/season/") + data_file_name(f);
        ASSERT_TRUE(QFile::exists(from)) << from.toStdString();
        write_bytes(data_file_path(dir, f), file_bytes(from));
    }
}

Season season_1997(const QString& dir) {
    Season s = fresh_season(dir);
    QString err;
    EXPECT_TRUE(fill_season_from_csv(s, testing_support::games_1997_csv(), &err))
        << err.toStdString();
    return s;
}

void write_bytes(const QString& path, const QByteArray& b) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(b), b.size());
}

QByteArray file_bytes(const QString& dir, DataFile f) { return file_bytes(data_file_path(dir, f)); }

QByteArray record_bytes(const QString& dir, DataFile f, std::int64_t k) {
    const int len = record_length(f);
    return file_bytes(dir, f).mid(static_cast<int>((k - 1) * len), len);
}

void add_players(Season& s, int count) {
    for (int i = 0; i < count; ++i) {
        s.users[i] = QStringLiteral("P%1").arg(i);
        for (int w = 0; w < kFilePickWeeks; ++w) {
            const QString t = QStringLiteral("%1").arg((i + w) % 30, 3);
            s.picks[i][15][w] = {t[0], t[1], t[2]};  // a tiebreaker total
        }
        s.picks[i][20][18] = {QChar('1'), QChar(' '), QChar(' ')};
    }
    for (int i = count; i <= kPlayerSlots; ++i) s.users[i] = kEof;
}

Season bundled_with_players(const QString& dir, int count) {
    copy_bundled(dir);
    Season s = fresh_season(dir);
    GaugeSeam g;
    load_data_files(s, g);
    add_players(s, count);
    return s;
}

}  // namespace o97test

namespace o97test {

void expect_same_tables(const Season& a, const Season& b) {
    for (int n = 1; n <= kTeams; ++n) EXPECT_EQ(a.teams[n], b.teams[n]) << n;
    EXPECT_EQ(a.team_list, b.team_list);
    for (int t = 1; t <= kTeams; ++t)
        for (int w = 1; w <= kGameWeeks; ++w) {
            EXPECT_EQ(a.scores(t, w), b.scores(t, w)) << t << "/" << w;
            EXPECT_EQ(a.odds(t, w), b.odds(t, w)) << t << "/" << w;
            EXPECT_EQ(a.diffs(t, w), b.diffs(t, w)) << t << "/" << w;
            EXPECT_EQ(a.where(t, w), b.where(t, w)) << t << "/" << w;
            EXPECT_EQ(a.matchups(t, w), b.matchups(t, w)) << t << "/" << w;
            EXPECT_EQ(a.days(t, w), b.days(t, w)) << t << "/" << w;
        }
    for (int r = 0; r < kPoolRows; ++r)
        for (int f = 0; f < kPoolFields; ++f) EXPECT_EQ(a.pool[r][f], b.pool[r][f]) << r << "/" << f;
    for (int i = 0; i < kOptions; ++i) EXPECT_EQ(a.options[i], b.options[i]) << i;
    EXPECT_EQ(a.password, b.password);
    EXPECT_EQ(a.users, b.users);
    for (int p = 0; p < kPlayerSlots; ++p)
        for (int f = 0; f < kFilePickFields; ++f)
            for (int w = 0; w < kFilePickWeeks; ++w)
                EXPECT_EQ(a.picks[p][f][w], b.picks[p][f][w]) << p << "/" << f << "/" << w;
}

}  // namespace o97test
