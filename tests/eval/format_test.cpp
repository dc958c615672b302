#include <gtest/gtest.h>

#include "engine/format.h"
#include "engine/format_number.h"

namespace tessaron {
namespace {

struct FormatCase {
    Value V;
    const char* Format;
    const char* Dot;    // with "." decimal point, "," thousands
    const char* Comma;  // with "," decimal point, "." thousands
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << '"' << c.V.ToText() << "\" under \"" << c.Format << '"';
}

class NumberFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormats, FormatInBothLocales) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatValue(c.V, c.Format, FormatLocale::Dot()), c.Dot);
    EXPECT_EQ(FormatValue(c.V, c.Format, FormatLocale::Comma()), c.Comma);
}

Value T(const char* s) { return Value::Text(s); }
Value D(double d) { return Value::Double(d); }

INSTANTIATE_TEST_SUITE_P(
    Named, NumberFormats,
    testing::Values(FormatCase{T("0.256"), "Percent", "25.60%", "25,60%"},
                    FormatCase{T("0,256"), "Percent", "0,256", "25,60%"},  // "," is no decimal point with "."
                    FormatCase{T("3"), "Fixed", "3.00", "3,00"},
                    FormatCase{T(" -2.345 "), "Fixed", "-2.35", "-2,35"},
                    FormatCase{D(0.125), "Fixed", "0.13", "0,13"},  // halves round away from zero
                    FormatCase{D(1234567.891), "Standard", "1,234,567.89", "1.234.567,89"},
                    FormatCase{D(-999.999), "Standard", "-1,000.00", "-1.000,00"},
                    FormatCase{D(1234.5), "Currency", "$1,234.50", "1.234,50 EUR"},
                    FormatCase{D(-1234.5), "Currency", "($1,234.50)", "-1.234,50 EUR"},
                    FormatCase{D(12345), "Scientific", "1.23E+04", "1,23E+04"},
                    FormatCase{D(0.000123), "scientific", "1.23E-04", "1,23E-04"},
                    FormatCase{D(1.5), "General Number", "1.5", "1,5"},
                    FormatCase{D(1e20), "General Number", "1E+20", "1E+20"},
                    FormatCase{T("0"), "Yes/No", "No", "No"}, FormatCase{T("-3"), "Yes/No", "Yes", "Yes"},
                    FormatCase{D(0), "True/False", "False", "False"},
                    FormatCase{Value::Boolean(true), "True/False", "True", "True"},
                    FormatCase{T("2"), "On/Off", "On", "On"}, FormatCase{T("abc"), "Fixed", "abc", "abc"},
                    FormatCase{T(""), "Percent", "", ""}, FormatCase{Value(), "Fixed", "", ""}));

INSTANTIATE_TEST_SUITE_P(
    UserDefined, NumberFormats,
    testing::Values(
        FormatCase{D(0.1), "0.0", "0.1", "0,1"}, FormatCase{D(5), "000", "005", "005"},
        FormatCase{D(12345), "0", "12345", "12345"}, FormatCase{D(2.5), "0", "3", "3"},
        FormatCase{D(0.5), "#.##", ".5", ",5"}, FormatCase{D(0), "#", "", ""},
        FormatCase{D(5), "#.##", "5.", "5,"}, FormatCase{D(3.1), "0.0#", "3.1", "3,1"},
        FormatCase{D(3.14159), "0.0#", "3.14", "3,14"},
        FormatCase{D(1234567), "#,##0", "1,234,567", "1.234.567"},
        FormatCase{D(1234567), "#,##0,", "1,235", "1.235"},  // a trailing comma scales by 1000
        FormatCase{D(1234567), "0,,", "1", "1"}, FormatCase{D(12.5), ".00", "12.50", "12,50"},
        FormatCase{D(1234), "00-00", "12-34", "12-34"}, FormatCase{D(0.256), "0%", "26%", "26%"},
        FormatCase{D(12345), "0.0e-00", "1.2e04", "1,2e04"},
        FormatCase{D(0.00012345), "0.00E-0", "1.23E-4", "1,23E-4"},
        FormatCase{D(12345), "00.00E+00", "12.35E+03", "12,35E+03"},
        FormatCase{D(9.999), "0.00E+00", "1.00E+01", "1,00E+01"},
        FormatCase{D(0), "0.00E+00", "0.00E+00", "0,00E+00"},
        FormatCase{D(42), "\"Total: \"0 \\k\\g", "Total: 42 kg", "Total: 42 kg"},
        FormatCase{D(42), "0 kg", "42 kg", "42 kg"}, FormatCase{D(-42), "$0.00", "-$42.00", "-$42,00"},
        FormatCase{D(-0.001), "0.00", "0.00", "0,00"},  // no sign on a zero display
        FormatCase{D(5), "0.00;(0.00);\\Z\\e\\r\\o", "5.00", "5,00"},
        FormatCase{D(-5), "0.00;(0.00);\\Z\\e\\r\\o", "(5.00)", "(5,00)"},
        FormatCase{D(0), "0.00;(0.00);\\Z\\e\\r\\o", "Zero", "Zero"},
        FormatCase{D(-5), "0.00;;\\Z\\e\\r\\o", "-5.00", "-5,00"},  // an empty section uses the first
        FormatCase{D(0), "0.00;(0.00)", "0.00", "0,00"}, FormatCase{D(-1.5), "0.0;0.0-", "1.5-", "1,5-"},
        FormatCase{T("1,234.5"), "0.0", "1,234.5", "1,234.5"},  // not a number as a whole
        FormatCase{T("&HFF"), "0.0", "255.0", "255,0"}, FormatCase{T("12,5"), "0.00", "12,5", "12,50"},
        FormatCase{Value::Short(-7), "0.0", "-7.0", "-7,0"},
        FormatCase{Value::Single(0.1f), "0.000000000", "0.100000000", "0,100000000"},
        FormatCase{D(1e20), "0", "100000000000000000000", "100000000000000000000"}));

// The fixed forms ("Fixed", "Standard", "Percent", currency digits): halves away from zero,
// carries into a new digit, negative values that round to zero, grouping, the percent scale,
// seven significant digits for singles, and readings with more digits than a short decimal.
struct FixedCase {
    double Value;
    int Precision, FracDigits;
    bool Grouping, Percent, Comma;
    const char* Text;
};

TEST(FixedNumbers, RoundHalvesAwayFromZeroOnTheDecimalReading) {
    const FixedCase cases[] = {
        {0.005, 15, 2, false, false, false, "0.01"},
        {-0.005, 15, 2, false, false, false, "-0.01"},
        {-0.004, 15, 2, false, false, false, "0.00"},
        {-0.0049, 15, 2, false, false, false, "0.00"},
        {9.995, 15, 2, false, false, false, "10.00"},
        {999999.995, 15, 2, true, false, false, "1,000,000.00"},
        {999999.995, 7, 4, true, false, true, "1.000.000,0000"},
        {1234567.891, 15, 0, true, false, false, "1,234,568"},
        {2.675, 15, 2, false, false, false, "2.68"},
        {1.005, 15, 2, false, false, false, "1.01"},
        {0.125, 15, 2, false, true, false, "12.50%"},
        {0.125, 15, 0, false, false, false, "0"},
        {2.5, 15, 0, false, false, false, "3"},
        {0.0451, 15, 2, false, true, false, "4.51%"},
        {1e-7, 15, 4, false, false, true, "0,0000"},
        {123456789012345.0, 15, 2, true, false, false, "123,456,789,012,345.00"},
        {3.14159265358979, 15, 4, false, false, true, "3,1416"},
        {3.14159265358979, 7, 4, false, false, true, "3,1416"},
        {0.1 + 0.2, 15, 2, false, false, false, "0.30"},
        {16777217.0, 7, 0, true, false, false, "16,777,220"},
        {1e20, 15, 2, true, false, false, "100,000,000,000,000,000,000.00"},
        {-1234.5, 15, 4, true, false, true, "-1.234,5000"},
        {99.5, 15, 0, false, true, false, "9950%"},
    };
    for (const FixedCase& c : cases) {
        const FormatLocale locale = c.Comma ? FormatLocale::Comma() : FormatLocale::Dot();
        EXPECT_EQ(FormatFixedNumber(c.Value, c.Precision, c.FracDigits, c.Grouping, c.Percent, locale),
                  c.Text)
            << c.Value << " to " << c.FracDigits << " digits, precision " << c.Precision;
    }
}

TEST(TextFormats, PlaceholdersCaseAndPlainText) {
    const FormatLocale l = FormatLocale::Dot();
    const struct {
        const char* Text;
        const char* Format;
        const char* Result;
    } cases[] = {
        {"abc", ">", "ABC"},
        {"AbC", "<", "abc"},
        {"abc", "@@@@@", "  abc"},
        {"abc", "!@@@@@", "abc  "},
        {"abc", "&&&&&", "abc"},
        {"abcdef", "@@-@@", "abcd-ef"},
        {"12ab", "(@@) @@", "(12) ab"},
        {"", "@;\"none\"", "none"},
        {"abc", "0.00", "abc"},
        {"abc", "Long Date", "abc"},
        {"007", "@@@@@", "  007"},  // a number-like text under a text format stays text
        {"12.5", "\\@&&&&&&", "@12.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatValue(Value::Text(c.Text), c.Format, l), c.Result) << c.Format;
}

TEST(DateFormats, PlaceholdersOnADateTime) {
    const LocalDateTime when{2026, 3, 7, 14, 5, 9, 0};  // a Saturday
    const FormatLocale l = FormatLocale::Dot();
    const struct {
        const char* Format;
        const char* Result;
    } cases[] = {
        {"d/m/yy", "7/3/26"},
        {"dd.mm.yyyy", "07.03.2026"},
        {"ddd dddd", "Sat Saturday"},
        {"mmm mmmm", "Mar March"},
        {"h:n:s", "14:5:9"},
        {"hh:nn:ss", "14:05:09"},
        {"hh:mm:ss", "14:05:09"},  // m after h is the minute
        {"mm:ss", "05:09"},        // and so is m before s
        {"h AM/PM", "2 PM"},
        {"hh am/pm", "02 pm"},
        {"h a/p", "2 p"},
        {"h:nn AMPM", "2:05 PM"},
        {"\"Day\" y \\q q w", "Day 66 q 1 7"},
        {"ww", "10"},
        {"ddddd", "3/7/2026"},
        {"dddddd", "Saturday, March 7, 2026"},
        {"ttttt", "2:05:09 PM"},
        {"c", "3/7/2026 2:05:09 PM"},
        {"", "3/7/2026 2:05:09 PM"},
        {"General Date", "3/7/2026 2:05:09 PM"},
        {"Long Date", "Saturday, March 7, 2026"},
        {"Short Date", "3/7/2026"},
        {"Long Time", "2:05:09 PM"},
        {"Short Time", "14:05"},
        {"Medium Date", "07-Mar-26"},
        {"Medium Time", "02:05 PM"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(when, c.Format, l), c.Result) << c.Format;

    const FormatLocale comma = FormatLocale::Comma();
    EXPECT_EQ(FormatDateTime(when, "", comma), "07.03.2026 14:05:09");
    EXPECT_EQ(FormatDateTime(when, "Long Date", comma), "Saturday, 7. March 2026");
    EXPECT_EQ(FormatDateTime(when, "dd/mm/yyyy hh:nn", comma), "07.03.2026 14:05");
    EXPECT_EQ(FormatDateTime({2026, 3, 7, 0, 0, 0, 0}, "h:nn AM/PM", l), "12:00 AM");
    EXPECT_EQ(FormatDateTime({2026, 3, 7, 12, 30, 0, 0}, "h:nn AM/PM", l), "12:30 PM");
}

TEST(DateFormats, NumbersAreDateSerials) {
    const FormatLocale l = FormatLocale::Dot();
    const struct {
        Value V;
        const char* Format;
        const char* Result;
    } cases[] = {
        {Value::Double(0), "yyyy-mm-dd hh:nn", "1899-12-30 00:00"},
        {Value::Double(46088.5), "yyyy-mm-dd hh:nn", "2026-03-07 12:00"},
        {Value::Text("46088.75"), "General Date", "3/7/2026 6:00:00 PM"},
        {Value::Double(46088), "General Date", "3/7/2026"},
        {Value::Double(0.25), "General Date", "6:00:00 AM"},
        {Value::Double(-1.25), "yyyy-mm-dd hh:nn", "1899-12-29 06:00"},
        {Value::Double(2.99999999), "yyyy-mm-dd hh:nn:ss", "1900-01-02 00:00:00"},
        {Value::Double(1e9), "yyyy-mm-dd", "1000000000"},  // out of range: unformatted
    };
    for (const auto& c : cases) EXPECT_EQ(FormatValue(c.V, c.Format, l), c.Result) << c.Format;
}

TEST(DateFormats, SerialRoundTrip) {
    const LocalDateTime samples[] = {{1899, 12, 30, 0, 0, 0, 0},   {2026, 12, 18, 15, 17, 32, 0},
                                     {1900, 2, 28, 23, 59, 59, 0}, {1850, 6, 1, 6, 0, 0, 0},
                                     {9999, 12, 31, 12, 0, 0, 0},  {100, 1, 1, 0, 0, 1, 0}};
    for (const auto& t : samples) {
        LocalDateTime back;
        ASSERT_TRUE(DateFromSerial(DateSerial(t), back)) << t.Year;
        EXPECT_EQ(FormatDateTime(back, "yyyy-mm-dd hh:nn:ss", FormatLocale::Dot()),
                  FormatDateTime(t, "yyyy-mm-dd hh:nn:ss", FormatLocale::Dot()));
    }
    EXPECT_EQ(DateSerial({2026, 3, 7, 12, 0, 0, 0}), 46088.5);
    LocalDateTime out;
    EXPECT_FALSE(DateFromSerial(-700000, out));
    EXPECT_FALSE(DateFromSerial(3e6, out));
    EXPECT_EQ(FormatDateTime({2026, 3, 7, 12, 0, 0, 0}, "0.00", FormatLocale::Comma()), "46088,50");
}

// The fixed forms of a plain decimal text, written from its digits, are those of the number it
// reads as; any other text, and zero, is left to the general way.
TEST(FixedNumberOfText, MatchesTheFixedFormOfTheNumberTheTextReadsAs) {
    const char* plain[] = {"12.5",  "-3.25",    "0.005", "-0.004",  "999999999999999", "1234567.891",
                           "0.125", "00012.50", "7",     "100.500", "0.00000000000001"};
    for (const FormatLocale& locale : {FormatLocale::Dot(), FormatLocale::Comma()}) {
        for (const char* text : plain) {
            const double number = *StrictNumberText(text);
            for (const bool grouping : {false, true}) {
                for (const bool percent : {false, true}) {
                    const auto fixed = FixedNumberOfText(text, 2, grouping, percent, locale);
                    ASSERT_TRUE(fixed) << text;
                    EXPECT_EQ(*fixed, FormatFixedNumber(number, 15, 2, grouping, percent, locale)) << text;
                }
            }
        }
    }
    for (const char* other : {"", "0", "-0.00", " 12.5", "12.", ".5", "+1", "1e3", "1,5", "&HFF",
                              "1234567890123456", "12.5x", "-"})
        EXPECT_FALSE(FixedNumberOfText(other, 2, false, false, FormatLocale::Dot())) << other;
}

}  // namespace
}  // namespace tessaron
