// The stored Pool Master password: its hashed form, log-in checks against it and against
// an old clear-text record, and what Save writes to record 1 of user.dat.

#include "data/data_files.h"
#include "data/password.h"
#include "data/record_codec.h"
#include "data_fixture.h"

#include <gtest/gtest.h>

using namespace o97;
using namespace o97test;

namespace {

Season load_from(const QString& dir) {
    Season s = fresh_season(dir);
    GaugeSeam g;
    load_data_files(s, g);
    return s;
}

bool save(Season& s) {
    HeadlessPlatform hp;
    Platform p = hp.platform();
    return save_data_files(s, p);
}

// Record 1 of user.dat as the text it holds.
QString record1_text(const QString& dir) {
    const QByteArray rec = record_bytes(dir, DataFile::User, 1);
    const auto v = decode_tagged(rec.constData(), rec.size());
    return v ? v->to_text() : QStringLiteral("<undecodable>");
}

}  // namespace

TEST(Password, HashedFormFitsTheRecordAndChecksExactly) {
    const QString stored = hash_password(QStringLiteral("Secret8!"));
    EXPECT_EQ(stored.size(), kHashedPasswordLength);  // 4 + 21 bytes: the 25-byte record
    EXPECT_TRUE(stored.startsWith('$'));
    EXPECT_TRUE(is_hashed_password(stored));
    EXPECT_NE(hash_password(QStringLiteral("Secret8!")), stored);  // a fresh salt each time
    const TaggedValue v = TaggedValue::text(stored);
    EXPECT_TRUE(password_matches(v, QStringLiteral("Secret8!")));
    for (const char* wrong : {"secret8!", "Secret8", "Secret8!!", "", " "}) EXPECT_FALSE(password_matches(v, wrong)) << wrong;
}

TEST(Password, ClearTextRecordAndNoneCompareDirectly) {
    // An older player file keeps the password in clear text; "none" is no password.
    EXPECT_FALSE(is_hashed_password(QStringLiteral("abc")));
    EXPECT_FALSE(is_hashed_password(kNoPassword));
    EXPECT_TRUE(password_matches(TaggedValue::text("abc"), "abc"));
    EXPECT_FALSE(password_matches(TaggedValue::text("abc"), "ABC"));
    EXPECT_FALSE(password_matches(TaggedValue::text("abc"), "abcd"));
    EXPECT_TRUE(password_matches(TaggedValue::text("none"), "none"));

    Season s;
    set_password(s, QStringLiteral("none"));
    EXPECT_EQ(s.password, TaggedValue::text("none"));
    set_password(s, QStringLiteral("pw"));
    EXPECT_TRUE(is_hashed_password(s.password.to_text()));
    EXPECT_TRUE(check_password(s, "pw"));
    const TaggedValue hashed = s.password;
    harden_password(s);  // already hashed: unchanged
    EXPECT_EQ(s.password, hashed);
}

TEST(Password, SaveWritesTheHashNeverTheClearText) {
    QTemporaryDir dir;
    copy_bundled(dir.path());
    Season s = load_from(dir.path());
    EXPECT_EQ(s.password, TaggedValue::text("none"));  // the bundled season has none

    // "none" is kept as it is.
    ASSERT_TRUE(save(s));
    EXPECT_EQ(record1_text(dir.path()), "none");

    // A typed password never reaches the file.
    set_password(s, QStringLiteral("hunter2"));
    ASSERT_TRUE(save(s));
    EXPECT_FALSE(file_bytes(dir.path(), DataFile::User).contains("hunter2"));
    const QString stored = record1_text(dir.path());
    EXPECT_TRUE(is_hashed_password(stored));
    const Season back = load_from(dir.path());
    EXPECT_TRUE(check_password(back, "hunter2"));
    EXPECT_FALSE(check_password(back, "Hunter2"));

    // An old clear-text record is accepted as it is and comes back hashed after a save.
    {
        RecordFile f;
        ASSERT_EQ(f.open(data_file_path(dir.path(), DataFile::User), 25, RecordFile::Mode::ReadWrite), 0);
        ASSERT_EQ(write_text_record(f, 1, QStringLiteral("old")), 0);
        ASSERT_EQ(f.close(), 0);
    }
    Season old = load_from(dir.path());
    EXPECT_EQ(old.password, TaggedValue::text("old"));
    EXPECT_TRUE(check_password(old, "old"));
    ASSERT_TRUE(save(old));
    EXPECT_TRUE(is_hashed_password(record1_text(dir.path())));
    EXPECT_TRUE(check_password(load_from(dir.path()), "old"));
}

TEST(Password, MissingPlayerFileOrRecordReadsAsNone) {
    QTemporaryDir dir;
    copy_bundled(dir.path());
    QFile::remove(data_file_path(dir.path(), DataFile::User));
    EXPECT_EQ(load_from(dir.path()).password, TaggedValue::text("none"));
}

// The pick save writes user.dat through the same record writer: a clear-text password
// from an older file is hashed on its way to the file there too.
TEST(Password, EveryUserFileWriterHashesAClearTextRecord) {
    QTemporaryDir dir;
    Season s;
    s.password = TaggedValue::text(QStringLiteral("old"));
    RecordFile f;
    ASSERT_EQ(f.open(data_file_path(dir.path(), DataFile::User), 25, RecordFile::Mode::ReadWrite), 0);
    ASSERT_EQ(write_user_records(s, player_count(s), f), 0);
    ASSERT_EQ(f.close(), 0);
    const QString stored = record1_text(dir.path());
    EXPECT_TRUE(is_hashed_password(stored));
    EXPECT_TRUE(password_matches(TaggedValue::text(stored), "old"));
}
