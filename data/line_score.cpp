/*
 * Reads a line or a score from typed text and gives either a value or a refusal with its reason.
 * Both readers trim the field, take an empty one as nothing given, and check its characters before
 * Qt converts it, so a form such as "1e1" never reaches the conversion. Range checks follow on the
 * converted number. No state is kept between calls.
 */
#include "data/line_score.h"

#include <cmath>

namespace o97 {

namespace {

bool ascii_digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// [+-] digits [. digits] or [+-] . digits: the numbers a person types for a line.
bool plain_decimal(const QString& t) {
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (ascii_digit(t[i])) ++digits;
        else if (t[i] == QLatin1Char('.') && !point) point = true;
        else return false;
    }
    // A lone sign or point has no digit and fails here, while "3." and ".5" pass.
    return digits > 0;
}

}  // namespace

std::optional<LineField> read_line_field(const QString& field, QString* why) {
    LineField out;
    const QString f = field.trimmed();
    if (f.isEmpty()) return out;
    const QString lower = f.toLower();
    if (lower == QLatin1String("off")) {
        out.kind = LineField::Kind::Off;
        return out;
    }
    if (lower == QLatin1String("even")) {
        out.kind = LineField::Kind::Even;
        return out;
    }
    auto refuse = [&](const QString& text) -> std::optional<LineField> {
        if (why) *why = text;
        return std::nullopt;
    };
    bool ok = false;
    const double v = plain_decimal(f) ? f.toDouble(&ok) : 0.0;
    if (!ok)
        return refuse(QStringLiteral("line \"%1\" is not a line: give the points (such as 3 or -3.5), even or off")
                          .arg(f));
    // "0", "-0" and "0.0" end here, so the sign test further down always has a side to name.
    if (v == 0) {
        out.kind = LineField::Kind::Even;
        return out;
    }
    if (!(std::abs(v) < kMaxLine))
        return refuse(QStringLiteral("line \"%1\" is outside the screen's range (more than 0 and less than %2 "
                                     "points, even or off)")
                          .arg(f)
                          .arg(kMaxLine));
    QString typed = f;
    if (typed.startsWith(QLatin1Char('-')) || typed.startsWith(QLatin1Char('+'))) typed.remove(0, 1);
    // Measured without the sign: "-10.125" leaves "10.125", six characters, which just fits.
    if (typed.size() > kMaxLineText)
        return refuse(QStringLiteral("line \"%1\" is longer than %2 characters").arg(f).arg(kMaxLineText));
    out.kind = LineField::Kind::Points;
    out.typed = typed;
    out.home_favoured = v > 0;
    return out;
}

bool read_score_field(const QString& field, const char* side, std::optional<int>* score, QString* why) {
    const QString f = field.trimmed();
    score->reset();
    if (f.isEmpty()) return true;
    // Five digits at most keep toInt clear of overflow; "00075" still reads as 75.
    bool digits = f.size() <= 5;
    for (QChar c : f) digits = digits && ascii_digit(c);
    const int v = digits ? f.toInt() : -1;
    if (v < 0 || v > kMaxScore) {
        if (why)
            *why = QStringLiteral("%1 score \"%2\" is not a score from 0 to %3").arg(QLatin1String(side), f).arg(kMaxScore);
        return false;
    }
    *score = v;
    return true;
}

}  // namespace o97
