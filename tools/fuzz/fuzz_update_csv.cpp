// Fuzzes the --update importer: any games list is either typed into the 1997 season as the
// scores screen takes it or refused with a message naming a line, and a season it was typed
// into still holds only what the screen stores (scores 0 to 75, lines of at most 6
// characters, no other cell changed).

#include "data/season_csv.h"
#include "scores/import.h"

#include <QFile>
#include <cstdint>
#include <cstdlib>

using namespace o97;

namespace {

const Season& season_1997() {
    static const Season s = [] {
        Season x;
        QString text, error;
        if (!read_csv_file(QStringLiteral(O97_GAMES_CSV), &text, &error) || !fill_season_from_csv_text(x, text, &error))
            std::abort();
        return x;
    }();
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Season& base = season_1997();
    static Season s = base;
    QString error;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<int> week = size > 0 && data[0] % 3 == 0 ? std::optional<int>(data[0] % 17 + 1) : std::nullopt;
    const auto typed = update_season_from_csv(s, text, week, &error);
    if (!typed) {
        if (!error.startsWith(QStringLiteral("line "))) std::abort();
        return 0;
    }
    for (int t = 1; t <= kTeams; ++t)
        for (int w = 1; w <= kGameWeeks; ++w) {
            const int score = s.scores(t, w);
            if (score != 255 && (score < 0 || score > 75)) std::abort();
            if (s.odds(t, w).is_text() && s.odds(t, w).raw_text().size() > 6) std::abort();
            if (s.where(t, w) != base.where(t, w) || s.matchups(t, w) != base.matchups(t, w)) std::abort();
        }
    s = base;  // the next input starts from the season as it was
    return 0;
}
