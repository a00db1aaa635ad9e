#include "data/record_codec.h"
#include "data/record_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <vector>

using namespace o97;

namespace {

QByteArray bytes(std::initializer_list<int> b) {
    QByteArray out;
    for (int x : b) out.append(static_cast<char>(x));
    return out;
}

QByteArray encoded(const TaggedValue& v, int len) {
    QByteArray r;
    EXPECT_EQ(encode_tagged(v, len, &r), 0);
    return r;
}

}  // namespace

TEST(RecordCodec, ByteVectorsOfTheFileFormat) {
    EXPECT_EQ(encoded(TaggedValue::int16(255), 10), bytes({2, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(encoded(TaggedValue::text("-3.5"), 10), bytes({8, 0, 4, 0, 0x2D, 0x33, 0x2E, 0x35, 0, 0}));
    EXPECT_EQ(encoded(TaggedValue::dbl(7), 10), bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x1C, 0x40}));
    EXPECT_EQ(encoded(TaggedValue(), 50), QByteArray(50, '\0'));
    EXPECT_EQ(encode_score(255), bytes({0xFF, 0}));
    EXPECT_EQ(encode_score(-7), bytes({0xF9, 0xFF}));
    EXPECT_EQ(*encode_pick({QChar('N'), QChar('Y'), QChar(' ')}), QByteArray("NY "));
    EXPECT_EQ(encoded(TaggedValue::boolean(true), 8), bytes({11, 0, 0xFF, 0xFF, 0, 0, 0, 0}));
    EXPECT_EQ(encoded(TaggedValue::currency(-25000), 10),
              bytes({6, 0, 0x58, 0x9E, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(encoded(TaggedValue::byte(200), 8), bytes({17, 0, 200, 0, 0, 0, 0, 0}));
    EXPECT_EQ(encoded(TaggedValue::int32(-2), 8), bytes({3, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0}));
    EXPECT_EQ(encoded(TaggedValue::single(1.5f), 8), bytes({4, 0, 0, 0, 0xC0, 0x3F, 0, 0}));
}

// Every kind decodes from its encoding to the same kind and value, and encodes back to the
// same bytes.
TEST(RecordCodec, EveryKindRoundTrips) {
    const TaggedValue values[] = {
        TaggedValue(), TaggedValue::null(), TaggedValue::int16(-32768), TaggedValue::int16(32767),
        TaggedValue::int32(-2147483647 - 1), TaggedValue::int32(2147483647), TaggedValue::single(-0.1f),
        TaggedValue::single(3.4e38f), TaggedValue::dbl(-0.0), TaggedValue::dbl(1e-300), TaggedValue::dbl(-3.5),
        TaggedValue::currency(INT64_MIN), TaggedValue::currency(123456789), TaggedValue::date(35612.75),
        TaggedValue::text(""), TaggedValue::text("New England"), TaggedValue::text(QString::fromUtf8("Müller€")),
        TaggedValue::boolean(false), TaggedValue::boolean(true), TaggedValue::byte(0), TaggedValue::byte(255),
    };
    for (const auto& v : values) {
        const QByteArray rec = encoded(v, 50);
        const auto back = decode_tagged(rec);
        ASSERT_TRUE(back.has_value()) << int(v.kind());
        EXPECT_EQ(*back, v) << int(v.kind()) << " " << v.to_text().toStdString();
        EXPECT_EQ(encoded(*back, 50), rec);
    }
    const auto nan = decode_tagged(encoded(TaggedValue::dbl(std::nan("")), 10));
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(nan->raw_double()));
}

TEST(RecordCodec, ValuesThatDoNotFitAreRefused) {
    QByteArray out("untouched");
    EXPECT_EQ(encode_tagged(TaggedValue::text("1234567"), 10, &out), kErrRecordTooLong);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(encode_tagged(TaggedValue::text("123456"), 10, &out), 0);  // 6 characters fill 10 bytes
    EXPECT_EQ(encode_tagged(TaggedValue::text(QString(22, 'x')), 25, &out), kErrRecordTooLong);
    EXPECT_EQ(encode_tagged(TaggedValue::text(QString(21, 'x')), 25, &out), 0);
    EXPECT_EQ(encode_tagged(TaggedValue::dbl(5), 8, &out), kErrRecordTooLong);  // options.dat
    EXPECT_EQ(encode_tagged(TaggedValue::text(QString::fromUtf8("日本")), 50, &out), kErrTextNotEncodable);
    EXPECT_EQ(encode_tagged(TaggedValue::text(QString::fromUtf8("\U0001F600")), 50, &out), kErrTextNotEncodable);
    EXPECT_FALSE(encode_pick({QChar(0x3042), QChar(' '), QChar(' ')}).has_value());
}

TEST(RecordCodec, RecordsThatCannotBeDecoded) {
    const struct { const char* name; QByteArray rec; } cases[] = {
        {"unknown tag 9", bytes({9, 0, 1, 2, 3, 4, 5, 6, 7, 8})},
        {"array flag on a double", bytes({5, 0x20, 0, 0, 0, 0, 0, 0, 0x1C, 0x40})},
        {"text count past the record", bytes({8, 0, 7, 0, 'a', 'b', 'c', 'd', 'e', 'f'})},
        {"text count 65535", bytes({8, 0, 0xFF, 0xFF, 'a', 'b', 'c', 'd', 'e', 'f'})},
        {"double in an 8-byte record", bytes({5, 0, 0, 0, 0, 0, 0, 0})},
        {"currency in an 8-byte record", bytes({6, 0, 0, 0, 0, 0, 0, 0})},
        {"one byte", bytes({2})},
        {"no bytes", QByteArray()},
    };
    for (const auto& c : cases) EXPECT_FALSE(decode_tagged(c.rec).has_value()) << c.name;
    EXPECT_FALSE(decode_score(bytes({1})).has_value());
    EXPECT_FALSE(decode_pick(bytes({'a', 'b'})).has_value());
}

TEST(RecordCodec, Windows1252EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = decode_cp1252(all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0xE9], QChar(0x00E9));
    EXPECT_EQ(text[0x81], QChar(0x0081));
    EXPECT_EQ(*encode_cp1252(text), all);
    EXPECT_FALSE(encode_cp1252(QString(QChar(0x0100))).has_value());
    EXPECT_FALSE(encode_cp1252(QString(QChar(0x0080))).has_value());  // not a Windows-1252 character
}

TEST(RecordFile, ErrnoToFileErrorNumbers) {
    const std::pair<int, int> cases[] = {
        {ENOSPC, 61}, {EDQUOT, 61}, {EIO, 57}, {ENOENT, 76}, {ENOTDIR, 76}, {EACCES, 54}, {EROFS, 54},
        {EPERM, 54},  {ETXTBSY, 55}, {ENAMETOOLONG, 64}, {EISDIR, 52}, {ENXIO, 68}, {ENODEV, 68},
        {ENOMEDIUM, 71}, {EMFILE, kErrOther}, {0, 0},
    };
    for (auto [e, code] : cases) EXPECT_EQ(file_error_from_errno(e), code) << e;
}

// A player's run of pick records decodes as its records one by one, field slot by field
// slot: plain runs, a byte with its high bit set at either end of a slot, in the chunk
// that overlaps, in the first and the last slot, and runs that end inside a slot.
TEST(RecordCodec, PlayerPickRowsDecodeAsTheirRecords) {
    constexpr int kRun = kFilePickFields * kFilePickWeeks;
    const struct { const char* name; int have; std::vector<int> high; } cases[] = {
        {"plain", kRun, {}},
        {"high byte first in slot 0", kRun, {0}},
        {"high byte last in slot 20", kRun, {3 * kRun - 1}},
        {"high bytes in the overlapping chunk and mid-run", kRun, {3 * 19 * 4 + 40, 3 * 19 * 4 + 47, 600}},
        {"run ends inside slot 2", 2 * 19 + 5, {}},
        {"run ends inside slot 0 with a high byte", 7, {20}},
        {"one record", 1, {}},
        {"no records", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray run(3 * kRun, '\0');
        for (int i = 0; i < run.size(); ++i) run[i] = static_cast<char>(' ' + (i * 7) % 90);
        for (int at : c.high) run[at] = static_cast<char>(0x80 + at % 32);
        std::array<std::array<PickCell, kPickWeeks>, kPickFields> rows{};
        const PickCell untouched{QChar('?'), QChar('?'), QChar('?')};
        for (auto& row : rows) row.fill(untouched);
        decode_pick_rows(c.have ? run.constData() : nullptr, c.have, rows.data());
        for (int f = 0; f < kPickFields; ++f)
            for (int w = 0; w < kPickWeeks; ++w) {
                const int i = f * kFilePickWeeks + w;
                const bool read = f < kFilePickFields && w < kFilePickWeeks && i < c.have;
                ASSERT_EQ(rows[f][w], read ? decode_pick(run.constData() + 3 * i) : untouched) << f << " " << w;
            }
    }
}
