#pragma once
// The short texts that a load reads over and over ("h", "sun", a team's name, a line such
// as "-3.5", a player's name): each is decoded once and kept once for the whole run, and
// every cell that holds it refers to that one copy without counting references (as a
// literal does), so putting it into a cell, and letting the cell's old text go, costs no
// reference counting. Longer texts, and every new text once the store is full, are
// decoded each time as usual.

#include <QString>

#include <cstdint>
#include <cstring>

namespace o97 {

class SharedTexts {
public:
    static constexpr int kLongest = 16;  // characters of the longest text kept

    // One user at a time (a load holds one for its whole length); another thread waits.
    SharedTexts();
    ~SharedTexts();
    SharedTexts(const SharedTexts&) = delete;
    SharedTexts& operator=(const SharedTexts&) = delete;

    // The Windows-1252 text of the count bytes at rec + at, inside a record of len bytes
    // (at + count <= len); nothing outside rec[0..len) is read.
    QString text(const char* rec, int len, int at, int count) {
        if (count > kLongest) return decode(rec + at, count);
        const std::uint64_t a = key_bytes(rec, len, at, count < 8 ? count : 8);
        const std::uint64_t b = count > 8 ? key_bytes(rec, len, at + 8, count - 8) : 0;
        const auto size1 = static_cast<std::uint32_t>(count + 1);
        for (std::size_t h = hash(a, b, size1);; h = (h + 1) & (kSlots - 1)) {
            const Slot& slot = table_[h];
            if (slot.size1 == size1 && slot.a == a && slot.b == b)
                return QString(QString::DataPointer::fromRawData(chars_ + slot.at, count));
            if (slot.size1 == 0) return keep(rec + at, count, a, b, h);
        }
    }

    struct Slot {
        std::uint64_t a, b;   // the bytes, zero past the last
        std::uint32_t size1;  // characters + 1; 0: a free slot
        std::uint32_t at;     // the first character in the store's characters
    };
    static constexpr int kBits = 11;
    static constexpr std::size_t kSlots = std::size_t(1) << kBits;

private:
    // Bytes rec[from..from+n) (n <= 8, from + n <= len) as a little-endian number, zero past
    // the last, with no read outside rec[0..len); loaded straight into registers (a copy
    // through memory stalls the loads that follow it).
    static std::uint64_t key_bytes(const char* rec, int len, int from, int n) {
        if (n <= 0) return 0;
        std::uint64_t v = 0;
        if (from + 8 <= len) {
            std::memcpy(&v, rec + from, 8);
        } else if (len >= 8) {
            std::memcpy(&v, rec + len - 8, 8);
            v >>= 8 * (from + 8 - len);
        } else {
            for (int i = 0; i < n; ++i) v |= std::uint64_t(static_cast<unsigned char>(rec[from + i])) << (8 * i);
        }
        return n >= 8 ? v : v & ((std::uint64_t(1) << (8 * n)) - 1);
    }
    static std::size_t hash(std::uint64_t a, std::uint64_t b, std::uint32_t size1) {
        return ((a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^ size1) >> (64 - kBits);
    }
    static QString decode(const char* bytes, int count);
    // A text not kept yet: kept in free slot h, unless the store is full.
    QString keep(const char* bytes, int count, std::uint64_t a, std::uint64_t b, std::size_t h);

    Slot* table_;
    char16_t* chars_;
};

}  // namespace o97
