#include "data/shared_texts.h"

#include "data/record_codec.h"

#include <mutex>

namespace o97 {

namespace {

// Open addressing: past half full, a new text is no longer kept.
constexpr std::size_t kKept = SharedTexts::kSlots / 2;
constexpr std::size_t kChars = kKept * SharedTexts::kLongest;

struct Store {
    std::recursive_mutex lock;
    SharedTexts::Slot table[SharedTexts::kSlots];
    char16_t chars[kChars];
    std::size_t kept = 0;
    std::size_t used_chars = 0;
};

Store& store() {
    // Never freed: cells all through the program refer to its characters until it ends.
    static Store* const s = new Store();
    return *s;
}

}  // namespace

SharedTexts::SharedTexts() {
    Store& st = store();
    st.lock.lock();
    table_ = st.table;
    chars_ = st.chars;
}

SharedTexts::~SharedTexts() { store().lock.unlock(); }

QString SharedTexts::decode(const char* bytes, int count) { return decode_cp1252(bytes, count); }

QString SharedTexts::keep(const char* bytes, int count, std::uint64_t a, std::uint64_t b, std::size_t h) {
    QString t = decode_cp1252(bytes, count);
    Store& st = store();
    if (st.kept >= kKept) return t;
    char16_t* kept = st.chars + st.used_chars;
    std::memcpy(kept, t.constData(), sizeof(char16_t) * static_cast<std::size_t>(count));
    st.table[h] = {a, b, static_cast<std::uint32_t>(count + 1), static_cast<std::uint32_t>(st.used_chars)};
    st.used_chars += static_cast<std::size_t>(count);
    ++st.kept;
    return QString(QString::DataPointer::fromRawData(kept, count));
}

}  // namespace o97
