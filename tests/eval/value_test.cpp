#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/value.h"

namespace tessaron {
namespace {

TEST(Value, TextForms) {
    const struct {
        Value V;
        const char* Text;
    } cases[] = {
        {Value(), ""},
        {Value::Boolean(true), "True"},
        {Value::Boolean(false), "False"},
        {Value::Short(-32768), "-32768"},
        {Value::Long(2147483647), "2147483647"},
        {Value::Single(0.1f), "0.1"},
        {Value::Single(1.0f / 3), "0.3333333"},
        {Value::Single(1234567.0f), "1234567"},
        {Value::Single(12345678.0f), "1.234568E+07"},
        {Value::Double(0.1 + 0.2), "0.3"},
        {Value::Double(1.0 / 3), "0.333333333333333"},
        {Value::Double(-2.5), "-2.5"},
        {Value::Double(123456789012345.0), "123456789012345"},
        {Value::Double(1e15), "1E+15"},
        {Value::Double(1e20), "1E+20"},
        {Value::Double(-1.5e-7), "-1.5E-07"},
        {Value::Double(1e100), "1E+100"},
        {Value::Double(0.0001), "0.0001"},
        {Value::Double(0.00001), "1E-05"},
        {Value::Double(-0.0), "0"},
        {Value::Text("abc"), "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.V.ToText(), c.Text);
}

TEST(Value, DoubleTextReadsBackByTheLeadingNumberRule) {
    for (double d : {1e20, -1.5e-7, 123.456, 1e-300, 9.87654321012345e200, 2.0 / 3})
        EXPECT_DOUBLE_EQ(LeadingNumberValue(DoubleText(d)), std::stod(DoubleText(d))) << d;
    EXPECT_EQ(LeadingNumberValue(DoubleText(1e20)), 1e20);
    EXPECT_EQ(LeadingNumberValue(DoubleText(-1.5e-7)), -1.5e-7);
}

// SetText leaves what assigning Text leaves, whatever the value held before.
TEST(Value, SetTextGivesTheTextValueFromAnyKind) {
    for (const Value& before : {Value(), Value::Boolean(true), Value::Short(3), Value::Double(2.5),
                                Value::Text("a text longer than the short-string room")}) {
        Value value = before;
        value.SetText("12.50");
        EXPECT_EQ(value, Value::Text("12.50")) << before.ToText();
        value.SetText("");
        EXPECT_EQ(value, Value::Text("")) << before.ToText();
    }
}

TEST(Value, LeadingNumber) {
    const struct {
        const char* Text;
        ValueKind Kind;
        double Number;
    } cases[] = {
        {"&HFFFFFFFF&", ValueKind::Long, -1},
        {"&H10&", ValueKind::Long, 16},
        {"&HFFFF", ValueKind::Short, -1},
        {"&HFFFF&", ValueKind::Long, 65535},
        {"&h1F", ValueKind::Short, 31},
        {"&h1fz9", ValueKind::Short, 31},
        {"&H12345", ValueKind::Long, 0x12345},
        {"&H0000FFFF", ValueKind::Long, 65535},
        {"&HFFFFFFFF", ValueKind::Long, -1},
        {"&H", ValueKind::Short, 0},
        {"&H1FFFFFFFF", ValueKind::Long, -1},  // beyond 32 bits the low 32 bits count
        {"&O17", ValueKind::Short, 15},
        {"&o177777", ValueKind::Short, -1},
        {" &H 1 F", ValueKind::Short, 31},
        {"12abc", ValueKind::Double, 12},
        {" 1 2\t3\n", ValueKind::Double, 123},
        {"-12.5", ValueKind::Double, -12.5},
        {"+.5", ValueKind::Double, 0.5},
        {"1.2.3", ValueKind::Double, 1.2},
        {"1e3", ValueKind::Double, 1000},
        {"1D-2", ValueKind::Double, 0.01},
        {"2e", ValueKind::Double, 2},
        {"2e+x", ValueKind::Double, 2},
        {"1e999", ValueKind::Double, 0},
        {"1e-999", ValueKind::Double, 0},
        {"True", ValueKind::Double, 0},
        {"", ValueKind::Double, 0},
        {"-", ValueKind::Double, 0},
        {"1\r2", ValueKind::Double, 1},  // a carriage return is not a blank here
        {"1,5", ValueKind::Double, 1},   // the decimal point is always "."
    };
    for (const auto& c : cases) {
        Value v = LeadingNumber(c.Text);
        EXPECT_EQ(v.Kind(), c.Kind) << c.Text;
        EXPECT_EQ(v.AsDouble(), c.Number) << c.Text;
    }
}

TEST(Value, StrictNumberText) {
    const struct {
        const char* Text;
        std::optional<double> Number;
    } cases[] = {
        {"12", 12},
        {"  -12.5  ", -12.5},
        {"+3", 3},
        {"5.", 5},
        {".5", 0.5},
        {"1e3", 1000},
        {"1.5D+2", 150},
        {"2E-1", 0.2},
        {"&H1F", 31},
        {"&hFFFF", -1},
        {"&HFFFF&", 65535},
        {"&O17", 15},
        {"\t7\r\n", 7},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"1 2", std::nullopt},
        {"&H", std::nullopt},
        {"&HG", std::nullopt},
        {"-&H10", std::nullopt},
        {"&H100000000", std::nullopt},
        {"&H10000000000", std::nullopt},
        {"&H00000000FF", 255},
        {"1e999", std::nullopt},
        {"1,5", std::nullopt},
        {"True", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(StrictNumberText(c.Text), c.Number) << c.Text;
    EXPECT_EQ(StrictNumberText("1,5", ','), 1.5);
    EXPECT_EQ(StrictNumberText("1.5", ','), 1.5);
    EXPECT_EQ(StrictNumberText("1,5,0", ','), std::nullopt);
}

TEST(Value, StrictNumberOfKinds) {
    EXPECT_EQ(StrictNumber(Value()), Value::Short(0));
    EXPECT_EQ(StrictNumber(Value::Boolean(true)), Value::Short(-1));
    EXPECT_EQ(StrictNumber(Value::Boolean(false)), Value::Short(0));
    EXPECT_EQ(StrictNumber(Value::Long(7)), Value::Long(7));
    EXPECT_EQ(StrictNumber(Value::Single(1.5f)), Value::Single(1.5f));
    EXPECT_EQ(StrictNumber(Value::Text(" 42 ")), Value::Double(42));
    EXPECT_EQ(StrictNumber(Value::Text("")), std::nullopt);
}

TEST(Value, AsDoubleAndAppendText) {
    EXPECT_EQ(Value::Boolean(true).AsDouble(), -1);
    EXPECT_EQ(Value::Text("12abc").AsDouble(), 12);
    Value v;
    v.AppendText("1");
    v.AppendText(std::string_view("\0x", 2));
    EXPECT_EQ(v.Kind(), ValueKind::String);
    EXPECT_EQ(v.AsString(), std::string("1\0x", 3));
    Value n = Value::Short(5);
    n.AppendText("0");
    EXPECT_EQ(n, Value::Text("50"));
}

}  // namespace
}  // namespace tessaron
