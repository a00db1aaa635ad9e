// Importing lines and scores: a week typed on the screen and the same week imported from a
// CSV give the same files; a refused CSV leaves the season directory as it was; empty
// fields keep what is stored and --week picks one week.

#include "scores_fixture.h"

#include "common/tools.h"
#include "data/data_files.h"
#include "data/season_csv.h"
#include "scores/import.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>

using namespace o97;
using namespace o97::scores_test;
using testing_support::file_bytes;
using testing_support::load_season_dir;

namespace {

const QString kHeader = "week,date,day,home,visitor,home_score,visitor_score,home_line";

// The 1997 games list with weeks `blank` left without lines and scores.
QString games_1997(const std::vector<int>& blank = {}) {
    QFile f(testing_support::games_1997_csv());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList out;
    for (const QString& l : QString::fromUtf8(f.readAll()).split('\n')) {
        QStringList fields = l.trimmed().split(',');
        if (fields.size() == 8 && std::find(blank.begin(), blank.end(), fields[0].toInt()) != blank.end())
            for (int c = 5; c < 8; ++c) fields[c].clear();
        out << fields.join(',');
    }
    return out.join('\n');
}

// The games lines of one week of the 1997 list, after the header.
QString week_csv(int week) {
    QStringList out{kHeader};
    for (const QString& l : games_1997().split('\n'))
        if (l.startsWith(QString::number(week) + ",")) out << l;
    return out.join('\n') + '\n';
}

void write_file(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// A season directory made by the season tool's writer from a games list.
void make_season_dir(const QString& dir, const QString& games) {
    Season s;
    QString error;
    ASSERT_TRUE(fill_season_from_csv_text(s, games, &error)) << error.toStdString();
    ASSERT_EQ(write_all_data_files(s, dir, &error), 0) << error.toStdString();
}

std::map<QString, QByteArray> files_of(const QString& dir) {
    std::map<QString, QByteArray> out;
    for (DataFile f : kAllDataFiles) out[data_file_name(f)] = file_bytes(data_file_path(dir, f));
    return out;
}

TEST(ScoresImport, TypedWeekAndImportedWeekGiveTheSameFiles) {
    QTemporaryDir typed, imported, full;
    ASSERT_NO_FATAL_FAILURE(make_season_dir(typed.path(), games_1997({5})));
    ASSERT_NO_FATAL_FAILURE(make_season_dir(imported.path(), games_1997({5})));
    ASSERT_NO_FATAL_FAILURE(make_season_dir(full.path(), games_1997()));

    // Week 5 typed on the screen, lines and then scores, with Enter alone between them.
    Screen sc(load_season_dir(typed.path()));
    sc.s.cur_week = 4;
    sc.s.week_text = selector_text(4);
    sc.draw();
    // The games in the screen's order: home teams in team-number order.
    std::map<int, QStringList> games;
    for (const QString& l : week_csv(5).split('\n').mid(1))
        if (l.split(',').size() == 8) games[*find_table_row(l.split(',')[3])] = l.split(',');
    QString lines, scores;
    for (const auto& [home, f] : games) {
        const double line = f[7].toDouble();
        QString number = f[7];
        number.remove('-');
        lines += line < 0 ? number + "\r" : line == 0 ? QString("even\r") : "\r" + number + "\r";
        scores += f[6] + "\r" + f[5] + "\r";
    }
    sc.e.click(BoxKind::Line, 0);
    sc.e.type(lines);
    sc.e.click(BoxKind::Score, 0);
    sc.e.type(scores);
    EXPECT_EQ(sc.texts(), QStringList());
    EXPECT_TRUE(save_data_files(sc.s, sc.p));

    const QString csv = imported.filePath("week5.csv");
    ASSERT_NO_FATAL_FAILURE(write_file(csv, week_csv(5)));
    QString error;
    ASSERT_EQ(update_season_dir(csv, imported.path(), 5, &error), 0) << error.toStdString();

    const auto by_typing = files_of(typed.path()), by_import = files_of(imported.path()), whole = files_of(full.path());
    for (const char* f : {"scores.dat", "odds.dat", "diffs.dat"}) {
        EXPECT_EQ(by_typing.at(f), by_import.at(f)) << f;
        EXPECT_EQ(by_import.at(f), whole.at(f)) << f;  // as the season tool writes the full season
    }
}

TEST(ScoresImport, RefusedCsvLeavesTheDirectoryAsItWas) {
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(make_season_dir(dir.path(), games_1997({5})));
    const auto before = files_of(dir.path());
    // Week 5: Denver at Atlanta is a game of the week; Arizona plays nobody at home.
    const QString good = "5,1997-09-28,sun,Cincinnati,NY Jets,14,31,4";
    struct Bad {
        const char* line;
        const char* error;
    };
    const Bad cases[] = {
        {"5,1997-09-28,sun,Arizona,Dallas,1,2,3", "line 3: the schedule has no game Dallas at Arizona in week 5"},
        {"5,1997-09-28,sun,Denver,Atlanta,1,2,3", "line 3: the schedule has no game Atlanta at Denver in week 5"},
        {"6,1997-10-05,sun,Atlanta,Denver,1,2,3", "line 3: the schedule has no game Denver at Atlanta in week 6"},
        {"5,1997-09-28,sun,Atlanta,Denver,21,29,35", "line 3: line \"35\" is outside the screen's range"},
        {"5,1997-09-28,sun,Atlanta,Denver,21,29,-35", "line 3: line \"-35\" is outside the screen's range"},
        {"5,1997-09-28,sun,Atlanta,Denver,21,29,pk", "line 3: line \"pk\" is not a line"},
        {"5,1997-09-28,sun,Atlanta,Denver,21,29,1e1", "line 3: line \"1e1\" is not a line"},
        {"5,1997-09-28,sun,Atlanta,Denver,21,29,1e308", "line 3: line \"1e308\" is not a line"},
        {"5,1997-09-28,sun,Atlanta,Denver,21,29,3½", "line 3: line \"3½\" is not a line"},
        {"5,1997-09-28,sun,Atlanta,Denver,21,29,99", "line 3: line \"99\" is outside the screen's range"},
        {"5,1997-09-28,sun,Cincinnati,NY Jets,14,31,4",
         "line 3: the game NY Jets at Cincinnati in week 5 is given twice (lines 2 and 3)"},
        {"5,1997-09-29,sun,Atlanta,Denver,21,29,3",
         "line 3: date 1997-09-29 is not the date of Denver at Atlanta in week 5 (1997-09-28)"},
        {"5,1997-02-30,sun,Atlanta,Denver,21,29,3", "line 3: date \"1997-02-30\" is not a date"},
        {"5,1997-09-28,sun,Atlanta,Denver,80,29,3", "line 3: home score \"80\" is not a score from 0 to 75"},
        {"5,1997-09-28,sun,Atlanta,Denver,21,-1,3", "line 3: visitor score \"-1\" is not a score from 0 to 75"},
        {"5,1997-09-28,sun,Atlanta,Denver,21,2.5,3", "line 3: visitor score \"2.5\" is not a score from 0 to 75"},
        {"5,1997-09-28,sun,Atlanta,Denver,21,29", "line 3: expected 8 fields, found 7"},
    };
    const QString csv = dir.filePath("bad.csv");
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_NO_FATAL_FAILURE(write_file(csv, kHeader + "\n" + good + "\n" + c.line + "\n"));
        QString error;
        EXPECT_EQ(update_season_dir(csv, dir.path(), std::nullopt, &error), 1);
        EXPECT_TRUE(error.startsWith(csv + ": " + c.error)) << error.toStdString() << "\n" << c.error;
        EXPECT_EQ(files_of(dir.path()), before);
    }
    // The tool says so on its error output and ends with 1.
    const QString tool = testing_support::build_dir() + "/tools/season/oddsmith97-season";
    const auto r = testing_support::run_program(tool, {"--update", csv, dir.path()});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(r.err.startsWith("oddsmith97-season: " + csv + ": line 3: expected 8 fields")) << r.err.toStdString();
    EXPECT_EQ(files_of(dir.path()), before);
}

TEST(ScoresImport, FileFailureIsReported) {
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(make_season_dir(dir.path(), games_1997({5})));
    const QString csv = dir.filePath("week5.csv");
    ASSERT_NO_FATAL_FAILURE(write_file(csv, week_csv(5)));
    // The season is read (eleven files) and scores.dat opens; odds.dat does not: the disk is full.
    RecordFaults::plan().opens_before_failure = kDataFileCount + 1;
    RecordFaults::plan().open_errno = ENOSPC;
    QString error;
    EXPECT_EQ(update_season_dir(csv, dir.path(), 5, &error), 1);
    RecordFaults::plan().clear();
    EXPECT_EQ(error, data_file_path(dir.path(), DataFile::Odds) + ": The disk is full.");
    EXPECT_FALSE(QFileInfo::exists(data_file_path(dir.path(), DataFile::Scores) + ".new"));
}

TEST(ScoresImport, EmptyFieldsOffAndOneWeek) {
    Season s = testing_support::season_1997();
    // Week 1, Jacksonville (14) at Baltimore (3): line and scores in; week 2, Dallas (8) at
    // Arizona (1).
    const QString csv = kHeader + "\n" +
                        "1,1997-08-31,sun,Baltimore,Jacksonville,30,,\n"  // the home score only
                        "1,1997-08-31,sun,Buffalo,Minnesota,,,OFF\n"      // off the board
                        "2,1997-09-07,sun,Arizona,Dallas,10,20,4\n";
    QString error;
    ASSERT_EQ(update_season_from_csv(s, csv, 1, &error), 2) << error.toStdString();
    EXPECT_EQ(s.scores(3, 1), 30);
    EXPECT_EQ(s.scores(14, 1), 28);  // kept
    // The margins from the boxes as the screen shows them: 30 against the stored 28.
    EXPECT_EQ(s.diffs(3, 1), TaggedValue::dbl(2));
    EXPECT_EQ(s.diffs(14, 1), TaggedValue::dbl(-2));
    EXPECT_EQ(s.odds(14, 1), TaggedValue::text("3"));  // kept
    EXPECT_EQ(s.odds(4, 1), TaggedValue::int16(255));
    EXPECT_EQ(s.odds(17, 1), TaggedValue::int16(255));
    EXPECT_EQ(s.scores(4, 1), 13);
    // Week 2 was not chosen.
    EXPECT_EQ(s.scores(1, 2), 25);
    EXPECT_EQ(s.cur_week, 0);
    // Even and a home favourite in week 2.
    const QString week2 = kHeader + "\n2,1997-09-07,sun,Arizona,Dallas,,,0\n2,1997-09-07,sun,Atlanta,Carolina,,,+3.5\n";
    ASSERT_EQ(update_season_from_csv(s, week2, std::nullopt, &error), 2) << error.toStdString();
    EXPECT_EQ(s.odds(1, 2), TaggedValue::int16(0));
    EXPECT_EQ(s.odds(8, 2), TaggedValue::int16(0));
    EXPECT_EQ(s.odds(2, 2), TaggedValue::text("3.5"));
    EXPECT_EQ(s.odds(5, 2), TaggedValue::dbl(-3.5));
}

// The season tool types as the pool master: a pool with a password and the week's scores
// lock on takes the CSV all the same.
TEST(ScoresImport, LockedPoolTakesTheCsv) {
    Season s = testing_support::season_1997();
    s.password = TaggedValue::text("hashed");
    s.pool[0][4] = TaggedValue::int16(1);
    const QString csv = kHeader + "\n1,1997-08-31,sun,Baltimore,Jacksonville,30,31,-2\n";
    QString error;
    ASSERT_EQ(update_season_from_csv(s, csv, 1, &error), 1) << error.toStdString();
    EXPECT_EQ(s.scores(3, 1), 30);
    EXPECT_EQ(s.odds(14, 1), TaggedValue::text("2"));
    EXPECT_EQ(s.password, TaggedValue::text("hashed"));
    EXPECT_EQ(s.pool[0][4], TaggedValue::int16(1));
}

}  // namespace
