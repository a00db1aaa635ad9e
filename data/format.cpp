#include "data/format.h"

#include <cmath>
#include <cstdio>
#include <array>
#include <string>

namespace o97 {

namespace {

// Digits and decimal exponent of v at a count of significant digits: v = 0.d1d2... x 10^exp.
struct Decimal {
    bool negative = false;
    std::string digits;  // without leading zeros, may be empty for zero
    int exp = 0;         // position of the decimal point relative to the digits
};

Decimal to_decimal(double v, int significant) {
    Decimal d;
    if (v == 0.0 || !std::isfinite(v)) return d;
    d.negative = v < 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));  // d.ddd...e[+-]xx
    std::string s(buf);
    const auto e = s.find('e');
    const int ex = std::stoi(s.substr(e + 1));
    std::string digits;
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') digits += s[i];
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    d.digits = digits;
    d.exp = ex + 1;
    return d;
}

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
    Decimal d = to_decimal(v, significant);
    if (d.digits.empty()) return QStringLiteral("0");
    std::string out;
    if (d.negative) out += '-';
    const int nd = static_cast<int>(d.digits.size());
    const int e = d.exp - 1;  // v = d1.d2d3... x 10^e
    if (e < -4 || e >= significant) {
        out += d.digits[0];
        if (nd > 1) { out += '.'; out += d.digits.substr(1); }
        out += e < 0 ? "E-" : "E+";
        const std::string ed = std::to_string(std::abs(e));
        if (ed.size() < 2) out += '0';
        out += ed;
        return QString::fromStdString(out);
    }
    if (d.exp <= 0) {
        out += "0.";
        out += std::string(-d.exp, '0');
        out += d.digits;
    } else if (d.exp >= nd) {
        out += d.digits;
        out += std::string(d.exp - nd, '0');
    } else {
        out += d.digits.substr(0, d.exp);
        out += '.';
        out += d.digits.substr(d.exp);
    }
    return QString::fromStdString(out);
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
    Decimal d = to_decimal15(v);
    // Integer digits of the rounded value, as a digit string scaled by 10^decimals.
    std::string all;  // digits of |v| * 10^decimals, rounded half away from zero
    if (!d.digits.empty()) {
        const int keep = d.exp + decimals;  // number of digits before the rounding point
        if (keep >= 0) {
            std::string head = d.digits.substr(0, std::min<size_t>(keep, d.digits.size()));
            if (static_cast<int>(head.size()) < keep) head += std::string(keep - head.size(), '0');
            const bool up = keep < static_cast<int>(d.digits.size()) && d.digits[keep] >= '5';
            if (head.empty()) head = "0";
            if (up) {
                int i = static_cast<int>(head.size()) - 1;
                while (i >= 0 && head[i] == '9') { head[i] = '0'; --i; }
                if (i < 0) head.insert(head.begin(), '1');
                else ++head[i];
            }
            all = head;
        }
    }
    if (all.empty()) all = "0";
    while (static_cast<int>(all.size()) < decimals + 1) all.insert(all.begin(), '0');
    std::string intpart = all.substr(0, all.size() - decimals);
    std::string frac = all.substr(all.size() - decimals);
    while (intpart.size() > 1 && intpart[0] == '0') intpart.erase(intpart.begin());
    if (intpart == "0") intpart.clear();  // "#" writes no leading zero
    // The sign goes with the value, not with its rounded digits: -0.04 in "##.0" is "-.0".
    std::string out;
    if (d.negative) out += '-';
    out += intpart;
    if (decimals > 0) { out += '.'; out += frac; }
    return QString::fromStdString(out);
}

}  // namespace o97
