#include <gtest/gtest.h>

#include <string>

#include "engine/expression.h"

namespace tessaron {
namespace {

struct Case {
    const char* Expression;
    ValueKind Kind;
    const char* Text;  // text form of the result
    bool Ok;
};

void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.Expression << '"'; }

FieldTable ExampleFields() {
    FieldTable f;
    f[1] = Value::Text("12");
    f[2] = Value::Text("30");
    f[4] = Value::Text("abc");
    f[5] = Value::Text("1F");
    return f;
}

class ExpressionCases : public testing::TestWithParam<Case> {};

TEST_P(ExpressionCases, GivesValueAndOutcome) {
    const Case& c = GetParam();
    FieldTable fields = ExampleFields();
    Value result = Value::Text("stale");
    bool ok = EvalExpression(c.Expression, fields, result);
    EXPECT_EQ(ok, c.Ok);
    EXPECT_EQ(result.Kind(), c.Kind);
    EXPECT_EQ(result.ToText(), c.Text);
}

constexpr auto D = ValueKind::Double;
constexpr auto L = ValueKind::Long;
constexpr auto S = ValueKind::Short;
constexpr auto B = ValueKind::Boolean;
constexpr auto T = ValueKind::String;
constexpr auto E = ValueKind::Empty;

INSTANTIATE_TEST_SUITE_P(
    Documented, ExpressionCases,
    testing::Values(Case{"2+3*4", D, "14", true}, Case{"(2+3)*4", D, "20", true},
                    Case{"2^3^2", D, "64", true}, Case{"-2^2", D, "-4", true}, Case{"2^-1", D, "0.5", true},
                    Case{"7\\2", L, "3", true}, Case{"-7 mod 3", L, "-1", true}, Case{"2.5\\1", L, "2", true},
                    Case{"3.5\\1", L, "4", true}, Case{"field(1)+field(2)", T, "1230", true},
                    Case{"field(1)*1+field(2)", D, "42", true}, Case{"field(1)-field(2)", D, "-18", true},
                    Case{"field(4)+field(4)", T, "abcabc", true}, Case{"field(4)*2", E, "", false},
                    Case{"field(1) > 10", B, "True", true}, Case{"1 = (2 > 1)", B, "False", true},
                    Case{"1 < 2 < 3", B, "True", true}, Case{"not 0", L, "-1", true},
                    Case{"not 1 = 2", B, "True", true}, Case{"&h field(5)", D, "31", true},
                    Case{"&h(10)", D, "16", true}, Case{"&hff", E, "", false}, Case{"&h 1f", D, "1", false},
                    Case{"ABS(-3)", D, "3", true}, Case{"abs -3", D, "3", false},
                    Case{"max(1)", D, "1", false}, Case{"(1+2", D, "3", false}, Case{"1 2", D, "1", false},
                    Case{"field(0.5)", E, "", true}, Case{"field(2.5)", T, "30", true},
                    Case{"field(1.5)", T, "30", true}, Case{"field(42) and field(-1)", E, "", false},
                    Case{"", E, "", false}, Case{" \t\r\n ", E, "", false}, Case{"1e3", D, "1", false},
                    Case{".5", D, "0.5", true}, Case{"1..2", D, "1", true}, Case{"1.2.3", D, "1.2", true},
                    Case{"5 + 1/0", D, "5", false}, Case{"1/0 + 5", E, "", false},
                    Case{"hex(255)", T, "FF", true}, Case{"hex(-1)", T, "FFFFFFFF", true},
                    Case{"asc(field(3))", E, "", false}));

// Number literals beyond the double range, and ones too small for it.
const std::string HugeLiteral = "1" + std::string(400, '0');
const std::string TinyLiteral = "0." + std::string(400, '0') + "1";

INSTANTIATE_TEST_SUITE_P(
    OperatorsAndFunctions, ExpressionCases,
    testing::Values(
        Case{"field(3)+field(3)", E, "", true},  // empty + empty: the other, unchanged
        Case{"field(3)+field(1)", T, "12", true}, Case{"field(3)-1", D, "-1", true},  // empty counts as 0
        Case{"2*3-1 = 5", B, "True", true}, Case{"1 >= 1 and 2 <> 3", B, "True", true},
        Case{"1 <= 0 or 1 > 2", B, "False", true}, Case{"12 and 10", L, "8", true},
        Case{"12 or 3", L, "15", true}, Case{"12 xor 10", L, "6", true}, Case{"0 eqv 0", L, "-1", true},
        Case{"0 imp 0", L, "-1", true}, Case{"(1 = 1) imp (1 = 2)", B, "False", true},
        Case{"1 or 2 xor 3 eqv 4 imp 5", L, "5", true},  // (((1 or 2) xor 3) eqv 4) imp 5
        Case{"not 1 = 1 and 1 = 1", B, "False", true}, Case{"field(1) = 12", B, "True", true},
        Case{"field(4) = 0", E, "", false},     // the left side converts strictly
        Case{"0 = field(4)", B, "True", true},  // the right side by its leading number
        Case{"-7\\2", L, "-3", true}, Case{"7 mod -3", L, "1", true}, Case{"5 mod 0", E, "", false},
        Case{"5\\0.4", E, "", false},  // 0.4 rounds to 0
        Case{"(-8)^(1/3)", E, "", false}, Case{"(-8)^3", D, "-512", true}, Case{"10^400", E, "", false},
        Case{HugeLiteral.c_str(), E, "", false}, Case{TinyLiteral.c_str(), D, "0", true},
        Case{"1 >> 2", D, "1", false}, Case{"1 +", D, "1", false}, Case{"* 2", E, "", false},
        Case{"abs(field(4))", E, "", false}, Case{"asc(field(4))", S, "97", true},
        Case{"atn(1)*4", D, "3.14159265358979", true}, Case{"cos(0)+sin(0)+tan(0)", D, "1", true},
        Case{"exp(1)", D, "2.71828182845905", true}, Case{"exp(1000)", E, "", false},
        Case{"fix(-2.7)", D, "-2", true}, Case{"int(-2.7)", D, "-3", true},
        Case{"hex(65535)", T, "FFFF", true}, Case{"hex(2.5)", T, "2", true},
        Case{"hex(4294967295)", E, "", false}, Case{"hex(-2147483648)", T, "80000000", true},
        Case{"hex(field(4))", E, "", false}, Case{"hex(not (1 \\ 1) * 1)", T, "FFFFFFFE", true},
        Case{"lcase(field(5))+ucase(field(4))", T, "1fABC", true}, Case{"log(0)", E, "", false},
        Case{"log(exp(2))", D, "2", true}, Case{"sqr(16)", D, "4", true}, Case{"sqr(-1)", E, "", false},
        Case{"sgn(-5)", S, "-1", true}, Case{"sgn(field(3))", S, "0", true},
        Case{"val(field(4))", D, "0", true}, Case{"val(field(5))", D, "1", true},
        Case{"val(hex(255))", D, "0", true}, Case{"FiElD(1)", T, "12", true},
        Case{"field(field(1) - 10)", T, "30", true}, Case{"field(field(4))", E, "", false},
        Case{"1/3", D, "0.333333333333333", true}, Case{"2^0.5*2^0.5 > 1.9", B, "True", true}));

TEST(Expression, TrimFunctionsRemoveSpacesOnly) {
    FieldTable fields;
    fields[1] = Value::Text("  a b \t ");
    const struct {
        const char* Expr;
        const char* Text;
    } cases[] = {
        {"ltrim(field(1))", "a b \t "}, {"rtrim(field(1))", "  a b \t"}, {"trim(field(1))", "a b \t"}};
    for (const auto& c : cases) {
        Value r;
        EXPECT_TRUE(EvalExpression(c.Expr, fields, r)) << c.Expr;
        EXPECT_EQ(r.AsString(), c.Text) << c.Expr;
    }
}

TEST(Expression, ResultSlotKeepsOldValueWhileEvaluatingAndTakesPartialResult) {
    FieldTable fields;
    fields[3] = Value::Text("7");
    EXPECT_TRUE(EvalExpression("field(3)*2+field(3)", fields, 3));
    EXPECT_EQ(fields[3].ToText(), "21");

    fields[2] = Value::Text("kept?");
    EXPECT_FALSE(EvalExpression("5 + 1/0", fields, 2));
    EXPECT_EQ(fields[2].ToText(), "5");

    EXPECT_FALSE(EvalExpression("   ", fields, 2));
    EXPECT_TRUE(fields[2].IsEmpty());
}

TEST(Expression, DeepNestingFailsInsteadOfOverflowingTheStack) {
    FieldTable fields;
    Value r;
    EXPECT_TRUE(EvalExpression(std::string(100, '(') + "1" + std::string(100, ')'), fields, r));
    EXPECT_EQ(r.ToText(), "1");
    EXPECT_FALSE(EvalExpression(std::string(100000, '(') + "1" + std::string(100000, ')'), fields, r));
    EXPECT_FALSE(EvalExpression(std::string(100000, '-') + "1", fields, r));
    EXPECT_TRUE(EvalExpression(std::string(100, '-') + "1", fields, r));
    EXPECT_EQ(r.ToText(), "1");
}

TEST(Expression, OutOfRangeResultSlotTouchesNothing) {
    FieldTable fields = ExampleFields();
    FieldTable before = fields;
    EXPECT_FALSE(EvalExpression("1", fields, 42));
    EXPECT_FALSE(EvalExpression("1", fields, -1));
    EXPECT_EQ(fields.Slot, before.Slot);
}

// Kinds of +, - and *: the more precise operand kind, single with long gives double, and
// integer results that do not fit widen short -> long -> double.
TEST(Expression, ArithmeticKindsWiden) {
    const struct {
        Value A, B;
        ValueKind Sum;
        const char* SumText;
        ValueKind Product;
        const char* ProductText;
    } cases[] = {
        {Value::Short(2), Value::Short(3), ValueKind::Short, "5", ValueKind::Short, "6"},
        {Value::Short(32767), Value::Short(1), ValueKind::Long, "32768", ValueKind::Short, "32767"},
        {Value::Short(300), Value::Short(300), ValueKind::Short, "600", ValueKind::Long, "90000"},
        {Value::Long(2147483647), Value::Short(1), ValueKind::Double, "2147483648", ValueKind::Long,
         "2147483647"},
        {Value::Long(70000), Value::Long(70000), ValueKind::Long, "140000", ValueKind::Double, "4900000000"},
        {Value::Boolean(true), Value::Boolean(true), ValueKind::Short, "-2", ValueKind::Short, "1"},
        {Value::Boolean(true), Value::Long(5), ValueKind::Long, "4", ValueKind::Long, "-5"},
        {Value::Single(1.5f), Value::Short(2), ValueKind::Single, "3.5", ValueKind::Single, "3"},
        {Value::Single(1.5f), Value::Long(2), ValueKind::Double, "3.5", ValueKind::Double, "3"},
        {Value::Single(0.5f), Value::Double(0.25), ValueKind::Double, "0.75", ValueKind::Double, "0.125"},
        {Value::Text("4"), Value::Short(1), ValueKind::Double, "5", ValueKind::Double, "4"},
    };
    for (const auto& c : cases) {
        FieldTable fields;
        fields[1] = c.A;
        fields[2] = c.B;
        Value sum, product;
        EXPECT_TRUE(EvalExpression("field(1)+field(2)", fields, sum));
        EXPECT_TRUE(EvalExpression("field(1)*field(2)", fields, product));
        EXPECT_EQ(sum.Kind(), c.Sum) << c.SumText;
        EXPECT_EQ(sum.ToText(), c.SumText);
        EXPECT_EQ(product.Kind(), c.Product) << c.ProductText;
        EXPECT_EQ(product.ToText(), c.ProductText);
    }
}

TEST(Expression, ShortOperandsKeepShortIntegerKinds) {
    FieldTable fields;
    fields[1] = Value::Short(-32768);
    fields[2] = Value::Short(7);
    const struct {
        const char* Expr;
        ValueKind Kind;
        const char* Text;
    } cases[] = {
        {"-field(1)", ValueKind::Long, "32768"},       {"abs(field(1))", ValueKind::Long, "32768"},
        {"field(2)\\field(2)", ValueKind::Short, "1"}, {"field(1)\\-1", ValueKind::Long, "32768"},
        {"not field(2)", ValueKind::Short, "-8"},      {"hex(-field(2))", ValueKind::String, "FFF9"},
        {"fix(field(2))", ValueKind::Short, "7"},
    };
    for (const auto& c : cases) {
        Value r;
        EXPECT_TRUE(EvalExpression(c.Expr, fields, r)) << c.Expr;
        EXPECT_EQ(r.Kind(), c.Kind) << c.Expr;
        EXPECT_EQ(r.ToText(), c.Text) << c.Expr;
    }
}

TEST(Expression, DecimalSeparatorOfTheSystemIsAcceptedInFieldTexts) {
    FieldTable fields;
    fields[1] = Value::Text("2,5");
    EvalContext comma;
    comma.DecimalSeparator = ',';
    Value r;
    EXPECT_TRUE(EvalExpression("field(1)*2", fields, r, comma));
    EXPECT_EQ(r.ToText(), "5");
    EXPECT_FALSE(EvalExpression("field(1)*2", fields, r));  // "," is no decimal point here
    EXPECT_TRUE(r.IsEmpty());
}

TEST(Expression, RndSeedsRepeatsAndAdvances) {
    RandomState state;
    EvalContext ctx;
    ctx.Random = &state;
    FieldTable fields;
    auto rnd = [&](const char* expr) {
        Value r;
        EXPECT_TRUE(EvalExpression(expr, fields, r, ctx)) << expr;
        EXPECT_EQ(r.Kind(), ValueKind::Single);
        double d = r.AsDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
        return d;
    };
    double seeded = rnd("rnd(-3)");
    EXPECT_EQ(rnd("rnd(0)"), seeded);
    double next = rnd("rnd(1)");
    EXPECT_NE(next, seeded);
    EXPECT_EQ(rnd("rnd(0)"), next);
    EXPECT_EQ(rnd("rnd(-3)"), seeded);
    EXPECT_EQ(rnd("rnd(5)"), next);  // the same sequence after the same seed
    EXPECT_NE(rnd("rnd(-4)"), seeded);
}

}  // namespace
}  // namespace tessaron
