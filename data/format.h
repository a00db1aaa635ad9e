#pragma once
// Number texts as the screens write them.

#include <QString>

namespace o97 {

// The decimal text of v with at most 15 significant digits and no trailing zeros:
// 0.1 * 113 gives "11.3", 7 gives "7", -7.5 gives "-7.5", 0.5 gives "0.5". A value below
// 0.0001 or of 16 digits and more before the point is written with an exponent of at least
// two digits: 0.00001 gives "1E-05", 1e15 gives "1E+15".
QString plain_number(double v);
// The decimal text of a whole number ("7", "-3", "128"). The texts of 0 to 999, the
// counts and ranks every table writes over and over, are constants of the program that
// each text refers to, so that they take no allocation.
QString count_text(int n);
// The same for a single-precision value, at most 7 significant digits: 2.1f gives "2.1".
QString plain_single(float v);

// A format picture of the form "#.000", "##.000", "##.0": digits before the point are
// written only when not zero (no leading zero), the sign of a negative value is kept
// (also when its digits round to zero: -0.04 with "##.0" -> "-.0"), and the value is
// rounded half away from zero on its 15-digit decimal form, as a person rounds:
// 9/16 -> ".563", -10.25 with "##.0" -> "-10.3", 1 -> "1.000", 0 -> ".000".
QString format_fixed(double v, const QString& picture);

}  // namespace o97
