#pragma once
// A table cell that keeps the kind it was given (empty, integer, double, text, ...)
// through a load and a save, and reads as a number wherever one is needed.

#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace o97 {

// Tag numbers as they stand in the data files (OLE Automation VARTYPE values).
enum class Kind : std::uint16_t {
    Empty = 0,
    Null = 1,
    Int16 = 2,
    Int32 = 3,
    Single = 4,
    Double = 5,
    Currency = 6,  // signed 64-bit count of ten-thousandths
    Date = 7,      // day number from 30 December 1899, fraction = time of day
    Text = 8,
    Boolean = 11,  // stored as 0 / -1
    Byte = 17,
};

// A value used as the wrong kind. Code 13: text that is not a number read as one;
// 6: a number that does not fit a 16-bit integer; 94: a null used as a number.
struct DataError : std::runtime_error {
    int code;
    explicit DataError(int c, const char* what = "data error") : std::runtime_error(what), code(c) {}
};

class TaggedValue {
public:
    TaggedValue() = default;  // empty

    static TaggedValue empty() { return {}; }
    static TaggedValue null() { return TaggedValue(Kind::Null, 0, 0.0); }
    static TaggedValue int16(std::int16_t v) { return TaggedValue(Kind::Int16, v, 0.0); }
    static TaggedValue int32(std::int32_t v) { return TaggedValue(Kind::Int32, v, 0.0); }
    static TaggedValue single(float v) { return TaggedValue(Kind::Single, 0, v); }
    static TaggedValue dbl(double v) { return TaggedValue(Kind::Double, 0, v); }
    static TaggedValue currency(std::int64_t ten_thousandths) { return TaggedValue(Kind::Currency, ten_thousandths, 0.0); }
    static TaggedValue date(double day_number) { return TaggedValue(Kind::Date, 0, day_number); }
    static TaggedValue text(const QString& v) {
        TaggedValue t(Kind::Text, 0, 0.0);
        t.s_ = v;
        return t;
    }
    static TaggedValue boolean(bool v) { return TaggedValue(Kind::Boolean, v ? -1 : 0, 0.0); }
    static TaggedValue byte(std::uint8_t v) { return TaggedValue(Kind::Byte, v, 0.0); }

    Kind kind() const { return kind_; }
    bool is_empty() const { return kind_ == Kind::Empty; }
    bool is_text() const { return kind_ == Kind::Text; }
    // True for every kind that is a number by itself (not text, empty or null).
    bool is_numeric_kind() const;

    // The value as a number: numeric kinds as they are, empty as 0, booleans as 0/-1,
    // text when it reads as a number (blanks around it allowed). Throws DataError(13)
    // for text that is no number and DataError(94) for null.
    double number() const;
    std::optional<double> try_number() const;  // nullopt where number() throws
    bool reads_as_number() const { return try_number().has_value(); }

    // number() rounded to the nearest 16-bit integer, a half to the even neighbour.
    // Throws DataError(6) when it does not fit.
    std::int16_t to_int16() const;

    // The value as text: text as stored; numbers as their plain decimal text; empty "".
    QString to_text() const;

    // Raw payloads, for the file codec and for tests.
    std::int64_t raw_int() const { return i_; }  // Int16, Int32, Currency, Boolean, Byte
    double raw_double() const { return d_; }     // Single (widened), Double, Date
    const QString& raw_text() const { return s_; }

    // Same kind and same value (a single compares at single precision).
    bool operator==(const TaggedValue& o) const;
    bool operator!=(const TaggedValue& o) const { return !(*this == o); }

private:
    TaggedValue(Kind k, std::int64_t i, double d) : kind_(k), i_(i), d_(d) {}

    Kind kind_ = Kind::Empty;
    std::int64_t i_ = 0;
    double d_ = 0.0;
    QString s_;
};

// A plain decimal of at most 15 digits (optional sign, digits, at most one point, nothing
// else) into *out as the text conversion reads it; false for any other text.
bool short_decimal_value(const QChar* text, int n, double* out);
// Strict reading of a text as a number: optional blanks, an optional sign, digits with
// at most one decimal point, an optional exponent, optional blanks. Nothing else.
std::optional<double> parse_number_text(const QString& t);
std::optional<double> parse_number_text(QStringView t);

// A double rounded to the nearest integer, a half to the even neighbour, as a 16-bit
// integer; throws DataError(6) when out of range.
std::int16_t round_to_int16(double v);

}  // namespace o97
