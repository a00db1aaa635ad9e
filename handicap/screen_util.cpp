#include "handicap/screen_util.h"

#include <charconv>

namespace o97 {

const QString kDataErrorText = data_error_message();

QString completion_message(const Season& s) {
    return QStringLiteral("NFL") + s.season_text + QStringLiteral(" schedule completed");
}

QString won_lost(int won, int lost) {
    // "W-L" as the text arguments would write it, without parsing a pattern.
    char text[32];
    char* end = std::to_chars(text, text + 12, won).ptr;
    *end++ = '-';
    end = std::to_chars(end, end + 12, lost).ptr;
    return QString::fromLatin1(text, end - text);
}

}  // namespace o97
