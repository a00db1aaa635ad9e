/*
 * Turns a cell's tagged payload into a number, a 16-bit integer or text, and compares cells.
 * Integer-like kinds and currency read the integer member, single, double and date the floating
 * one, and text is parsed on each request. Text goes first through a quick path for short
 * decimals, then through a full scan that also takes exponents. Failures are an empty optional in
 * the parsing layer and become a DataError in number(), which to_int16() builds on.
 */
#include "data/tagged_value.h"

#include "data/format.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace o97 {

bool TaggedValue::is_numeric_kind() const {
    switch (kind_) {
    case Kind::Int16: case Kind::Int32: case Kind::Single: case Kind::Double:
    case Kind::Currency: case Kind::Date: case Kind::Boolean: case Kind::Byte:
        return true;
    default:
        return false;
    }
}

// Gathers the digits into one integer and divides once: "-3.5" gives whole 35 and decimals 1, so
// 35 / 10 = 3.5, then negated. "5." and ".5" pass; a lone sign or point does not. *out is written
// only on success.
bool short_decimal_value(const QChar* p, int n, double* out) {
    int i = 0;
    bool negative = false;
    if (i < n && (p[i] == '+' || p[i] == '-')) negative = p[i++] == '-';
    int digits = 0, decimals = 0;
    bool point = false;
    std::int64_t whole = 0;
    for (; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c >= '0' && c <= '9') {
            // Leading zeros count too. Fifteen digits stay below 2^53, so whole converts to double
            // exactly, and decimals cannot run past the end of kTens.
            if (++digits > 15) return false;
            if (point) ++decimals;
            whole = whole * 10 + (c - '0');
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    // Both the digits and the power of ten are exact doubles, so their correctly rounded
    // quotient is the correctly rounded decimal, as the text conversion gives it.
    static constexpr double kTens[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double v = static_cast<double>(whole) / kTens[decimals];
    *out = negative ? -v : v;
    return true;
}

std::optional<double> parse_number_text(const QString& t) { return parse_number_text(QStringView(t)); }

std::optional<double> parse_number_text(QStringView t) {
    const QStringView s = t.trimmed();
    if (s.isEmpty()) return std::nullopt;
    // A false here does not settle the matter: the text may just be longer than 15 digits or carry
    // an exponent, so the scan below decides.
    if (double v; short_decimal_value(s.data(), static_cast<int>(s.size()), &v)) return v;
    int i = 0;
    const int n = s.size();
    if (s[i] == '+' || s[i] == '-') ++i;
    int digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = s[i];
        // QChar::isDigit also accepts digits of other scripts, hence the ASCII test.
        if (c.isDigit() && c.unicode() < 128) ++digits;
        else if (c == '.' && !point) point = true;
        else break;
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        int ed = 0;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++ed; }
        if (ed == 0) return std::nullopt;
    }
    // The scan stopped early at a foreign character, as at the "x" of "3x".
    if (i != n) return std::nullopt;
    bool ok = false;
    const double v = s.toString().toDouble(&ok);  // C locale: QString::toDouble is locale-independent
    if (!ok) return std::nullopt;
    return v;
}

std::optional<double> TaggedValue::try_number() const {
    switch (kind_) {
    case Kind::Empty: return 0.0;
    case Kind::Null: return std::nullopt;
    case Kind::Int16: case Kind::Int32: case Kind::Boolean: case Kind::Byte:
        return static_cast<double>(i_);
    case Kind::Currency: return static_cast<double>(i_) / 10000.0;
    case Kind::Single: case Kind::Double: case Kind::Date: return d_;
    case Kind::Text: return parse_number_text(s_);
    }
    return std::nullopt;
}

double TaggedValue::number() const {
    // The plain kinds without an optional in between (returning one costs more than the
    // conversion).
    switch (kind_) {
    case Kind::Empty: return 0.0;
    case Kind::Int16: case Kind::Int32: case Kind::Boolean: case Kind::Byte: return static_cast<double>(i_);
    case Kind::Single: case Kind::Double: case Kind::Date: return d_;
    default: break;
    }
    // Tested first, so that an empty result from try_number() below can only mean unreadable text.
    if (kind_ == Kind::Null) throw DataError(94, "invalid use of null");
    auto v = try_number();
    if (!v) throw DataError(13, "type mismatch");
    return *v;
}

std::int16_t round_to_int16(double v) {
    // A NaN would pass both range comparisons below and reach the cast.
    if (!std::isfinite(v)) throw DataError(6, "overflow");
    const int old = std::fegetround();
    if (old != FE_TONEAREST) std::fesetround(FE_TONEAREST);  // setting it costs more than the rounding
    // nearbyint follows the current rounding mode: 2.5 gives 2 and 3.5 gives 4 here. The range is
    // tested after rounding, so 32767.5 overflows while -32768.5 still fits.
    const double r = std::nearbyint(v);
    if (old != FE_TONEAREST) std::fesetround(old);
    if (r < -32768.0 || r > 32767.0) throw DataError(6, "overflow");
    return static_cast<std::int16_t>(r);
}

std::int16_t TaggedValue::to_int16() const { return round_to_int16(number()); }

QString TaggedValue::to_text() const {
    switch (kind_) {
    case Kind::Empty: case Kind::Null: return QString();
    case Kind::Text: return s_;
    case Kind::Boolean: return i_ ? QStringLiteral("True") : QStringLiteral("False");
    // Narrowed back to float, since the widened 0.1f would show extra digits as a double.
    case Kind::Single: return plain_single(static_cast<float>(d_));
    default: return plain_number(number());
    }
}

bool TaggedValue::operator==(const TaggedValue& o) const {
    // An Int16 5 and an Int32 5 therefore differ.
    if (kind_ != o.kind_) return false;
    switch (kind_) {
    case Kind::Empty: case Kind::Null: return true;
    case Kind::Text: return s_ == o.s_;
    case Kind::Single: {
        const float a = static_cast<float>(d_), b = static_cast<float>(o.d_);
        // Two NaNs count as equal here, unlike with plain ==, so a cell holding one equals its own
        // copy.
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    case Kind::Double: case Kind::Date:
        return d_ == o.d_ || (std::isnan(d_) && std::isnan(o.d_));
    default: return i_ == o.i_;
    }
}

}  // namespace o97
