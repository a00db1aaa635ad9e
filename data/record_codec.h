#pragma once
// The byte form of a record's value: tagged values (a 2-byte little-endian kind tag, then
// the payload, then padding to the record's end) and the bare records of scores.dat and
// picks.dat. Text is Windows-1252 in the files.

#include "data/season.h"
#include "data/shared_texts.h"
#include "data/tagged_value.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace o97 {

// Windows-1252 text of s, or nullopt when s holds a character that Windows-1252 cannot hold.
// The five bytes that Windows-1252 leaves unassigned (81, 8D, 8F, 90, 9D) stand for the
// control characters U+0081 and so on, so that every byte decodes and encodes back unchanged.
std::optional<QByteArray> encode_cp1252(const QString& s);
QString decode_cp1252(const char* bytes, int n);
inline QString decode_cp1252(const QByteArray& b) { return decode_cp1252(b.constData(), b.size()); }

// The encoded length of v (2 for the tag plus its payload), or nullopt when v holds a
// character Windows-1252 cannot hold.
std::optional<int> tagged_size(const TaggedValue& v);

// Encodes v into a record of record_length bytes, the rest filled with zero bytes.
// 0, kErrRecordTooLong when the encoding is longer than the record, or
// kErrTextNotEncodable; out is left untouched on a failure.
int encode_tagged(const TaggedValue& v, int record_length, QByteArray* out);
// The same into out[0..record_length).
int encode_tagged(const TaggedValue& v, int record_length, char* out);

// Decodes a tagged record. nullopt for an unknown tag, a payload that runs past the record
// (a text count too large for it, a double in an 8-byte record) or a record too short to
// hold a tag.
std::optional<TaggedValue> decode_tagged(const char* rec, int len);
// The same into out (left untouched where the above gives nullopt): false when the record
// cannot be decoded. A text comes from texts when given (see SharedTexts).
bool decode_tagged(const char* rec, int len, TaggedValue& out, SharedTexts* texts = nullptr);
inline std::optional<TaggedValue> decode_tagged(const QByteArray& r) {
    return decode_tagged(r.constData(), r.size());
}

// A tagged record read into a text cell (teams, schedule grids, player names): the text.
// nullopt when the record cannot be decoded or holds another kind (the cell then keeps its
// default: a number's text could be longer than a name's record holds).
std::optional<QString> decode_text_cell(const char* rec, int len);
// The same into cell (left untouched when the record holds no text); a text from texts
// when given.
inline bool decode_text_cell(const char* rec, int len, QString& cell, SharedTexts* texts = nullptr) {
    // Only a text is wanted: check its tag and count before building a value.
    if (len < 4 || rec[0] != 8 || rec[1] != 0) return false;
    const int c = static_cast<unsigned char>(rec[2]) | (static_cast<unsigned char>(rec[3]) << 8);
    if (4 + c > len) return false;
    cell = texts ? texts->text(rec, len, 4, c) : decode_cp1252(rec + 4, c);
    return true;
}
inline std::optional<QString> decode_text_cell(const QByteArray& r) { return decode_text_cell(r.constData(), r.size()); }

// scores.dat: the 16-bit signed little-endian integer alone.
QByteArray encode_score(std::int16_t v);
std::optional<std::int16_t> decode_score(const QByteArray& rec);
std::int16_t decode_score(const char* rec);  // rec holds 2 bytes

// picks.dat: the three characters alone, Windows-1252. nullopt (kErrTextNotEncodable for
// the writer) when a character cannot be held.
std::optional<QByteArray> encode_pick(const PickCell& c);
bool encode_pick(const PickCell& c, char* out);  // 3 bytes; false: not Windows-1252
std::optional<PickCell> decode_pick(const QByteArray& rec);
PickCell decode_pick(const char* rec);  // rec holds 3 bytes
// count records of 3 bytes each into out[0..count-1].
void decode_picks(const char* rec, int count, PickCell* out);
// A player's run of `have` records (field slot by field slot, kFilePickWeeks weeks each; the
// last slot may be short) into rows[f][0..].
void decode_pick_rows(const char* rec, int have, std::array<PickCell, kPickWeeks>* rows);

}  // namespace o97
