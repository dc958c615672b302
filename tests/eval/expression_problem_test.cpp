// Why an expression fails, as the user is told: the evaluator's first failure, with an example
// of what is meant. An expression that evaluates has no problem.
#include <gtest/gtest.h>

#include <string>

#include "engine/expression.h"

namespace tessaron {
namespace {

FieldTable Fields() {
    FieldTable f;
    f[1] = Value::Text("12");
    f[2] = Value::Text("abc");
    return f;
}

TEST(ExpressionProblem, NamesTheFirstFailureWithAnExample) {
    struct Case {
        const char* Expression;
        const char* Problem;  // exactly
    };
    const Case cases[] = {
        {"x*1000", "unknown name 'x': a field is written Field(1)"},
        {"max(1)",
         "unknown function 'max': the functions are abs, asc, atn, cos, exp, fix, hex, int, lcase, log, "
         "ltrim, "
         "rnd, rtrim, sgn, sin, sqr, tan, trim, ucase, val and Field, as in abs(Field(1))"},
        {"ABS -3", "'ABS' takes its argument in parentheses, as in abs(Field(1))"},
        {"(1+2", "a ')' is missing: each '(' needs its ')', as in (Field(1)+2)*3"},
        {"field(1", "a ')' is missing: each '(' needs its ')', as in (Field(1)+2)*3"},
        {"field(1)*",
         "the expression ends where a value is expected: an operator needs a value on each side, as "
         "in Field(1)*2"},
        {"*2", "'*' cannot begin a value: a value is a number, Field(n) or a function, as in Field(1)*2"},
        {"   ", "the expression is blank: write a value, as in Field(1)*2"},
        {"1 2", "'2' follows a complete value: values are joined by an operator, as in Field(1)*2"},
        {"1e3", "'e3' follows a number: a number is written out in full, as in 1000 for 1e3"},
        {"field(1)/0", "division by zero"},
        {"field(1) mod 0", "division by zero"},
        {"field(2)*2", "'abc' is not a number: val reads the number a text begins with, as in val(Field(1))"},
        {"-field(2)", "'abc' is not a number: val reads the number a text begins with, as in val(Field(1))"},
        {"log(0)", "log needs a number above 0, not '0'"},
        {"sqr(-4)", "sqr needs a number of 0 or more, not '-4'"},
        {"field(42)", "there is no Field(42): fields are numbered 0 to 41"},
        {"asc(field(3))", "asc needs a text of at least one character, as in asc(Field(1))"},
        {"(-8)^0.5", "a negative number has no fractional power: '-8'^'0.5'"},
        {"exp(1000)", "exp(1000) is beyond the range of numbers"},
        {"10^400", "the result is too large"},
        // The first failure is told, not a later one it causes.
        {"x + 1/0", "unknown name 'x': a field is written Field(1)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpressionProblem(c.Expression, Fields()), c.Problem) << c.Expression;
}

TEST(ExpressionProblem, AnExpressionThatEvaluatesHasNone) {
    for (const char* expression :
         {"field(1)*1000", "Field(1)+field(2)", "val(field(2))*2", "not 0", "hex(255)"})
        EXPECT_EQ(ExpressionProblem(expression, Fields()), "") << expression;
}

}  // namespace
}  // namespace tessaron
