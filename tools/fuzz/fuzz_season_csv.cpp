// Fuzzes the season CSV reader (the season tool's input): any text either fills a season
// or is refused with a message naming a line; a filled season's lines fit their records.

#include "data/season_csv.h"

#include <cstdint>
#include <cstdlib>

using namespace o97;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Season s;  // allocated once: its tables are reset by every fill
    QString error;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (fill_season_from_csv_text(s, text, &error)) {
        for (int t = 1; t <= kTeams; ++t)
            for (int w = 1; w <= kGameWeeks; ++w)
                if (s.odds(t, w).is_text() && s.odds(t, w).raw_text().size() > 6) std::abort();
    } else if (!error.startsWith(QStringLiteral("line "))) {
        std::abort();
    }
    return 0;
}
