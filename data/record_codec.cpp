/*
 * Converts values to and from the little-endian bytes of fixed-length records. Tagged values go
 * through encode_tagged and decode_tagged, which mirror each other kind by kind, while scores and
 * picks are bare bytes without a tag. Text rests on kHigh in both directions: kDecode is built
 * from it for reading, and cp1252_byte searches it for writing. Bulk reading of picks tries vector
 * code for plain ASCII first and falls back to the table when a byte has its high bit set. The
 * pointer forms for scores and picks leave buffer sizes to the caller.
 */
#include "data/record_codec.h"

#include "data/record_file.h"

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace o97 {

namespace {

// Windows-1252 bytes 0x80..0x9F; the unassigned ones stand for the C1 control characters.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Every byte's character.
struct DecodeTable {
    char16_t c[256];
    constexpr DecodeTable() : c{} {
        // Byte 0x93 takes kHigh[19], U+201C; byte 0x41 stays U+0041.
        for (int b = 0; b < 256; ++b) c[b] = b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : static_cast<char16_t>(b);
    }
};
constexpr DecodeTable kDecode;

std::optional<char> cp1252_byte(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    // The euro sign U+20AC sits at index 0 and becomes 0x80. U+0080 itself is not in the table, so
    // it cannot be encoded.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

template <typename T>
T get_le(const char* p) {
    typename std::make_unsigned<T>::type u = 0;
    // Going through unsigned char keeps a high byte from being sign-extended over the upper bits.
    // For a 16-bit T, FF FF gives 0xFFFF, which the copy below turns into -1.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        u |= static_cast<decltype(u)>(static_cast<unsigned char>(p[i])) << (8 * i);
    T v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

template <typename T>
void put_le(char* p, T v) {
    typename std::make_unsigned<T>::type u;
    std::memcpy(&u, &v, sizeof v);
    // 300 is 0x012C and is written 2C 01, whatever the machine's own byte order.
    for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

int payload_size(Kind k) {
    switch (k) {
    case Kind::Empty: case Kind::Null: return 0;
    case Kind::Int16: case Kind::Boolean: return 2;
    case Kind::Int32: case Kind::Single: return 4;
    case Kind::Double: case Kind::Currency: case Kind::Date: return 8;
    case Kind::Byte: return 1;
    // A text's size depends on its value, so callers handle Text before asking; -1 must not enter
    // their sums.
    case Kind::Text: return -1;
    }
    return -2;
}

}  // namespace

std::optional<QByteArray> encode_cp1252(const QString& s) {
    QByteArray out;
    out.reserve(s.size());
    for (QChar c : s) {
        const auto b = cp1252_byte(c.unicode());
        if (!b) return std::nullopt;
        out.append(*b);
    }
    return out;
}

QString decode_cp1252(const char* bytes, int n) {
    QString out(n, Qt::Uninitialized);
    QChar* d = out.data();
    for (int i = 0; i < n; ++i) d[i] = QChar(kDecode.c[static_cast<unsigned char>(bytes[i])]);
    return out;
}

std::optional<int> tagged_size(const TaggedValue& v) {
    if (v.kind() == Kind::Text) {
        const auto bytes = encode_cp1252(v.raw_text());
        if (!bytes) return std::nullopt;
        // Two bytes of tag, two of count, one per character: a five-letter name takes 9 bytes.
        // encode_tagged lays texts out the same way.
        return 4 + static_cast<int>(bytes->size());
    }
    return 2 + payload_size(v.kind());
}

int encode_tagged(const TaggedValue& v, int record_length, QByteArray* out) {
    // Encoded into a local record first, because the pointer form can fail with part of a text
    // already written.
    QByteArray rec(record_length, '\0');
    if (const int e = encode_tagged(v, record_length, rec.data())) return e;
    *out = rec;
    return 0;
}

int encode_tagged(const TaggedValue& v, int record_length, char* p) {
    const Kind k = v.kind();
    if (k == Kind::Text) {
        const QString& t = v.raw_text();
        // Each character takes exactly one byte, so the encoded length is known before any is
        // converted.
        if (4 + t.size() > record_length) {
            // Still a text that cannot be held is that failure, whatever its length.
            if (!encode_cp1252(t)) return kErrTextNotEncodable;
            return kErrRecordTooLong;
        }
        for (int i = 0; i < t.size(); ++i) {
            const auto b = cp1252_byte(t[i].unicode());
            if (!b) return kErrTextNotEncodable;
            p[4 + i] = *b;
        }
        // Clears what the text does not cover, so that old buffer contents stay out of the record:
        // 5 characters in a 20-byte record leave 20 - 4 - 5 = 11 bytes.
        std::memset(p + 4 + t.size(), 0, static_cast<std::size_t>(record_length - 4 - t.size()));
        put_le<std::uint16_t>(p, 8);
        put_le<std::uint16_t>(p + 2, static_cast<std::uint16_t>(t.size()));
        return 0;
    }
    if (2 + payload_size(k) > record_length) return kErrRecordTooLong;
    std::memset(p, 0, static_cast<std::size_t>(record_length));
    // The enum's own number is the tag in the file, so its values must agree with the case labels
    // in decode_tagged.
    put_le<std::uint16_t>(p, static_cast<std::uint16_t>(k));
    char* q = p + 2;
    switch (k) {
    case Kind::Empty: case Kind::Null: case Kind::Text: break;
    case Kind::Int16: put_le<std::int16_t>(q, static_cast<std::int16_t>(v.raw_int())); break;
    // True is written as FF FF; decode_tagged takes any nonzero value as true.
    case Kind::Boolean: put_le<std::int16_t>(q, v.raw_int() ? -1 : 0); break;
    case Kind::Int32: put_le<std::int32_t>(q, static_cast<std::int32_t>(v.raw_int())); break;
    case Kind::Single: {
        // Narrowed to a float before its bits are taken, since this kind has a four-byte payload.
        const float f = static_cast<float>(v.raw_double());
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        put_le<std::uint32_t>(q, u);
        break;
    }
    case Kind::Double: case Kind::Date: {
        const double d = v.raw_double();
        std::uint64_t u;
        std::memcpy(&u, &d, 8);
        put_le<std::uint64_t>(q, u);
        break;
    }
    case Kind::Currency: put_le<std::int64_t>(q, v.raw_int()); break;
    case Kind::Byte: q[0] = static_cast<char>(v.raw_int() & 0xFF); break;
    }
    return 0;
}

bool decode_tagged(const char* rec, int len, TaggedValue& out, SharedTexts* texts) {
    if (len < 2) return false;
    const std::uint16_t tag = get_le<std::uint16_t>(rec);
    const char* q = rec + 2;
    const int room = len - 2;
    // Compares a payload with the bytes after the tag: a 5-byte record has room for 3, so a 32-bit
    // integer does not fit. Such a case breaks to the final return with out unchanged.
    auto fits = [&](int n) { return n <= room; };
    switch (tag) {
    case 0: out = TaggedValue::empty(); return true;
    case 1: out = TaggedValue::null(); return true;
    case 2: if (!fits(2)) break; out = TaggedValue::int16(get_le<std::int16_t>(q)); return true;
    case 3: if (!fits(4)) break; out = TaggedValue::int32(get_le<std::int32_t>(q)); return true;
    case 4: {
        if (!fits(4)) break;
        const std::uint32_t u = get_le<std::uint32_t>(q);
        float f;
        std::memcpy(&f, &u, 4);
        out = TaggedValue::single(f);
        return true;
    }
    case 5: case 7: {
        if (!fits(8)) break;
        const std::uint64_t u = get_le<std::uint64_t>(q);
        double d;
        std::memcpy(&d, &u, 8);
        // Both kinds share the 8-byte double form; only the tag tells them apart.
        out = tag == 5 ? TaggedValue::dbl(d) : TaggedValue::date(d);
        return true;
    }
    case 6: if (!fits(8)) break; out = TaggedValue::currency(get_le<std::int64_t>(q)); return true;
    case 8: {
        QString t;
        if (!decode_text_cell(rec, len, t, texts)) break;
        out = TaggedValue::text(t);
        return true;
    }
    case 11: if (!fits(2)) break; out = TaggedValue::boolean(get_le<std::int16_t>(q) != 0); return true;
    case 17: if (!fits(1)) break; out = TaggedValue::byte(static_cast<std::uint8_t>(q[0])); return true;
    default: break;
    }
    return false;
}

std::optional<TaggedValue> decode_tagged(const char* rec, int len) {
    TaggedValue v;
    if (!decode_tagged(rec, len, v)) return std::nullopt;
    return v;
}

std::optional<QString> decode_text_cell(const char* rec, int len) {
    QString t;
    if (!decode_text_cell(rec, len, t)) return std::nullopt;
    return t;
}

QByteArray encode_score(std::int16_t v) {
    QByteArray r(2, '\0');
    put_le<std::int16_t>(r.data(), v);
    return r;
}

std::optional<std::int16_t> decode_score(const QByteArray& rec) {
    // The pointer form reads two bytes unchecked, so the length is tested here; further bytes are
    // ignored.
    if (rec.size() < 2) return std::nullopt;
    return decode_score(rec.constData());
}

std::int16_t decode_score(const char* rec) { return get_le<std::int16_t>(rec); }

std::optional<QByteArray> encode_pick(const PickCell& c) {
    QByteArray r(3, ' ');
    if (!encode_pick(c, r.data())) return std::nullopt;
    return r;
}

bool encode_pick(const PickCell& c, char* out) {
    const char16_t a = c[0].unicode(), b = c[1].unicode(), d = c[2].unicode();
    // The OR of the three code units reaches 0x80 as soon as one of them does, so one comparison
    // covers them all.
    if ((a | b | d) < 0x80) {  // plain ASCII, as nearly every pick is
        out[0] = static_cast<char>(a);
        out[1] = static_cast<char>(b);
        out[2] = static_cast<char>(d);
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        const auto b = cp1252_byte(c[i].unicode());
        // On this return out may already hold one or two new characters.
        if (!b) return false;
        out[i] = *b;
    }
    return true;
}

std::optional<PickCell> decode_pick(const QByteArray& rec) {
    if (rec.size() < 3) return std::nullopt;
    return decode_pick(rec.constData());
}

#ifdef __SSE2__
namespace {

// n >= 16 bytes of plain ASCII widened to their code points at d, sixteen at a time: chunks
// at 0, 16, 32, ... and a last one ending at n (overlapping the one before). False when a
// byte has its high bit set (d then holds bytes to be written again). Inlined, so that a
// constant n unrolls.
[[gnu::always_inline]] inline bool widen_ascii(const char* rec, int n, char* d) {
    const __m128i zero = _mm_setzero_si128();
    __m128i high = zero;
    for (int i = 0;; i += 16) {
        // For 57 bytes the chunks start at 0, 16, 32 and then 41 instead of 48, so that the last
        // load ends exactly at the end.
        const int at = i + 16 <= n ? i : n - 16;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rec + at));
        high = _mm_or_si128(high, v);
        // Interleaving with zero bytes makes each byte the low half of a 16-bit unit: 41 becomes
        // 41 00, the little-endian form of U+0041.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 2 * at), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 2 * at + 16), _mm_unpackhi_epi8(v, zero));
        if (at + 16 >= n) break;
    }
    return _mm_movemask_epi8(high) == 0;
}

}  // namespace
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define O97_PICKS_AVX2 1
namespace {

// count whole field slots of plain ASCII widened with AVX2, each row's 57 bytes as four
// sixteen-byte chunks (the last ending at the row's end, overlapping the one before), each
// widened in one step. Returns the slots done: all of them, or those before the first
// that holds a byte with its high bit set (left for the general decoding).
[[gnu::target("avx2")]] int widen_rows_avx2(const char* rec, int count, std::array<PickCell, kPickWeeks>* rows) {
    // The fixed offsets below depend on 57-byte rows: the last load covers 41 + 16 = 57 bytes, the
    // last store 82 + 32 = 114.
    static_assert(3 * kFilePickWeeks == 57 && sizeof(rows[0]) >= 2 * 57);
    for (int f = 0; f < count; ++f, rec += 3 * kFilePickWeeks) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rec));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rec + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rec + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rec + 41));
        // Tested before the row's first store, so row f is still untouched when its index is
        // returned.
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) != 0) return f;
        char* out = reinterpret_cast<char*>(rows[f].data());
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_cvtepu8_epi16(a));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32), _mm256_cvtepu8_epi16(b));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 64), _mm256_cvtepu8_epi16(c));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 82), _mm256_cvtepu8_epi16(d));
    }
    return count;
}

bool has_avx2() {
    // The processor is asked once. This must be checked before widen_rows_avx2 is called, whose
    // instructions fail on a processor without AVX2.
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

}  // namespace
#endif

// rows must have an entry for each slot that have starts, as the general loop is bounded by have
// alone. With 19 weeks a slot and 45 records, slots 0 and 1 are whole and the last 45 - 38 = 7
// records go into rows[2], whose later cells keep their contents.
void decode_pick_rows(const char* rec, int have, std::array<PickCell, kPickWeeks>* rows) {
    static_assert(3 * kFilePickWeeks >= 16);
    int f = 0;
#ifdef O97_PICKS_AVX2
    if (have >= kFilePickWeeks && has_avx2()) {
        f = widen_rows_avx2(rec, std::min(kFilePickFields, have / kFilePickWeeks), rows);
        rec += 3 * kFilePickWeeks * f;
    }
#endif
    // Goes on from the row where the AVX2 pass stopped; after a row with a high byte, the
    // remaining ones are decoded here too.
    for (; f * kFilePickWeeks < have; ++f, rec += 3 * kFilePickWeeks) {
        const int count = std::min(kFilePickWeeks, have - f * kFilePickWeeks);
#ifdef __SSE2__
        // A row refused here may be partly filled with wrong characters; decode_picks then writes
        // it afresh.
        if (count == kFilePickWeeks && widen_ascii(rec, 3 * kFilePickWeeks, reinterpret_cast<char*>(rows[f].data())))
            continue;
#endif
        decode_picks(rec, count, rows[f].data());
    }
}

void decode_picks(const char* rec, int count, PickCell* out) {
    // Straight into the cells: a cell returned by value and copied costs more than its
    // decoding. Plain ASCII (as picks nearly always are) is its own code points, widened
    // sixteen bytes at a time.
    const int n = 3 * count;
    char* d = reinterpret_cast<char*>(out);  // count cells of three 16-bit characters
#ifdef __SSE2__
    // Five cells are 15 bytes, too few for a 16-byte load, and go to the loops below.
    if (n >= 16 && widen_ascii(rec, n, d)) return;
#endif
    bool plain = true;
    for (int i = 0; i < n; ++i) plain &= static_cast<unsigned char>(rec[i]) < 0x80;
    if (plain) {
        for (int i = 0; i < n; ++i) {
            const char16_t c = static_cast<unsigned char>(rec[i]);
            std::memcpy(d + 2 * i, &c, 2);
        }
        return;
    }
    // Rewrites each cell from the first on, including those a refused widen_ascii has filled.
    for (int k = 0; k < count; ++k, rec += 3) {
        out[k][0] = QChar(kDecode.c[static_cast<unsigned char>(rec[0])]);
        out[k][1] = QChar(kDecode.c[static_cast<unsigned char>(rec[1])]);
        out[k][2] = QChar(kDecode.c[static_cast<unsigned char>(rec[2])]);
    }
}

// The decoders above write a run of cells as raw 16-bit units, with cell k at byte 6 * k. Padding
// inside a cell would shift all that follow.
static_assert(sizeof(PickCell) == 6, "a pick cell is three 16-bit characters, side by side");

PickCell decode_pick(const char* rec) {
    return {QChar(kDecode.c[static_cast<unsigned char>(rec[0])]), QChar(kDecode.c[static_cast<unsigned char>(rec[1])]),
            QChar(kDecode.c[static_cast<unsigned char>(rec[2])])};
}

}  // namespace o97
