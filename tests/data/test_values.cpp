#include "data/format.h"
#include "data/season.h"
#include "data/tagged_value.h"

#include <gtest/gtest.h>

using namespace o97;

TEST(TaggedValue, TextReadsAsItsNumberAndKeepsItsKind) {
    const auto v = TaggedValue::text("-3.5");
    EXPECT_EQ(v.kind(), Kind::Text);
    EXPECT_DOUBLE_EQ(v.number(), -3.5);
    EXPECT_EQ(TaggedValue::text(" 7 ").number(), 7.0);
    EXPECT_EQ(TaggedValue().number(), 0.0);
    EXPECT_EQ(TaggedValue::boolean(true).number(), -1.0);
    EXPECT_EQ(TaggedValue::currency(25000).number(), 2.5);
}

TEST(TaggedValue, TextThatIsNoNumberIsDataError13) {
    for (const char* t : {"abc", "", "3.5x", "1.2.3", "--1", "."}) {
        try {
            (void)TaggedValue::text(t).number();
            ADD_FAILURE() << "no error for '" << t << "'";
        } catch (const DataError& e) {
            EXPECT_EQ(e.code, 13) << t;
        }
    }
}

TEST(TaggedValue, RoundsIntoInt16HalvesToEven) {
    const std::pair<double, int> cases[] = {{6.5, 6}, {7.5, 8}, {-34.8, -35}, {-29.4, -29},
                                           {24.3, 24}, {-6.5, -6}, {0.5, 0}, {1.5, 2}};
    for (auto [v, want] : cases) EXPECT_EQ(round_to_int16(v), want) << v;
    EXPECT_THROW(round_to_int16(40000.0), DataError);
}

TEST(Format, PlainNumbers) {
    EXPECT_EQ(plain_number(0.1 * 113), "11.3");
    EXPECT_EQ(plain_number(7), "7");
    EXPECT_EQ(plain_number(-7.5), "-7.5");
    EXPECT_EQ(plain_number(2.5), "2.5");
    EXPECT_EQ(plain_number(0), "0");
    // The counts' constant texts, at both ends of the range and past them; a change to one
    // leaves the constant as it was.
    for (int n : {-1000, -1, 0, 1, 9, 10, 99, 100, 101, 998, 999, 1000, 12345}) {
        EXPECT_EQ(count_text(n), QString::number(n)) << n;
        EXPECT_EQ(plain_number(n), QString::number(n)) << n;
    }
    QString seven = count_text(7);
    seven += QStringLiteral("0");
    EXPECT_EQ(seven, "70");
    EXPECT_EQ(count_text(7), "7");
    EXPECT_EQ(plain_number(60), "60");
}

// Past 15 digits before the point or below 0.0001 the number text takes an exponent of at
// least two digits; a single shows its 7 significant digits.
TEST(Format, PlainNumbersWithAnExponent) {
    const std::pair<double, const char*> cases[] = {
        {0.0001, "0.0001"},         {0.00001, "1E-05"},          {-0.000025, "-2.5E-05"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E+15"}, {1.5e100, "1.5E+100"},
        {0.1 + 0.2 - 0.3, "5.55111512312578E-17"},
    };
    for (auto [v, want] : cases) EXPECT_EQ(plain_number(v), want) << v;
    EXPECT_EQ(plain_single(2.1f), "2.1");
    EXPECT_EQ(TaggedValue::single(2.1f).to_text(), "2.1");
    EXPECT_EQ(TaggedValue::dbl(static_cast<double>(2.1f)).to_text(), "2.09999990463257");
}

TEST(Format, FixedPicturesRoundHalfAwayFromZero) {
    EXPECT_EQ(format_fixed(9.0 / 16.0, "#.000"), ".563");
    EXPECT_EQ(format_fixed(-10.25, "##.0"), "-10.3");
    EXPECT_EQ(format_fixed(1.0, "#.000"), "1.000");
    EXPECT_EQ(format_fixed(0.0, "#.000"), ".000");
    EXPECT_EQ(format_fixed(0.0, "##.0"), ".0");
    EXPECT_EQ(format_fixed(2.0 / 3.0, "#.000"), ".667");
    EXPECT_EQ(format_fixed(0.9996, "#.000"), "1.000");
    EXPECT_EQ(format_fixed(12.25, "##.0"), "12.3");
    // A negative value keeps its sign also when its digits round to zero.
    EXPECT_EQ(format_fixed(-0.04, "##.0"), "-.0");
    EXPECT_EQ(format_fixed(-0.0004, "#.000"), "-.000");
    EXPECT_EQ(format_fixed(-0.25, "##.000"), "-.250");
    EXPECT_EQ(format_fixed(-0.0005, "#.000"), "-.001");
}

TEST(Season, CurrentWeekFromDate) {
    Season s;
    set_constants(s);
    const std::pair<QDate, int> cases[] = {
        {QDate(1997, 6, 30), 1}, {QDate(1997, 7, 1), 1},   {QDate(1997, 7, 8), 2},
        {QDate(1997, 10, 20), 16}, {QDate(1997, 10, 21), 17}, {QDate(1997, 10, 28), 17}, {QDate(2026, 12, 20), 17}};
    for (auto [d, want] : cases) EXPECT_EQ(week_from_date(s, d), want) << d.toString().toStdString();
    set_current_week(s, QDate(1997, 7, 8));
    EXPECT_EQ(s.week_text, "Week 03");
    EXPECT_EQ(s.week_dates[17], QDate(1997, 10, 28));
    EXPECT_EQ(day_number(s.week_dates[0]), 35612.0);
    EXPECT_EQ(s.week_weights[17].kind(), Kind::Int16);
    EXPECT_DOUBLE_EQ(s.week_weights[10].number(), 1.85);
}
