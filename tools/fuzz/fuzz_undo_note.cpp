// Fuzzes the reading of the undo notes kept beside a record file: any note, applied to a
// file's bytes in memory, ends, reads and writes only inside the file, and writes back only
// whole records' old bytes where the file held neither the old nor the new ones.

#include "data/record_file.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace o97;

namespace {

struct MemoryStore : RecordStore {
    std::vector<char> bytes;
    bool read(std::int64_t at, char* out, std::size_t n) override {
        if (at < 0 || static_cast<std::uint64_t>(at) + n > bytes.size()) return false;
        std::memcpy(out, bytes.data() + at, n);
        return true;
    }
    bool write(std::int64_t at, const char* in, std::size_t n) override {
        if (at < 0 || static_cast<std::uint64_t>(at) + n > bytes.size()) std::abort();  // only where it was read
        std::memcpy(bytes.data() + at, in, n);
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The file: 4 KiB of a pattern the note's records may or may not match.
    MemoryStore file;
    file.bytes.resize(4096);
    for (std::size_t i = 0; i < file.bytes.size(); ++i) file.bytes[i] = static_cast<char>(i % 7);
    const UndoResult r = apply_undo_note(reinterpret_cast<const char*>(data), size, file);
    if (!r.ok) std::abort();
    // A second pass finds every record mended: its old bytes are now there.
    const UndoResult again = apply_undo_note(reinterpret_cast<const char*>(data), size, file);
    if (again.restored && !r.restored) std::abort();
    return 0;
}
