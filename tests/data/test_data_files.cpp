#include "data/data_files.h"
#include "data/record_codec.h"
#include "data_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace o97;
using namespace o97test;

namespace {

struct BusyLog : PointerSeam {
    std::vector<bool> calls;
    void set_busy(bool b) override { calls.push_back(b); }
};

struct Saver {
    ScriptedMessages messages;
    RecordingGauge gauge;
    BusyLog pointer;
    Platform platform() {
        Platform p;
        p.messages = &messages;
        p.gauge = &gauge;
        p.pointer = &pointer;
        return p;
    }
    bool save(Season& s) {
        Platform p = platform();
        return save_data_files(s, p);
    }
};

Season load_from(const QString& dir, bool create = true) {
    Season s = fresh_season(dir);
    GaugeSeam g;
    load_data_files(s, g, create);
    return s;
}

}  // namespace

// The bundled season loads to the tables of the CSV and saves back byte for byte.
TEST(DataFiles, BundledSeasonLoadsAndSavesByteIdentical) {
    QTemporaryDir dir;
    copy_bundled(dir.path());
    Season s = load_from(dir.path());
    expect_same_tables(s, season_1997(dir.path()));

    Saver saver;
    ASSERT_TRUE(saver.save(s));
    EXPECT_TRUE(saver.messages.shown.empty());
    for (DataFile f : kAllDataFiles)
        EXPECT_EQ(file_bytes(dir.path(), f), file_bytes(QStringLiteral(":/season/") + data_file_name(f)))
            << data_file_name(f);
}

// A season holding every kind in its changeable cells gets them back after a save and a load.
TEST(DataFiles, EveryKindSurvivesSaveAndLoad) {
    QTemporaryDir dir;
    copy_bundled(dir.path());
    Season s = load_from(dir.path());
    const TaggedValue kinds[] = {
        TaggedValue(), TaggedValue::null(), TaggedValue::int16(-3), TaggedValue::int32(100000),
        TaggedValue::single(2.5f), TaggedValue::dbl(-7.5), TaggedValue::currency(55000),
        TaggedValue::date(35612.5), TaggedValue::text("even"), TaggedValue::boolean(true), TaggedValue::byte(9),
    };
    int i = 0;
    for (int t = 1; t <= kTeams; ++t)
        for (int w = 1; w <= kGameWeeks; ++w, ++i) {
            s.odds(t, w) = kinds[i % 11];
            s.diffs(t, w) = kinds[(i + 5) % 11];
            s.scores(t, w) = static_cast<std::int16_t>(i * 37 - 9000);
        }
    for (int r = 0; r < kPoolRows; ++r)
        for (int f = 0; f < kPoolFields; ++f) s.pool[r][f] = kinds[(r * 6 + f) % 11];
    s.pool[17][1] = TaggedValue::text(QString(46, QChar(0xE9)));  // the longest text of pool.dat
    s.password = TaggedValue::text(QString::fromUtf8("€pw"));
    add_players(s, 5);
    s.users[4] = QString(21, 'z');

    Saver saver;
    ASSERT_TRUE(saver.save(s));
    const Season back = load_from(dir.path());
    // A week's fee below 0 cannot be right: it reads back as no fee (the file keeps its bytes).
    // A null or a text that is no number cannot be a line, a point difference, a fee or a
    // lock flag: those read back as their defaults; every other field keeps every kind.
    Season want = s;
    for (auto& row : want.pool) {
        if (row[0].is_numeric_kind() && row[0].number() < 0) row[0] = TaggedValue::empty();
        for (int c : {0, 3, 4})
            if (!row[c].reads_as_number()) row[c] = TaggedValue::empty();
    }
    for (int t = 1; t <= kTeams; ++t)
        for (int w = 1; w <= kGameWeeks; ++w)
            for (TaggedValue* v : {&want.odds(t, w), &want.diffs(t, w)})
                if (!v->reads_as_number()) *v = TaggedValue::int16(kNoValue);
    expect_same_tables(back, want);
}

// Defaults saved into an empty directory: the byte layout of each file.
TEST(DataFiles, DefaultsWrittenToAnEmptyDirectory) {
    QTemporaryDir dir;
    Season s = fresh_season(dir.path());
    s.password = TaggedValue::text("none");
    Saver saver;
    ASSERT_TRUE(saver.save(s));

    const QByteArray scores = file_bytes(dir.path(), DataFile::Scores);
    ASSERT_EQ(scores.size(), 1020);
    for (int k = 0; k < 510; ++k) {
        ASSERT_EQ(static_cast<unsigned char>(scores[2 * k]), 0xFF);
        ASSERT_EQ(scores[2 * k + 1], '\0');
    }
    EXPECT_EQ(file_bytes(dir.path(), DataFile::Odds).size(), 5100);
    EXPECT_EQ(record_bytes(dir.path(), DataFile::Odds, 510), QByteArray::fromHex("0200ff00000000000000"));
    EXPECT_EQ(file_bytes(dir.path(), DataFile::Pool).size(), 5400);
    EXPECT_EQ(file_bytes(dir.path(), DataFile::User).size(), 50);  // password and the "eof" slot
    EXPECT_EQ(file_bytes(dir.path(), DataFile::Picks), QByteArray(399 * 3, ' '));
    // The five read-only files are never written by Save.
    for (DataFile f : {DataFile::Teams, DataFile::Where, DataFile::Matchups, DataFile::Days, DataFile::Options})
        EXPECT_FALSE(QFile::exists(data_file_path(dir.path(), f))) << data_file_name(f);
}

// Fields 2 and 5 that were never set are the 2-byte tag 0 and read back as empty.
TEST(DataFiles, ReservedPoolFieldsWrittenAsTagZero) {
    QTemporaryDir dir;
    copy_bundled(dir.path());
    Season s = load_from(dir.path());
    Saver saver;
    ASSERT_TRUE(saver.save(s));
    for (int r = 0; r < kPoolRows; ++r)
        for (int f : {2, 5}) {
            const QByteArray rec = record_bytes(dir.path(), DataFile::Pool, pool_record(r, f));
            EXPECT_EQ(rec.left(2), QByteArray(2, '\0'));
            EXPECT_EQ(decode_tagged(rec), TaggedValue());
        }
    EXPECT_EQ(record_bytes(dir.path(), DataFile::Pool, pool_record(3, 0)).left(10),
              QByteArray::fromHex("05000000000000001440"));  // fee 5 as a double
}

// Three players: user.dat records 1 to 5 (5 = "eof"), picks.dat records 1 to 1596; an older,
// longer user.dat keeps its records 6 on, which the load does not read.
TEST(DataFiles, PlayerCountRulesOfTheSave) {
    QTemporaryDir dir;
    Season s = fresh_season(dir.path());
    s.password = TaggedValue::text("none");
    add_players(s, 10);
    Saver saver;
    ASSERT_TRUE(saver.save(s));
    const QByteArray old_user = file_bytes(dir.path(), DataFile::User);
    ASSERT_EQ(old_user.size(), 12 * 25);

    add_players(s, 3);
    s.users[0] = "Ann";
    ASSERT_TRUE(saver.save(s));
    const QByteArray user = file_bytes(dir.path(), DataFile::User);
    ASSERT_EQ(user.size(), 12 * 25);
    EXPECT_EQ(decode_tagged(record_bytes(dir.path(), DataFile::User, 2)), TaggedValue::text("Ann"));
    EXPECT_EQ(decode_tagged(record_bytes(dir.path(), DataFile::User, 5)), TaggedValue::text("eof"));
    EXPECT_EQ(user.mid(5 * 25), old_user.mid(5 * 25));
    EXPECT_EQ(file_bytes(dir.path(), DataFile::Picks).size(), 11 * 399 * 3);  // the old 10 players' length

    QTemporaryDir fresh;
    s.app_path = fresh.path();
    ASSERT_TRUE(saver.save(s));
    EXPECT_EQ(file_bytes(fresh.path(), DataFile::User).size(), 5 * 25);
    EXPECT_EQ(file_bytes(fresh.path(), DataFile::Picks).size(), 1596 * 3);

    const Season back = load_from(dir.path());
    EXPECT_EQ(player_count(back), 3);
    EXPECT_EQ(back.users[0], "Ann");
    EXPECT_EQ(back.users[3], "eof");
    EXPECT_EQ(back.users[4], "eof");
    EXPECT_EQ(back.picks[2][15][5], s.picks[2][15][5]);
}

// user.dat whose record 2 holds "eof": no players, and picks.dat is still read for slot 0.
TEST(DataFiles, EmptyPlayerListStillReadsSlotZeroPicks) {
    QTemporaryDir dir;
    copy_bundled(dir.path());
    QByteArray picks = file_bytes(dir.path(), DataFile::Picks);
    picks.replace(0, 3, "0  ");
    picks.append(QByteArray(399 * 3, 'x'));  // slot 1 is not read
    write_bytes(data_file_path(dir.path(), DataFile::Picks), picks);
    const Season s = load_from(dir.path());
    EXPECT_EQ(player_count(s), 0);
    EXPECT_EQ(s.picks[0][0][0], (PickCell{QChar('0'), QChar(' '), QChar(' ')}));
    EXPECT_EQ(s.picks[1][0][0], (PickCell{QChar(' '), QChar(' '), QChar(' ')}));
    EXPECT_EQ(s.password, TaggedValue::text("none"));
}

// The load's captions in order, and the bar at each change of caption.
TEST(DataFiles, LoadGaugeStepsWithFortyPlayers) {
    QTemporaryDir dir;
    copy_bundled(dir.path());
    {
        Season s = load_from(dir.path());
        add_players(s, 40);
        Saver saver;
        ASSERT_TRUE(saver.save(s));
    }
    Season s = fresh_season(dir.path());
    RecordingGauge g;
    load_data_files(s, g);
    ASSERT_EQ(g.captions.size(), 4u);
    EXPECT_EQ(g.captions[0].text, "Loading Pool Data");
    // Pool and teams clamp at 100; the bar is reset before user.dat, which advances once per
    // record read (40 names and the "eof" record).
    EXPECT_EQ(g.captions[1].text, "Loading User Data");
    EXPECT_EQ(g.captions[1].value_before, 0);  // the bar went to 0 first, then the caption
    EXPECT_EQ(g.captions[2].text, "Loading Program Data");
    EXPECT_EQ(g.captions[2].value_before, 82);  // 41 slots read, 2 each (100 / 40 = 2.5 -> 2)
    EXPECT_EQ(g.captions[3].text, "Setting Up the Data");
    EXPECT_EQ(g.captions[3].value_before, 90);  // 30 teams, 3 each
    EXPECT_EQ(g.value(), 30);                   // options: 30 records, 1 each
    EXPECT_EQ(player_count(s), 40);
}

TEST(DataFiles, ReadOnlyLoadCreatesNothing) {
    QTemporaryDir dir;
    Season s = load_from(dir.path(), /*create=*/false);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(s.matchups(3, 4), "bye");
    EXPECT_EQ(player_count(s), 0);

    load_from(dir.path(), /*create=*/true);
    for (DataFile f : kAllDataFiles) {
        EXPECT_TRUE(QFile::exists(data_file_path(dir.path(), f))) << data_file_name(f);
        EXPECT_EQ(file_bytes(dir.path(), f).size(), 0);
    }
}

// Save: hourglass first, the saving caption, the gauge closed and the pointer restored.
TEST(DataFiles, SaveShowsTheGaugeAndRestoresThePointer) {
    QTemporaryDir dir;
    Season s = fresh_season(dir.path());
    Saver saver;
    RecordingGauge g;
    Platform p = saver.platform();
    p.gauge = &g;
    ASSERT_TRUE(save_data_files(s, p));
    EXPECT_EQ(g.shows, 1);
    EXPECT_EQ(g.closes, 1);
    EXPECT_EQ(g.captions.size(), 0u);
    EXPECT_EQ(g.last_text, "One moment . . . saving data files.");
    EXPECT_EQ(g.prev_value, 79);  // the bar before closing: 30 teams + 30 + 18 rows + 1 player
    EXPECT_FALSE(g.saving_flag);
    EXPECT_FALSE(g.visible());
    EXPECT_EQ(saver.pointer.calls, (std::vector<bool>{true, false}));
}

// The grids' texts are decoded once per load and shared: texts of every length a record
// holds, alike but for one character (first, last, either side of the eighth), each load
// back as written.
TEST(DataFiles, GridTextsOfEveryLengthLoadAsWritten) {
    QTemporaryDir dir;
    Season s = fresh_season(dir.path());
    const QString chars = QStringLiteral("abcdefghijklmnopqr\u00e9");
    auto text = [&](int n, int variant) {
        QString t(n, QChar('x'));
        if (n > 0) t[(variant * 7) % n] = chars[variant % chars.size()];
        return t;
    };
    for (int t = 1; t <= kTeams; ++t)
        for (int w = 1; w <= kGameWeeks; ++w) {
            const int k = t * kGameWeeks + w;
            s.matchups(t, w) = text(k % 17, k / 17);  // up to 16 characters in 20 bytes
            s.where(t, w) = text(k % 7, k / 7);       // up to 6 in 10
            s.days(t, w) = text((k + 3) % 7, k / 5);
        }
    QString error;
    ASSERT_EQ(write_all_data_files(s, dir.path(), &error), 0) << error.toStdString();
    const Season back = load_from(dir.path());
    for (int t = 1; t <= kTeams; ++t)
        for (int w = 1; w <= kGameWeeks; ++w) {
            ASSERT_EQ(back.matchups(t, w), s.matchups(t, w)) << t << " " << w;
            ASSERT_EQ(back.where(t, w), s.where(t, w)) << t << " " << w;
            ASSERT_EQ(back.days(t, w), s.days(t, w)) << t << " " << w;
        }
}

// Every cell that holds a short text read from the files shares it: a cell changed in
// place leaves the others, and the next load, as the files hold them. A season of more
// different texts than are kept for the run (every grid cell its own text, read twice)
// still loads each as written.
TEST(DataFiles, SharedTextsStayAsReadWhenACellChanges) {
    {
        QTemporaryDir dir;
        copy_bundled(dir.path());
        Season s = load_from(dir.path());
        ASSERT_EQ(s.days(1, 1), "sun");
        ASSERT_EQ(s.days(2, 1), "sun");
        ASSERT_EQ(s.teams[1], "Arizona");
        s.days(1, 1)[0] = QChar('f');
        s.teams[1].append(QStringLiteral(" Cardinals"));
        EXPECT_EQ(s.days(1, 1), "fun");
        EXPECT_EQ(s.days(2, 1), "sun");
        EXPECT_EQ(s.teams[1], "Arizona Cardinals");
        EXPECT_EQ(s.team_list[0], "Arizona");
        const Season again = load_from(dir.path());
        EXPECT_EQ(again.days(1, 1), "sun");
        EXPECT_EQ(again.teams[1], "Arizona");
    }
    QTemporaryDir dir;
    Season s = fresh_season(dir.path());
    for (int t = 1; t <= kTeams; ++t)
        for (int w = 1; w <= kGameWeeks; ++w) {
            const int k = static_cast<int>(grid_record(t, w));
            s.where(t, w) = QStringLiteral("w%1").arg(k);
            s.days(t, w) = QStringLiteral("d%1").arg(k);
            s.matchups(t, w) = QStringLiteral("matchup %1/510").arg(k);
        }
    QString error;
    ASSERT_EQ(write_all_data_files(s, dir.path(), &error), 0) << error.toStdString();
    for (int round = 0; round < 2; ++round) {
        const Season back = load_from(dir.path());
        for (int t = 1; t <= kTeams; ++t)
            for (int w = 1; w <= kGameWeeks; ++w) {
                ASSERT_EQ(back.where(t, w), s.where(t, w)) << round << " " << t << " " << w;
                ASSERT_EQ(back.days(t, w), s.days(t, w)) << round << " " << t << " " << w;
                ASSERT_EQ(back.matchups(t, w), s.matchups(t, w)) << round << " " << t << " " << w;
            }
    }
}
