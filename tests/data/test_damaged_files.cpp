#include "common/tools.h"
#include "data/data_files.h"
#include "data/record_codec.h"
#include "data_fixture.h"
#include "pool/players.h"
#include "session/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <unistd.h>

using namespace o97;
using namespace o97test;

namespace {

// Encodes one value as a record for joining by hand into a whole file, so callers rely on the
// result being exactly len bytes long; a shorter one would shift each record after it. The check
// is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
QByteArray tagged(const TaggedValue& v, int len) {
    QByteArray r;
    EXPECT_EQ(encode_tagged(v, len, &r), 0);
    return r;
}

// The generator is taken by reference, so successive calls continue one sequence instead of
// repeating the same bytes.
QByteArray random_bytes(std::mt19937& gen, int n) {
    QByteArray b(n, '\0');
    for (auto& c : b) c = static_cast<char>(gen() & 0xFF);
    return b;
}

// What every load must leave, whatever the files held.
void expect_sound(const Season& s) {
    // A failed ASSERT here returns from this helper only, so the calling test still goes on to its
    // own checks.
    const int n = player_count(s);
    ASSERT_LE(n, kPlayerSlots);
    // Slots from the player count up to and including kPlayerSlots must all hold the end mark, so
    // no name may linger behind the end of the list.
    for (int i = n; i <= kPlayerSlots; ++i) ASSERT_EQ(s.users[i], kEof) << i;
    ASSERT_EQ(s.users[kPlayerSlots], kEof);
}

}  // namespace

// Damaged files load without a crash; what cannot be read keeps its default.
TEST(DamagedFiles, LoadKeepsDefaultsWhereRecordsCannotBeRead) {
    struct Case {
        const char* name;
        std::function<void(const QString& dir)> damage;
        std::function<void(const Season& s)> check;
    };
    const Case cases[] = {
        {"odds.dat cut in its second record",
         [](const QString& d) { write_bytes(data_file_path(d, DataFile::Odds), file_bytes(d, DataFile::Odds).left(15)); },
         [](const Season& s) {
             EXPECT_EQ(s.odds(1, 1), TaggedValue::dbl(-7.5));  // Arizona at Cincinnati, record 1 intact
             EXPECT_EQ(s.odds(1, 2), TaggedValue::int16(255));
             EXPECT_EQ(s.odds(30, 17), TaggedValue::int16(255));
         }},
        {"scores.dat one byte long",
         [](const QString& d) { write_bytes(data_file_path(d, DataFile::Scores), "\x07"); },
         [](const Season& s) { EXPECT_EQ(s.scores(1, 1), 255); }},
        {"every file empty",
         [](const QString& d) { for (DataFile f : kAllDataFiles) write_bytes(data_file_path(d, f), {}); },
         [](const Season& s) {
             EXPECT_EQ(s.matchups(5, 5), "bye");
             EXPECT_EQ(s.where(5, 5), "b");
             EXPECT_EQ(s.days(5, 5), "sun");
             EXPECT_EQ(s.teams[1], "");
             EXPECT_EQ(s.password, TaggedValue::text("none"));  // no password record: no password
             EXPECT_EQ(player_count(s), 0);
         }},
        {"unknown tags and a text count past the record",
         [](const QString& d) {
             QByteArray m = file_bytes(d, DataFile::Matchups);
             m.replace(0, 2, QByteArray::fromHex("0900"));       // record 1: tag 9
             m.replace(20, 4, QByteArray::fromHex("08003000"));  // record 2: 48 characters in 20 bytes
             write_bytes(data_file_path(d, DataFile::Matchups), m);
             QByteArray t = file_bytes(d, DataFile::Teams);
             t.replace(18, 2, QByteArray::fromHex("0840"));  // team 2: a byref text
             write_bytes(data_file_path(d, DataFile::Teams), t);
         },
         [](const Season& s) {
             EXPECT_EQ(s.matchups(1, 1), "bye");
             EXPECT_EQ(s.matchups(1, 2), "bye");
             EXPECT_EQ(s.matchups(1, 3), "Washington");  // 1997 week 3: Arizona at Washington
             EXPECT_EQ(s.teams[2], "");
             EXPECT_EQ(s.team_list[1], "");
             EXPECT_EQ(s.teams[3], "Baltimore");
         }},
        {"a double in options.dat's 8-byte record",
         [](const QString& d) { write_bytes(data_file_path(d, DataFile::Options), QByteArray::fromHex("0500000000000000") + tagged(TaggedValue::int16(4), 8)); },
         [](const Season& s) {
             EXPECT_EQ(s.options[0], TaggedValue());
             EXPECT_EQ(s.options[1], TaggedValue::int16(4));
         }},
        {"200 names and no eof",
         [](const QString& d) {
             QByteArray u = tagged(TaggedValue::text("none"), 25);
             for (int i = 0; i < 200; ++i) u += tagged(TaggedValue::text(QStringLiteral("N%1").arg(i)), 25);
             write_bytes(data_file_path(d, DataFile::User), u);
             write_bytes(data_file_path(d, DataFile::Picks), QByteArray("0  ").repeated(129 * 399));
         },
         [](const Season& s) {
             EXPECT_EQ(player_count(s), 128);
             EXPECT_EQ(s.users[127], "N127");
             EXPECT_EQ(s.users[128], "eof");
             EXPECT_EQ(s.picks[127][20][18], (PickCell{QChar('0'), QChar(' '), QChar(' ')}));
         }},
        {"picks.dat cut inside a record of the second player",
         [](const QString& d) {
             write_bytes(data_file_path(d, DataFile::User),
                         tagged(TaggedValue::text("none"), 25) + tagged(TaggedValue::text("Ann"), 25) +
                             tagged(TaggedValue::text("Bob"), 25) + tagged(TaggedValue::text("eof"), 25));
             // Player 0 whole, player 1's first two field slots, and two bytes of the next record.
             write_bytes(data_file_path(d, DataFile::Picks), QByteArray("0  ").repeated(399 + 2 * 19 + 1).left((399 + 2 * 19) * 3 + 2));
         },
         [](const Season& s) {
             const PickCell q{QChar('0'), QChar(' '), QChar(' ')}, blank{QChar(' '), QChar(' '), QChar(' ')};
             EXPECT_EQ(player_count(s), 2);
             EXPECT_EQ(s.picks[0][20][18], q);
             EXPECT_EQ(s.picks[1][1][18], q);
             EXPECT_EQ(s.picks[1][2][0], blank);
             EXPECT_EQ(s.picks[1][20][18], blank);
         }},
        {"a player record that cannot be decoded ends the list",
         [](const QString& d) {
             QByteArray u = tagged(TaggedValue::text("none"), 25) + tagged(TaggedValue::text("Ann"), 25) +
                            QByteArray::fromHex("08001900") + QByteArray(21, 'x') +
                            tagged(TaggedValue::text("Bob"), 25) + tagged(TaggedValue::text("eof"), 25);
             write_bytes(data_file_path(d, DataFile::User), u);
         },
         [](const Season& s) {
             EXPECT_EQ(player_count(s), 1);
             EXPECT_EQ(s.users[0], "Ann");
             EXPECT_EQ(s.users[2], "eof");
         }},
        {"numbers where the schedule holds texts",
         [](const QString& d) {
             QByteArray w = file_bytes(d, DataFile::Where);
             w.replace(0, 10, tagged(TaggedValue::int16(7), 10));
             w.replace(10, 10, tagged(TaggedValue::null(), 10));
             write_bytes(data_file_path(d, DataFile::Where), w);
         },
         [](const Season& s) {
             EXPECT_EQ(s.where(1, 1), "b");  // any kind but text leaves the default
             EXPECT_EQ(s.where(1, 2), "b");
             EXPECT_EQ(s.where(1, 3), "a");
         }},
        {"a directory where a file should be",
         [](const QString& d) {
             QFile::remove(data_file_path(d, DataFile::Odds));
             QDir(d).mkdir("odds.dat");
         },
         [](const Season& s) {
             EXPECT_EQ(s.odds(1, 1), TaggedValue::int16(255));
             EXPECT_EQ(s.scores(1, 1), 21);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        copy_bundled(dir.path());
        c.damage(dir.path());
        Season s = fresh_season(dir.path());
        GaugeSeam g;
        load_data_files(s, g);
        expect_sound(s);
        c.check(s);
    }
}

// Files of random bytes and random lengths, many times over: the load always ends, the
// player list stays sound, and a save of what was read succeeds and reads back the same.
TEST(DamagedFiles, RandomBytesNeverBreakTheLoad) {
    // A fixed seed makes a failing round repeatable; the round number is printed if the save
    // fails.
    std::mt19937 gen(1997);
    for (int round = 0; round < 40; ++round) {
        QTemporaryDir dir;
        for (DataFile f : kAllDataFiles) {
            // Up to 599 records plus 0 to 6 odd bytes, so a file may be empty, short, cut inside a
            // record or longer than its table (a grid has 510 records).
            const int len = record_length(f) * static_cast<int>(gen() % 600) + static_cast<int>(gen() % 7);
            QByteArray b = random_bytes(gen, len);
            // Make tags likely to be known, so that decoding gets past the tag often.
            if (f != DataFile::Scores && f != DataFile::Picks)
                for (int k = 0; k + 1 < b.size(); k += record_length(f)) {
                    // Tag 8, the text, is listed three times to be drawn in 3 of 14 cases, since
                    // its count gives the decoder the most to get wrong. If the list changes, the
                    // 14 below must change with it.
                    static const int tags[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 11, 17, 99};
                    b[k] = static_cast<char>(tags[gen() % 14]);
                    // The tag is two bytes, low byte first; a random high byte would make nearly
                    // every tag unknown.
                    b[k + 1] = 0;
                }
            write_bytes(data_file_path(dir.path(), f), b);
        }
        Season s = fresh_season(dir.path());
        GaugeSeam g;
        load_data_files(s, g);
        expect_sound(s);

        // Whatever was read keeps its kind through a save (names over 21 characters cannot
        // come from a 25-byte record, so the save must succeed).
        HeadlessPlatform hp;
        Platform p = hp.platform();
        const bool saved = save_data_files(s, p);
        ASSERT_TRUE(saved) << round;
        // The second season is read from the files just saved. Only tables that a save writes are
        // compared; the read-only files keep their random bytes.
        Season back = fresh_season(dir.path());
        load_data_files(back, g);
        for (int t = 1; t <= kTeams; ++t)
            for (int w = 1; w <= kGameWeeks; ++w) {
                ASSERT_EQ(back.odds(t, w), s.odds(t, w));
                ASSERT_EQ(back.diffs(t, w), s.diffs(t, w));
                ASSERT_EQ(back.scores(t, w), s.scores(t, w));
            }
        ASSERT_EQ(back.users, s.users);
        ASSERT_EQ(back.pool, s.pool);
    }
}

// Values that decode but cannot be right are damage too, named at start-up: a week's fee
// that is not a number or below 0 (read as no fee), and a picks.dat of random bytes (its
// cells with control characters read as blank).
TEST(DamagedFiles, ValuesThatCannotBeRight) {
    QTemporaryDir dir;
    {
        Season s = bundled_with_players(dir.path(), 3);
        s.pool[2][0] = TaggedValue::dbl(std::nan(""));
        s.pool[5][0] = TaggedValue::int16(-5);
        s.pool[6][0] = TaggedValue::dbl(2.5);  // a fee as it should be
        HeadlessPlatform hp;
        Platform p = hp.platform();
        ASSERT_TRUE(save_data_files(s, p));
    }
    std::mt19937 gen(30);
    const QString picks = data_file_path(dir.path(), DataFile::Picks);
    write_bytes(picks, random_bytes(gen, static_cast<int>(file_bytes(picks).size())));
    Season s = fresh_season(dir.path());
    GaugeSeam g;
    std::vector<DamagedFile> damaged;
    load_data_files(s, g, /*create_missing=*/false, &damaged);
    EXPECT_TRUE(s.pool[2][0].is_empty());
    EXPECT_TRUE(s.pool[5][0].is_empty());
    EXPECT_EQ(s.pool[6][0], TaggedValue::dbl(2.5));
    const QStringList lines = damaged_file_lines(damaged);
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(picks + " holds ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(" values that cannot be right (the first: record ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("those records were read as their defaults")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], data_file_path(dir.path(), DataFile::Pool) +
                            " holds 2 values that cannot be right (the first: record 13): those records were read as "
                            "their defaults.");
    for (int p = 0; p <= 3; ++p)
        for (const auto& field : s.picks[p])
            for (const PickCell& c : field)
                for (QChar ch : c) ASSERT_GE(ch.unicode(), 0x20);
}

// Each pick cell is judged by what its field slot holds: a team of that week's games, a
// number, a lock or paid flag; blank and "0" (a new player's block) everywhere.
TEST(DamagedFiles, PicksThatCannotBeRight) {
    QTemporaryDir dir;
    Season s = bundled_with_players(dir.path(), 2);
    // A team on a bye in game week 5 and one that plays then.
    QString bye, plays;
    for (int t = 1; t <= kTeams; ++t)
        if (const auto row = find_table_row(s.teams[t]))
            (s.where(t, 5) == "b" ? bye : plays) = team_abbrev(*row);
    ASSERT_FALSE(bye.isEmpty());
    ASSERT_FALSE(plays.isEmpty());
    struct Cell {
        int field, week;
        QString text;
        bool kept;
    };
    const Cell cells[] = {
        {0, 4, plays, true},  {13, 4, bye, false},   {14, 4, plays, true}, {14, 4 + 19, "arz", false},
        {3, 4, "0", true},    {5, 4, "", true},      {2, 4, "999", false}, {7, 4, "#ab", false},
        {15, 4, "24.", true}, {15, 5, "-3", true},   {15, 6, "1e5", false}, {15, 7, "x", false},
        {16, 4, "12", true},  {17, 4, "1-2", false}, {20, 4, " 7", true}, {20, 5, "-", false},
        {18, 4, "2", true},   {18, 5, "3", false},   {18, 6, "11", false}, {19, 4, "1", true},
        {19, 5, "2", false},  {19, 6, "0", true},
    };
    for (const Cell& c : cells) set_pick_text(s, c.week / 19, c.field, c.week % 19, c.text);
    HeadlessPlatform hp;
    Platform p = hp.platform();
    ASSERT_TRUE(save_data_files(s, p));

    Season back = fresh_season(dir.path());
    GaugeSeam g;
    std::vector<DamagedFile> damaged;
    load_data_files(back, g, /*create_missing=*/false, &damaged);
    int wrong = 0;
    for (const Cell& c : cells) {
        const int pl = c.week / 19, w = c.week % 19;
        SCOPED_TRACE(QStringLiteral("field %1 week %2 of player %3: \"%4\"").arg(c.field).arg(w).arg(pl).arg(c.text).toStdString());
        EXPECT_EQ(pick_text(back, pl, c.field, w), c.kept ? pick_text(s, pl, c.field, w) : QStringLiteral("   "));
        wrong += !c.kept;
    }
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged_file_lines(damaged)[0],
              data_file_path(dir.path(), DataFile::Picks) +
                  QStringLiteral(" holds %1 values that cannot be right (the first: record %2): those records were "
                                 "read as their defaults.")
                      .arg(wrong)
                      .arg(pick_record(0, 2, 4)));
}

// Each file damaged in its own way: the start-up says so in one message naming the file,
// the report tool warns on standard error, and a Save keeps the damaged bytes in a dated
// copy before it writes over them.
TEST(DamagedFiles, SaidOutLoudAndKeptBeforeASave) {
    struct Case {
        const char* name;
        DataFile file;
        std::function<void(const QString& path)> damage;
        const char* what;
    };
    std::mt19937 gen(20);
    const Case cases[] = {
        {"odds.dat truncated", DataFile::Odds,
         [](const QString& p) { write_bytes(p, file_bytes(p).left(15)); }, "ends inside record 2 (15 bytes): records 2 to 510"},
        {"scores.dat cut at a record", DataFile::Scores,
         [](const QString& p) { write_bytes(p, file_bytes(p).left(200)); }, "holds only 100 of its 510 records: records 101 to 510 were read as their defaults"},
        {"picks.dat random", DataFile::Picks,
         [&gen](const QString& p) { write_bytes(p, random_bytes(gen, 1000)); }, "ends inside record 334 (1000 bytes)"},
        {"picks.dat with a byte more", DataFile::Picks,
         [](const QString& p) { write_bytes(p, file_bytes(p) + "x"); },
         "ends inside record 400 (1198 bytes): the 1 bytes of the cut record 400 were not read"},
        {"pool.dat empty", DataFile::Pool, [](const QString& p) { write_bytes(p, {}); }, "is empty: every record was read as its default"},
        {"user.dat a directory", DataFile::User,
         [](const QString& p) { QFile::remove(p); QDir().mkdir(p); }, "is a directory, not a file"},
        {"diffs.dat a link loop", DataFile::Diffs,
         [](const QString& p) { QFile::remove(p); ASSERT_EQ(::symlink(qPrintable(p), qPrintable(p)), 0); }, "is a loop of symbolic links"},
        {"teams.dat with a record that does not decode", DataFile::Teams,
         [](const QString& p) { QByteArray b = file_bytes(p); b[36] = 9; write_bytes(p, b); },
         "holds a record that does not decode (record 3): that record was read as its default"},
        {"pool.dat too long", DataFile::Pool,
         [](const QString& p) { write_bytes(p, file_bytes(p) + QByteArray(100, 0)); }, "is longer than its records allow (5500 bytes; at most 108 records of 50): what lies after record 108 was not read"},
        {"matchups.dat missing", DataFile::Matchups, [](const QString& p) { QFile::remove(p); }, "is missing"},
        // Records of a kind their field cannot hold.
        {"odds.dat with a text that is no number", DataFile::Odds,
         [](const QString& p) { QByteArray b = file_bytes(p); b.replace(20, 10, tagged(TaggedValue::text("3x"), 10)); write_bytes(p, b); },
         "holds a value of the wrong kind (record 3): that record was read as its default"},
        {"pool.dat with a null fee", DataFile::Pool,
         [](const QString& p) { QByteArray b = file_bytes(p); b.replace(54 * 50, 50, tagged(TaggedValue::null(), 50)); write_bytes(p, b); },
         "holds a value of the wrong kind (record 55)"},
        // Picks that the program could never have written (slot 0's records).
        {"picks.dat with a pick that is no team", DataFile::Picks,
         [](const QString& p) { QByteArray b = file_bytes(p); b.replace(0, 3, "Xyz"); write_bytes(p, b); },
         "holds a value that cannot be right (record 1): that record was read as its default"},
        {"picks.dat with a paid flag of 7", DataFile::Picks,
         [](const QString& p) { QByteArray b = file_bytes(p); b.replace((19 * 19) * 3, 3, "7  "); write_bytes(p, b); },
         "holds a value that cannot be right (record 362)"},
        {"picks.dat with a tiebreaker that is no number", DataFile::Picks,
         [](const QString& p) { QByteArray b = file_bytes(p); b.replace((15 * 19 + 2) * 3, 3, "1x "); write_bytes(p, b); },
         "holds a value that cannot be right (record 288)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_NO_FATAL_FAILURE(copy_bundled(dir.path()));
        const QString path = data_file_path(dir.path(), c.file);
        ASSERT_NO_FATAL_FAILURE(c.damage(path));
        const bool regular = QFileInfo(path).isFile() && !QFileInfo(path).isSymLink() && QFileInfo(path).size() > 0;
        const QByteArray damaged_bytes = regular ? file_bytes(path) : QByteArray();

        // The report tool only reads; it warns.
        const auto run = testing_support::run_program(testing_support::report_tool(), {"--today", "1998-01-15", dir.path(), "18:standings"});
        EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("oddsmith97-report: warning: " + path + " " + c.what)) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();

        // The window program's start: one message naming the file, through the message seam.
        HeadlessPlatform hp;
        Platform p = hp.platform();
        Season s;
        const auto damaged = startup_stage1(s, p, dir.path());
        ASSERT_EQ(damaged.size(), 1u);
        ASSERT_EQ(hp.messages.shown.size(), 1u);
        const auto& m = hp.messages.shown[0];
        EXPECT_EQ(m.title, "Damaged Files");
        EXPECT_EQ(m.icon, Icon::Exclamation);
        EXPECT_EQ(m.buttons, Buttons::OK);
        EXPECT_TRUE(m.text.contains(path + " " + c.what)) << m.text.toStdString();
        const bool saved_file = std::find(kChangedDataFiles.begin(), kChangedDataFiles.end(), c.file) != kChangedDataFiles.end();
        const QString copy = path + ".damaged-19971028";
        if (regular && saved_file) EXPECT_TRUE(m.text.contains("Its bytes are kept in " + copy)) << m.text.toStdString();

        // A Save after it: what was there survives beside the file.
        hp.messages.shown.clear();
        save_data_files(s, p);
        if (regular && saved_file) {
            EXPECT_EQ(file_bytes(copy), damaged_bytes);
        } else {
            EXPECT_FALSE(QFileInfo::exists(copy));
        }
        // The next start does not copy again (the copy of the same bytes is there, or the file is mended).
        HeadlessPlatform again;
        Platform p2 = again.platform();
        Season s2;
        startup_stage1(s2, p2, dir.path());
        EXPECT_FALSE(QFileInfo::exists(copy + "-2"));
    }
}

// A sound season, and a directory with no season at all (being seeded), load in silence.
TEST(DamagedFiles, SoundAndNewDirectoriesAreSilent) {
    QTemporaryDir sound, fresh;
    ASSERT_NO_FATAL_FAILURE(copy_bundled(sound.path()));
    for (const QString& d : {sound.path(), fresh.path()}) {
        HeadlessPlatform hp;
        Platform p = hp.platform();
        Season s;
        // A directory without any season files counts as new, whereas one file missing among the
        // others is reported as damage in the test above.
        EXPECT_TRUE(startup_stage1(s, p, d).empty());
        EXPECT_TRUE(hp.messages.shown.empty());
    }
    // Run twice: the empty files the first start created still read as a new directory.
    HeadlessPlatform hp;
    Platform p = hp.platform();
    Season s;
    // The same holds for emptiness: all files empty means a new directory, while pool.dat alone
    // being empty is damage.
    EXPECT_TRUE(startup_stage1(s, p, fresh.path()).empty());
}

// --update warns of any damaged file and refuses to write over a damaged grid file.
TEST(DamagedFiles, UpdateWarnsAndRefusesToWriteOverDamage) {
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(copy_bundled(dir.path()));
    const QString csv = dir.filePath("w.csv");
    write_bytes(csv, "week,date,day,home,visitor,home_score,visitor_score,home_line\n"
                     "5,1997-09-28,sun,Atlanta,Denver,21,29,-11\n");
    const QString tool = testing_support::build_dir() + "/tools/season/oddsmith97-season";
    const QString pool = data_file_path(dir.path(), DataFile::Pool);
    // Pool records are 50 bytes, so 70 bytes end inside record 2. The pool is not one of the grid
    // files, so the import warns and still succeeds.
    write_bytes(pool, file_bytes(pool).left(70));
    auto r = testing_support::run_program(tool, {"--update", csv, dir.path()});
    EXPECT_EQ(r.exit_code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith("oddsmith97-season: warning: " + pool + " ends inside record 2 (70 bytes)")) << r.err.toStdString();

    const QString odds = data_file_path(dir.path(), DataFile::Odds);
    // 1000 bytes are exactly 100 records of 10. No record is cut, but 410 of the 510 are absent,
    // and that is enough for the import to refuse.
    write_bytes(odds, file_bytes(odds).left(1000));
    // Read after the first import, which may have changed the scores, so that the comparison
    // covers the refused run alone.
    const QByteArray scores = file_bytes(dir.path(), DataFile::Scores);
    r = testing_support::run_program(tool, {"--update", csv, dir.path()});
    EXPECT_EQ(r.exit_code, 1);
    // Searched for anywhere in the output because pool.dat is still damaged and its warning may
    // come first.
    EXPECT_TRUE(r.err.contains("oddsmith97-season: " + odds + " is damaged; the import does not write over it"))
        << r.err.toStdString();
    EXPECT_EQ(file_bytes(dir.path(), DataFile::Odds).size(), 1000);
    EXPECT_EQ(file_bytes(dir.path(), DataFile::Scores), scores);
}

// A symbolic link and a FIFO in place of each data file in turn: the load names it and
// neither follows the link nor waits on the FIFO, Save refuses to write (the link's target
// keeps its bytes, the link stays a link), and the report tool and --update end at once.
TEST(DamagedFiles, LinksAndFifosInPlaceOfEachFile) {
    ::alarm(120);  // a load that waits on a FIFO fails the test instead of hanging it
    for (DataFile f : kAllDataFiles) {
        for (const bool fifo : {false, true}) {
            SCOPED_TRACE(std::string(data_file_name(f)) + (fifo ? " FIFO" : " link"));
            QTemporaryDir dir, outside;
            copy_bundled(dir.path());
            const QString path = data_file_path(dir.path(), f);
            const QString target = outside.filePath("target");
            ASSERT_TRUE(QFile::rename(path, target));
            const QByteArray target_bytes = file_bytes(target);
            if (fifo) ASSERT_EQ(::mkfifo(qPrintable(path), 0600), 0);
            else ASSERT_EQ(::symlink(qPrintable(target), qPrintable(path)), 0);

            for (const bool create_missing : {false, true}) {
                Season s = fresh_season(dir.path());
                GaugeSeam g;
                std::vector<DamagedFile> damaged;
                load_data_files(s, g, create_missing, &damaged);
                ASSERT_EQ(damaged.size(), 1u);
                EXPECT_EQ(damaged[0].path, path);
                EXPECT_EQ(damaged[0].what.toStdString(),
                          fifo ? "is not a regular file" : "is a symbolic link, which the program does not follow");
            }
            Season s = fresh_season(dir.path());
            GaugeSeam g;
            load_data_files(s, g);
            HeadlessPlatform hp;
            Platform p = hp.platform();
            const bool changed =
                std::find(kChangedDataFiles.begin(), kChangedDataFiles.end(), f) != kChangedDataFiles.end();
            const bool saved = save_data_files(s, p);
            EXPECT_EQ(saved, !changed);
            if (changed) {
                ASSERT_EQ(hp.messages.shown.size(), 1u);
                EXPECT_TRUE(hp.messages.shown[0].text.startsWith(path + (fifo ? " is not a regular file" : " is a symbolic link")))
                    << hp.messages.shown[0].text.toStdString();
            }
            EXPECT_EQ(file_bytes(target), target_bytes);
            EXPECT_EQ(QFileInfo(path).isSymLink(), !fifo);

            const auto report = testing_support::run_program(testing_support::report_tool(), {dir.path(), "6:scores"});
            EXPECT_NE(report.exit_code, -1);
            EXPECT_TRUE(report.err.contains(path)) << report.err.toStdString();
            const auto update = testing_support::run_program(
                testing_support::build_dir() + "/tools/season/oddsmith97-season",
                {"--update", testing_support::games_1997_csv(), dir.path(), "--week", "5"});
            EXPECT_NE(update.exit_code, -1);
            EXPECT_EQ(file_bytes(target), target_bytes);
        }
    }
    ::alarm(0);
}
