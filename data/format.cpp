#include "data/format.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace o97 {

namespace {

// Digits and decimal exponent of v at a count of significant digits (at most 17):
// v = 0.d1d2... x 10^exp.
struct Decimal {
    bool negative = false;
    char digits[24];  // without leading or trailing zeros; none for zero
    int count = 0;    // digits in use
    int exp = 0;      // position of the decimal point relative to the digits
};

// The digits as printf's "%.*e" writes them (std::to_chars is specified so), without
// the C library's formatting machinery.
Decimal to_decimal(double v, int significant) {
    Decimal d;
    if (v == 0.0 || !std::isfinite(v)) return d;
    d.negative = v < 0;
    char buf[64];
    const char* end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, significant - 1).ptr;
    const char* e = std::find(static_cast<const char*>(buf), end, 'e');  // d.ddd...e[+-]xx
    int ex = 0;
    std::from_chars(e + 1 + (e + 1 < end && e[1] == '+'), end, ex);
    for (const char* c = buf; c < e; ++c)
        if (*c != '.') d.digits[d.count++] = *c;
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    d.exp = ex + 1;
    return d;
}

// A short text built in place, for the number texts below.
struct Chars {
    QVarLengthArray<char, 64> c;
    void add(char ch) { c.append(ch); }
    void add(const char* p, qsizetype n) { c.append(p, n); }
    void zeros(qsizetype n) { while (n-- > 0) c.append('0'); }
    QString text() const { return QString::fromLatin1(c.constData(), c.size()); }
};

Decimal to_decimal15(double v) { return to_decimal(v, 15); }

constexpr int kSharedCounts = 1000;

// The digits of 0 to 999, three places for each number (left-aligned), fixed in the
// program: count_text's texts refer to them without a copy.
constexpr int digit_count(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }
constexpr auto kCountDigits = [] {
    std::array<char16_t, 3 * kSharedCounts> t{};
    for (int i = 0; i < kSharedCounts; ++i)
        for (int k = digit_count(i) - 1, v = i; k >= 0; --k, v /= 10) t[3 * i + k] = static_cast<char16_t>(u'0' + v % 10);
    return t;
}();

// The number text of a value at a given count of significant digits: plain decimal
// notation, or d.dddE+xx (at least two exponent digits) when the decimal exponent is
// below -4 or not below the digit count, as the "General" number text writes it.
QString number_text(double v, int significant) {
    if (std::isnan(v)) return QStringLiteral("NaN");
    // A whole number of fewer digits than the significant ones is its digits, in plain
    // decimal notation (the common case: counts, wins, points).
    const double limit = significant >= 15 ? 1e15 : std::pow(10.0, significant);
    if (std::fabs(v) < limit && v == std::trunc(v)) {
        if (v >= 0 && v < kSharedCounts) return count_text(static_cast<int>(v));  // 0 and -0 too: "0"
        return QString::number(static_cast<qlonglong>(v));
    }
    const Decimal d = to_decimal(v, significant);
    if (d.count == 0) return QStringLiteral("0");
    Chars out;
    if (d.negative) out.add('-');
    const int nd = d.count;
    const int e = d.exp - 1;  // v = d1.d2d3... x 10^e
    if (e < -4 || e >= significant) {
        out.add(d.digits[0]);
        if (nd > 1) {
            out.add('.');
            out.add(d.digits + 1, nd - 1);
        }
        out.add(e < 0 ? "E-" : "E+", 2);
        char ed[8];
        const char* ee = std::to_chars(ed, ed + sizeof ed, std::abs(e)).ptr;
        if (ee - ed < 2) out.add('0');
        out.add(ed, ee - ed);
        return out.text();
    }
    if (d.exp <= 0) {
        out.add("0.", 2);
        out.zeros(-d.exp);
        out.add(d.digits, nd);
    } else if (d.exp >= nd) {
        out.add(d.digits, nd);
        out.zeros(d.exp - nd);
    } else {
        out.add(d.digits, d.exp);
        out.add('.');
        out.add(d.digits + d.exp, nd - d.exp);
    }
    return out.text();
}

}  // namespace

QString count_text(int n) {
    if (n < 0 || n >= kSharedCounts) return QString::number(n);
    // No allocation and no reference count: the text is the program's own constant digits
    // (a change to the copy makes it a text of its own).
    return QString::fromRawData(reinterpret_cast<const QChar*>(kCountDigits.data() + 3 * n), digit_count(n));
}

QString plain_number(double v) { return number_text(v, 15); }

QString plain_single(float v) { return number_text(static_cast<double>(v), 7); }

QString format_fixed(double v, const QString& picture) {
    const int point = picture.indexOf('.');
    const int decimals = point < 0 ? 0 : picture.size() - point - 1;
    const Decimal d = to_decimal15(v);
    // The digits of |v| * 10^decimals, rounded half away from zero.
    QVarLengthArray<char, 64> all;
    if (d.count > 0) {
        const int keep = d.exp + decimals;  // number of digits before the rounding point
        if (keep >= 0) {
            all.append(d.digits, std::min(keep, d.count));
            while (all.size() < keep) all.append('0');
            const bool up = keep < d.count && d.digits[keep] >= '5';
            if (all.isEmpty()) all.append('0');
            if (up) {
                qsizetype i = all.size() - 1;
                while (i >= 0 && all[i] == '9') all[i--] = '0';
                if (i < 0) all.insert(all.begin(), '1');
                else ++all[i];
            }
        }
    }
    if (all.isEmpty()) all.append('0');
    while (all.size() < decimals + 1) all.insert(all.begin(), '0');
    const qsizetype int_digits = all.size() - decimals;
    qsizetype first = 0;
    while (first + 1 < int_digits && all[first] == '0') ++first;
    Chars out;
    // The sign goes with the value, not with its rounded digits: -0.04 in "##.0" is "-.0".
    if (d.negative) out.add('-');
    if (!(int_digits - first == 1 && all[first] == '0'))  // "#" writes no leading zero
        out.add(all.constData() + first, int_digits - first);
    if (decimals > 0) {
        out.add('.');
        out.add(all.constData() + int_digits, decimals);
    }
    return out.text();
}

}  // namespace o97
