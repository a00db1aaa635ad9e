#pragma once
// A game's line and a final score as the scores screen takes them, read from the text of a
// games list (the season tool's build and its --update share this one reading).

#include <QString>
#include <optional>

namespace o97 {

// The scores screen's ranges: a score from 0 to kMaxScore, a line of more than 0 and less
// than kMaxLine points, at most kMaxLineText characters as typed (what a 10-byte odds record
// holds).
constexpr int kMaxScore = 75;
constexpr double kMaxLine = 35;
constexpr int kMaxLineText = 6;

// The home team's line of a games list: empty (no line given), "off" or "even" in any case,
// or the points with an optional sign ("+3", "-3.5", "3."), negative when the visitor is
// favoured; 0 is "even". Only plain decimal numbers: no exponent, no other digits.
struct LineField {
    enum class Kind { None, Off, Even, Points };
    Kind kind = Kind::None;
    QString typed;              // Points: the favourite's line as typed, without its sign
    bool home_favoured = true;  // Points: which team the line favours
};
// nullopt with *why set ("line \"1e1\" is not ...") when the field is none of these.
std::optional<LineField> read_line_field(const QString& field, QString* why);

// A score field: empty (not played: nullopt in *score) or a whole number 0..kMaxScore.
// False with *why set ("home score \"80\" is not ...", side naming the team).
bool read_score_field(const QString& field, const char* side, std::optional<int>* score, QString* why);

}  // namespace o97
