#include "handicap/screen_util.h"

#include <array>
#include <charconv>

namespace o97 {

const QString kDataErrorText = data_error_message();

QString completion_message(const Season& s) {
    return QStringLiteral("NFL") + s.season_text + QStringLiteral(" schedule completed");
}

namespace {

// The texts "0-0" to "19-19", five places each (left-aligned), fixed in the program: a
// season's records never leave them, and won_lost's texts refer to them without a copy.
constexpr int kSharedRecords = 20;
constexpr int kRecordPlaces = 5;
constexpr int record_length(int won, int lost) { return (won >= 10 ? 2 : 1) + 1 + (lost >= 10 ? 2 : 1); }
constexpr auto kRecordTexts = [] {
    std::array<char16_t, kRecordPlaces * kSharedRecords * kSharedRecords> t{};
    for (int w = 0; w < kSharedRecords; ++w)
        for (int l = 0; l < kSharedRecords; ++l) {
            char16_t* c = t.data() + kRecordPlaces * (w * kSharedRecords + l);
            if (w >= 10) *c++ = static_cast<char16_t>(u'0' + w / 10);
            *c++ = static_cast<char16_t>(u'0' + w % 10);
            *c++ = u'-';
            if (l >= 10) *c++ = static_cast<char16_t>(u'0' + l / 10);
            *c = static_cast<char16_t>(u'0' + l % 10);
        }
    return t;
}();

}  // namespace

QString won_lost(int won, int lost) {
    if (won >= 0 && won < kSharedRecords && lost >= 0 && lost < kSharedRecords)
        return QString::fromRawData(
            reinterpret_cast<const QChar*>(kRecordTexts.data() + kRecordPlaces * (won * kSharedRecords + lost)),
            record_length(won, lost));
    // "W-L" as the text arguments would write it, without parsing a pattern.
    char text[32];
    char* end = std::to_chars(text, text + 12, won).ptr;
    *end++ = '-';
    end = std::to_chars(end, end + 12, lost).ptr;
    return QString::fromLatin1(text, end - text);
}

}  // namespace o97
