#include "common/support.h"
#include "data/season_csv.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace o97;

namespace {

QString source_path(const char* rel) {
    return testing_support::source_dir() + QLatin1Char('/') + QLatin1String(rel);
}

struct CsvGame {
    int week;
    QString day, home, visitor, home_score, visitor_score, line;
};

std::vector<CsvGame> read_games(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<CsvGame> out;
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList x = lines[i].trimmed().split(',');
        out.push_back({x[0].toInt(), x[2], x[3], x[4], x[5], x[6], x[7]});
    }
    return out;
}

}  // namespace

// The bundled 1997 season: every game of the CSV is found when the weeks are listed in the
// program's game order (home teams by team number, each with its visitor), every team has
// exactly one bye, and every week has 15 - byes/2 games.
TEST(SeasonCsv, Season1997MatchesItsGameList) {
    Season s;
    QString err;
    ASSERT_TRUE(fill_season_from_csv(s, source_path("season/games1997.csv"), &err)) << err.toStdString();
    const auto games = read_games(source_path("season/games1997.csv"));
    ASSERT_EQ(games.size(), 240u);

    std::set<std::tuple<int, QString, QString>> listed;
    for (int w = 1; w <= kGameWeeks; ++w) {
        int byes = 0, count = 0;
        for (int n = 1; n <= kTeams; ++n) {
            if (s.where(n, w) == "b") {
                ++byes;
                EXPECT_EQ(s.matchups(n, w), "bye");
                EXPECT_EQ(s.days(n, w), "sun");
                EXPECT_EQ(s.scores(n, w), 255);
                EXPECT_EQ(s.odds(n, w), TaggedValue::int16(255));
                EXPECT_EQ(s.diffs(n, w), TaggedValue::int16(255));
            }
            if (s.where(n, w) != "h") continue;
            const auto v = find_team(s, s.matchups(n, w));
            ASSERT_TRUE(v.has_value());
            EXPECT_EQ(s.where(*v, w), "a");
            EXPECT_EQ(s.matchups(*v, w), s.teams[n]);
            listed.insert({w, s.teams[n], s.teams[*v]});
            ++count;
        }
        EXPECT_EQ(count, 15 - byes / 2) << "week " << w;
    }
    for (const auto& g : games) EXPECT_TRUE(listed.count({g.week, g.home, g.visitor})) << g.home.toStdString();
    EXPECT_EQ(listed.size(), games.size());

    for (int n = 1; n <= kTeams; ++n) {
        EXPECT_EQ(s.teams[n], team_name(n - 1));
        EXPECT_EQ(s.team_list[n - 1], team_name(n - 1));
        int byes = 0;
        for (int w = 1; w <= kGameWeeks; ++w) byes += s.where(n, w) == "b";
        EXPECT_EQ(byes, 1) << s.teams[n].toStdString();
    }

    // Every game's cells, as the scores screen would have stored them.
    for (const auto& g : games) {
        const int h = *find_team(s, g.home), v = *find_team(s, g.visitor), w = g.week;
        EXPECT_EQ(s.days(h, w), g.day);
        EXPECT_EQ(s.days(v, w), g.day);
        EXPECT_EQ(s.scores(h, w), g.home_score.toInt());
        EXPECT_EQ(s.scores(v, w), g.visitor_score.toInt());
        const double m = g.home_score.toInt() - g.visitor_score.toInt();
        EXPECT_EQ(s.diffs(h, w), TaggedValue::dbl(m));
        EXPECT_EQ(s.diffs(v, w), TaggedValue::dbl(-m));
        const double line = g.line.toDouble();
        if (line == 0) {
            EXPECT_EQ(s.odds(h, w), TaggedValue::int16(0));
            EXPECT_EQ(s.odds(v, w), TaggedValue::int16(0));
        } else if (line > 0) {
            EXPECT_EQ(s.odds(h, w), TaggedValue::text(g.line));
            EXPECT_EQ(s.odds(v, w), TaggedValue::dbl(-line));
        } else {
            EXPECT_EQ(s.odds(v, w), TaggedValue::text(g.line.mid(1)));
            EXPECT_EQ(s.odds(h, w), TaggedValue::dbl(line));
        }
    }

    EXPECT_EQ(s.password, TaggedValue::text("none"));
    EXPECT_EQ(player_count(s), 0);
    for (const auto& row : s.pool) {
        EXPECT_EQ(row[0], TaggedValue::dbl(5));
        EXPECT_EQ(row[1], TaggedValue::text("Friday"));
        EXPECT_EQ(row[2], TaggedValue());
        EXPECT_EQ(row[3], TaggedValue::int16(0));
        EXPECT_EQ(row[4], TaggedValue::int16(0));
        EXPECT_EQ(row[5], TaggedValue());
    }
    for (const auto& o : s.options) EXPECT_EQ(o, TaggedValue());
}

TEST(SeasonCsv, StoresLinesAsTypedAndLeavesUnplayedGamesOpen) {
    Season s;
    QString err;
    const QString csv =
        "week,date,day,home,visitor,home_score,visitor_score,home_line\r\n"
        "1,1997-08-31,mon,Dallas,Denver,,,-12.5\r\n"
        "1,1997-08-31,sun,Miami,Chicago,21,,\r\n"
        "2,1997-09-07,thu,Miami,Chicago,10,10,0\r\n";
    ASSERT_TRUE(fill_season_from_csv_text(s, csv, &err)) << err.toStdString();
    const int dal = 8, den = 9, mia = 16, chi = 6;
    EXPECT_EQ(s.odds(den, 1), TaggedValue::text("12.5"));
    EXPECT_EQ(s.odds(dal, 1), TaggedValue::dbl(-12.5));
    EXPECT_EQ(s.scores(dal, 1), 255);
    EXPECT_EQ(s.diffs(dal, 1), TaggedValue::int16(255));
    EXPECT_EQ(s.days(den, 1), "mon");
    EXPECT_EQ(s.scores(mia, 1), 21);
    EXPECT_EQ(s.scores(chi, 1), 255);
    EXPECT_EQ(s.diffs(mia, 1), TaggedValue::int16(255));  // one score in: no margin yet
    EXPECT_EQ(s.odds(mia, 1), TaggedValue::int16(255));
    EXPECT_EQ(s.odds(mia, 2), TaggedValue::int16(0));
    EXPECT_EQ(s.odds(chi, 2), TaggedValue::int16(0));
    EXPECT_EQ(s.diffs(mia, 2), TaggedValue::dbl(0));
}

TEST(SeasonCsv, RejectsGamesItCannotStore) {
    const QString head = "week,date,day,home,visitor,home_score,visitor_score,home_line\n";
    const struct { const char* row; const char* why; } cases[] = {
        {"18,1997-12-28,sun,Dallas,Denver,1,2,3", "week"},
        {"1,1997-08-31,sun,Dallas,Tennessee,1,2,3", "unknown team"},
        {"1,1997-08-31,sun,Dallas,Dallas,1,2,3", "itself"},
        {"1,1997-08-31,sun,Dallas,Denver,1,2,3\n1,1997-08-31,sun,Miami,Denver,1,2,3",
         "line 3: Denver already plays in week 1 (line 2)"},
        {"1,1997-08-31,sun,Dallas,Denver,x,2,3", "home score"},
        {"1,1997-08-31,sun,Dallas,Denver,24852,2,3", "line 2: home score \"24852\" is not a score from 0 to 75"},
        {"1,1997-08-31,sun,Dallas,Denver,1,76,3", "visitor score \"76\""},
        {"1,1997-08-31,sun,Dallas,Denver,1,2,pk", "line 2: line \"pk\" is not a line"},
        {"1,1997-08-31,sun,Dallas,Denver,1,2,1e1", "line \"1e1\" is not a line"},
        {"1,1997-08-31,sun,Dallas,Denver,1,2,1e308", "line \"1e308\" is not a line"},
        {"1,1997-08-31,sun,Dallas,Denver,1,2,99", "line \"99\" is outside the screen's range"},
        {"1,1997-08-31,sun,Dallas,Denver,1,2,3½", "line \"3½\" is not a line"},
        {"1,1997-08-32,sun,Dallas,Denver,1,2,3", "date \"1997-08-32\" is not a date"},
        {"1,8/31/1997,sun,Dallas,Denver,1,2,3", "date \"8/31/1997\" is not a date"},
        {"1,1997-08-31,sun,Dal\"las,Denver,1,2,3", "line 2: a quote inside a field"},
        {"1,1997-08-31,sun,\"Dal\"las,Denver,1,2,3", "line 2: text after a quoted field's closing quote"},
        {"1,1997-08-31,sun,\"Dallas,Denver,1,2,3", "line 2: a quoted field is never closed"},
        {"", "line 1: the games list holds no game"},
        {"1,1997-08-31,sun,Dallas,Denver,1,2,-3.50000", "longer than 6"},
        {"1,1997-08-31,sunday,Dallas,Denver,1,2,3", "day"},
        {"1,1997-08-31,sun,Dallas,Denver,1,2", "8 fields"},
    };
    for (const auto& c : cases) {
        Season s;
        QString err;
        EXPECT_FALSE(fill_season_from_csv_text(s, head + c.row, &err)) << c.row;
        EXPECT_TRUE(err.contains(c.why)) << err.toStdString();
    }
    Season s;
    QString err;
    EXPECT_FALSE(fill_season_from_csv_text(s, "week,home\n", &err));
    EXPECT_FALSE(fill_season_from_csv_text(s, "week;date;day;home;visitor;home_score;visitor_score;home_line\n", &err));
    EXPECT_TRUE(err.contains("separated by ';'")) << err.toStdString();
    EXPECT_FALSE(fill_season_from_csv(s, "/nonexistent/games.csv", &err));
}

// A spreadsheet's export: every field quoted, a byte-order mark, CRLF, doubled quotes and
// commas inside quotes, "even" and "off" in any case; read as the plain list is.
TEST(SeasonCsv, ReadsQuotedSpreadsheetExports) {
    const QString plain = "week,date,day,home,visitor,home_score,visitor_score,home_line\n"
                          "1,1997-08-31,sun,Dallas,Denver,21,7,+3\n"
                          "1,1997-08-31,mon,Miami,Chicago,,,\n"
                          "2,1997-09-07,sun,Miami,Denver,10,10,0\n";
    const QString quoted = QString(QChar(0xFEFF)) +
                           "\"week\",\"date\",\"day\",\"home\",\"visitor\",\"home_score\",\"visitor_score\",\"home_line\"\r\n"
                           "\"1\",\"1997-08-31\",\"sun\",\"Dallas\",\"Denver\",\"21\",\"7\",\"+3\"\r\n"
                           "\r\n"
                           "1,\"1997-08-31\",\"mon\",Miami,\"Chicago\",\"\",,\"OFF\"\r\n"
                           "\"2\",1997-09-07,sun,Miami,Denver,10,10,\"Even\"";
    Season a, b;
    QString err;
    ASSERT_TRUE(fill_season_from_csv_text(a, plain, &err)) << err.toStdString();
    ASSERT_TRUE(fill_season_from_csv_text(b, quoted, &err)) << err.toStdString();
    for (int t = 1; t <= kTeams; ++t)
        for (int w = 1; w <= kGameWeeks; ++w) {
            EXPECT_EQ(a.odds(t, w), b.odds(t, w)) << t << "/" << w;
            EXPECT_EQ(a.scores(t, w), b.scores(t, w)) << t << "/" << w;
            EXPECT_EQ(a.days(t, w), b.days(t, w)) << t << "/" << w;
        }
    EXPECT_EQ(a.odds(8, 1), TaggedValue::text("3"));

    // Quotes hold commas, line breaks and doubled quotes; the record keeps its first line's number.
    std::vector<GamesCsvRecord> records;
    ASSERT_TRUE(read_games_csv("week,date,day,home,visitor,home_score,visitor_score,home_line\n"
                               "1,1997-08-31,\"s,\"\"u\n\"\"n\",a,b,,,\n"
                               "2,1997-09-07,sun,c,d,,,\n",
                               &records, &err))
        << err.toStdString();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields[2], "s,\"u\n\"n");
    EXPECT_EQ(records[1].line_no, 4);
}
