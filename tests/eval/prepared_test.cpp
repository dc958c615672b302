#include <gtest/gtest.h>

#include <string>

#include "engine/expression.h"
#include "engine/format.h"

namespace tessaron {
namespace {

FieldTable SampleFields() {
    FieldTable fields;
    fields[1] = Value::Text("12.5");
    fields[2] = Value::Text("abc");
    fields[3] = Value::Double(-2);
    fields[4] = Value::Text(" 7 ");
    return fields;
}

// A prepared expression stores what EvalExpression stores, partial results of failures too.
TEST(PreparedExpression, GivesWhatTheEvaluatorGivesForEveryKindOfExpression) {
    const char* expressions[] = {"field(1)*2+field(3)",
                                 "field(4)-field(1)/4",
                                 "field(2)+field(2)",
                                 "FIELD(1)^2 mod 7",
                                 "-field(3) > 1 and not 0",
                                 "abs(field(3))",
                                 "&hFF + 1",
                                 "sqr(-1)",
                                 "field(2)*2",
                                 "1/0",
                                 "field(1",
                                 "unknown(1)",
                                 "x",
                                 "",
                                 "2 3",
                                 "1e3",
                                 "field(50)",
                                 "field(5)",
                                 "((((1))))",
                                 "field(0)+1",
                                 "ucase(field(2))+field(2)",
                                 "not field(3)",
                                 "field(1) = 12.5",
                                 "field(2) < 3",
                                 "int(field(1)) \\ 2",
                                 "trim(field(4)) + \"\"",
                                 "1+sqr(-1)",
                                 "field(1)*2+field(2)",
                                 "field(field(3)+3)",
                                 "field(1.6)",
                                 "field(-1)",
                                 "2^0.5*field(4)",
                                 "field(4) xor 3 or 8",
                                 "&h(field(4)+3)",
                                 "-(-(-field(1)))",
                                 "field(1) <> field(4) imp -1",
                                 "hex(255) + \"h\"",
                                 "((field(1)",
                                 "1+",
                                 "field(3) mod 0"};
    for (const char* text : expressions) {
        FieldTable expected = SampleFields();
        FieldTable actual = SampleFields();
        const bool expectedOk = EvalExpression(text, expected, 5);
        const PreparedExpression prepared(text);
        EXPECT_EQ(prepared.Evaluate(actual, 5), expectedOk) << text;
        EXPECT_EQ(actual[5], expected[5]) << text;
        EXPECT_EQ(prepared.Text(), text);
    }
}

// rnd() moves its state on once per evaluation, as the evaluator does.
TEST(PreparedExpression, RandomNumbersFollowTheEvaluatorsSequence) {
    const PreparedExpression prepared("rnd(1)*2");
    RandomState expectedState, actualState;
    FieldTable expected, actual;
    for (int i = 0; i < 3; ++i) {
        EvalExpression("rnd(1)*2", expected, 1, {'.', &expectedState});
        prepared.Evaluate(actual, 1, {'.', &actualState});
        EXPECT_EQ(actual[1], expected[1]);
    }
    EXPECT_EQ(actualState.Seed, expectedState.Seed);
}

// Evaluated again and again, it reads the fields as they stand each time.
TEST(PreparedExpression, EachEvaluationReadsTheFieldsAnew) {
    const PreparedExpression prepared("field(1)*2");
    FieldTable fields;
    for (int i = 0; i < 3; ++i) {
        fields[1] = Value::Text(std::to_string(i));
        ASSERT_TRUE(prepared.Evaluate(fields, 2));
        EXPECT_EQ(fields[2].AsDouble(), 2 * i);
    }
    EXPECT_FALSE(prepared.Evaluate(fields, 42));
}

TEST(PreparedFormat, GivesWhatFormatValueGives) {
    const char* formats[] = {"Fixed",      "fixed",        "Percent",    "Standard",
                             "Currency",   "Scientific",   "Yes/No",     "General Number",
                             "Short Date", "General Date", "0.000",      "#,##0.0;(#)",
                             ">@",         "@@-@",         "yyyy-mm-dd", ""};
    const Value values[] = {Value::Text("1234.5678"),
                            Value::Text("abc"),
                            Value::Double(-0.004),
                            Value::Single(2.5f),
                            Value(),
                            Value::Boolean(true),
                            Value::Text("45000.25"),
                            Value::Double(1e300)};
    for (const FormatLocale& locale : {FormatLocale::Dot(), FormatLocale::Comma()}) {
        for (const char* format : formats) {
            const PreparedFormat prepared(format);
            for (const Value& value : values)
                EXPECT_EQ(prepared.Apply(value, locale), FormatValue(value, format, locale))
                    << format << " on " << value.ToText();
        }
    }
}

}  // namespace
}  // namespace tessaron
