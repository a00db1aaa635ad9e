// Fuzzes the decoding of records: the first byte chooses a record length of the data
// files, the rest is the record. Whatever decodes must encode back into a record of the
// same length and decode again to the same value; the text and bare decoders must accept
// anything of their length; a run of pick records decodes as its records one by one (also
// as a player's run of field slots), and the load's shared texts decode as the plain ones.

#include "data/record_codec.h"
#include "data/record_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace o97;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const int kLengths[] = {2, 3, 8, 10, 18, 20, 25, 50};
    const int len = kLengths[data[0] % 8];
    const char* rec = reinterpret_cast<const char*>(data + 1);
    const int n = static_cast<int>(size - 1) < len ? static_cast<int>(size - 1) : len;

    {
        // The load's decoding, with its shared texts, reads every record as the plain one does.
        SharedTexts texts;
        TaggedValue shared;
        const auto plain = decode_tagged(rec, n);
        if (decode_tagged(rec, n, shared, &texts) != plain.has_value() || (plain && !(shared == *plain))) std::abort();
    }
    if (const auto v = decode_tagged(rec, n)) {
        QByteArray again;
        if (encode_tagged(*v, len, &again) != 0) std::abort();  // what was read fits where it was read
        const auto back = decode_tagged(again);
        if (!back || !(*back == *v)) std::abort();
        if (v->is_text() && decode_text_cell(rec, n) != v->raw_text()) std::abort();
    } else if (decode_text_cell(rec, n)) {
        std::abort();
    }
    if (n >= 3) {
        const PickCell c = decode_pick(rec);
        char out[3];
        if (!encode_pick(c, out) || out[0] != rec[0] || out[1] != rec[1] || out[2] != rec[2]) std::abort();
    }
    // A run of pick records decodes as its records one by one.
    if (size > 1) {
        const int count = static_cast<int>((size - 1) / 3);
        std::vector<PickCell> run(static_cast<std::size_t>(count));
        decode_picks(reinterpret_cast<const char*>(data + 1), count, run.data());
        for (int i = 0; i < count; ++i)
            if (run[i] != decode_pick(reinterpret_cast<const char*>(data + 1) + 3 * i)) std::abort();
    }
    // A player's run of pick records, field slot by field slot, decodes as its records.
    if (size > 1) {
        const int have = std::min(static_cast<int>((size - 1) / 3), kFilePickFields * kFilePickWeeks);
        std::array<std::array<PickCell, kPickWeeks>, kPickFields> rows{};
        decode_pick_rows(reinterpret_cast<const char*>(data + 1), have, rows.data());
        for (int i = 0; i < have; ++i)
            if (rows[i / kFilePickWeeks][i % kFilePickWeeks] != decode_pick(reinterpret_cast<const char*>(data + 1) + 3 * i))
                std::abort();
    }
    if (n >= 2 && encode_score(decode_score(rec)) != QByteArray(rec, 2)) std::abort();
    return 0;
}
