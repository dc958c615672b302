// Why a math expression failed, in the user's words: each text names what went wrong and shows
// what is meant ("unknown name 'x': a field is written Field(1)"). The evaluator builds them
// only when someone asks why (ExpressionProblem), never on the way of a record.
#pragma once

#include <string>
#include <string_view>

#include "engine/expression_operators.h"
#include "engine/value.h"

namespace tessaron {

enum class SyntaxProblem {
    Blank,               // nothing but blanks
    ValueExpected,       // a token that cannot begin a value
    EndsTooEarly,        // the end where a value must follow
    UnknownName,         // an identifier that is neither a function nor followed by "("
    UnknownFunction,     // name( with a name that is no function
    ArgumentInParens,    // a function name not followed by "("
    MissingClose,        // a "(" without its ")"
    TrailingText,        // more after a complete expression
    NumberWithExponent,  // 1e3: the "e3" after a number
    NumberTooLarge,      // a number token beyond the double range
    TooDeep,             // nesting beyond the evaluator's depth
};

// `token` is the text the problem is about (a name, an operator, the trailing text).
std::string DescribeSyntaxProblem(SyntaxProblem problem, std::string_view token);

// An operation that faulted on its operands: which operand does not convert, a zero divisor,
// a result out of range.
std::string DescribeBinaryFault(BinaryOp op, const Value& left, const Value& right, char decimalSeparator);
std::string DescribeUnaryFault(bool logicalNot, const Value& operand, char decimalSeparator);
// A function (`name` as written) that cannot take its argument.
std::string DescribeFunctionFault(std::string_view name, const Value& argument, char decimalSeparator);

}  // namespace tessaron
