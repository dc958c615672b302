#include "engine/expression_problems.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/expression_functions.h"

namespace tessaron {

namespace {

constexpr size_t LongestQuote = 32;

// A token or value as the message quotes it: on one line, and not endless.
std::string Quoted(std::string_view text) {
    std::string out = "'";
    for (size_t i = 0; i < text.size() && i < LongestQuote; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        out += c < 32 ? ' ' : static_cast<char>(c);
    }
    if (text.size() > LongestQuote) out += "...";
    return out + "'";
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool Converts(const Value& v, char separator) { return StrictNumber(v, separator).has_value(); }

std::string NotANumber(const Value& v) {
    return Quoted(v.ToText()) +
           " is not a number: val reads the number a text begins with, as in val(Field(1))";
}

const char* const ValueExample = "as in Field(1)*2";

// "abs, asc, ..., val and Field": the evaluator's own functions.
std::string FunctionList() {
    std::vector<std::string_view> names = ExpressionFunctionNames();
    std::erase(names, std::string_view("field"));
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string_view name : names) list += std::string(name) + ", ";
    if (list.size() >= 2) list.erase(list.size() - 2);
    return list + " and Field";
}

}  // namespace

std::string DescribeSyntaxProblem(SyntaxProblem problem, std::string_view token) {
    switch (problem) {
        case SyntaxProblem::Blank:
            return std::string("the expression is blank: write a value, ") + ValueExample;
        case SyntaxProblem::ValueExpected:
            return Quoted(token) + " cannot begin a value: a value is a number, Field(n) or a function, " +
                   ValueExample;
        case SyntaxProblem::EndsTooEarly:
            return std::string(
                       "the expression ends where a value is expected: an operator needs a value on "
                       "each side, ") +
                   ValueExample;
        case SyntaxProblem::UnknownName:
            return "unknown name " + Quoted(token) + ": a field is written Field(1)";
        case SyntaxProblem::UnknownFunction:
            return "unknown function " + Quoted(token) + ": the functions are " + FunctionList() +
                   ", as in abs(Field(1))";
        case SyntaxProblem::ArgumentInParens:
            return Quoted(token) + " takes its argument in parentheses, as in " + Lower(token) + "(Field(1))";
        case SyntaxProblem::MissingClose:
            return "a ')' is missing: each '(' needs its ')', as in (Field(1)+2)*3";
        case SyntaxProblem::TrailingText:
            return Quoted(token) + " follows a complete value: values are joined by an operator, " +
                   ValueExample;
        case SyntaxProblem::NumberWithExponent:
            return Quoted(token) + " follows a number: a number is written out in full, as in 1000 for 1e3";
        case SyntaxProblem::NumberTooLarge:
            return "the number " + Quoted(token) + " is too large";
        case SyntaxProblem::TooDeep:
            return "the expression nests too deep: it holds too many '(' or '-' in a row";
    }
    return "the expression cannot be evaluated";
}

std::string DescribeBinaryFault(BinaryOp op, const Value& left, const Value& right, char separator) {
    const bool comparison = op == BinaryOp::Eq || op == BinaryOp::Ne || op == BinaryOp::Lt ||
                            op == BinaryOp::Gt || op == BinaryOp::Le || op == BinaryOp::Ge;
    const bool logical = op == BinaryOp::And || op == BinaryOp::Or || op == BinaryOp::Xor ||
                         op == BinaryOp::Eqv || op == BinaryOp::Imp;
    const bool bothBooleans = left.Kind() == ValueKind::Boolean && right.Kind() == ValueKind::Boolean;
    if (!(logical && bothBooleans)) {
        if (!Converts(left, separator)) return NotANumber(left);
        // The right side of a comparison is read by its leading number and always converts.
        if (!comparison && !Converts(right, separator)) return NotANumber(right);
    }
    const auto divisor = StrictNumber(right, separator);
    if (op == BinaryOp::Div && divisor && divisor->AsDouble() == 0) return "division by zero";
    if ((op == BinaryOp::IntDiv || op == BinaryOp::Mod) && divisor &&
        std::nearbyint(divisor->AsDouble()) == 0)
        return "division by zero";
    if (op == BinaryOp::Pow) {
        const auto base = StrictNumber(left, separator);
        if (base && divisor && base->AsDouble() < 0 && divisor->AsDouble() != std::trunc(divisor->AsDouble()))
            return "a negative number has no fractional power: " + Quoted(left.ToText()) + "^" +
                   Quoted(right.ToText());
    }
    if (logical || op == BinaryOp::IntDiv || op == BinaryOp::Mod)
        return "a value beyond the 32-bit whole numbers: " + Quoted(left.ToText()) + " or " +
               Quoted(right.ToText());
    return "the result is too large";
}

std::string DescribeUnaryFault(bool logicalNot, const Value& operand, char separator) {
    if (!Converts(operand, separator)) return NotANumber(operand);
    if (logicalNot) return "not needs a 32-bit whole number: " + Quoted(operand.ToText());
    return "the result is too large";
}

std::string DescribeFunctionFault(std::string_view name, const Value& argument, char separator) {
    const std::string fn = Lower(name);
    if (fn == "asc") return "asc needs a text of at least one character, as in asc(Field(1))";
    const auto number = StrictNumber(argument, separator);
    if (!number) return NotANumber(argument);
    const std::string shown = Quoted(argument.ToText());
    if (fn == "log") return "log needs a number above 0, not " + shown;
    if (fn == "sqr") return "sqr needs a number of 0 or more, not " + shown;
    if (fn == "field") return "there is no Field(" + argument.ToText() + "): fields are numbered 0 to 41";
    if (fn == "hex") return "hex needs a 32-bit whole number, not " + shown;
    return fn + "(" + argument.ToText() + ") is beyond the range of numbers";
}

}  // namespace tessaron
