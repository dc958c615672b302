#include "engine/expression_problems.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "config/fill_in.h"
#include "engine/expression_functions.h"
#include "ports/text_translator.h"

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
    return FillIn(
        TranslateText("Expression",
                      "%1 is not a number: val reads the number a text begins with, as in val(Field(1))"),
        {Quoted(v.ToText())});
}

// "abs, asc, ..., val and Field": the evaluator's own functions.
std::string FunctionList() {
    std::vector<std::string_view> names = ExpressionFunctionNames();
    std::erase(names, std::string_view("field"));
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string_view name : names) list += std::string(name) + ", ";
    if (list.size() >= 2) list.erase(list.size() - 2);
    return FillIn(TranslateText("Expression", "%1 and Field"), {list});
}

}  // namespace

std::string DescribeSyntaxProblem(SyntaxProblem problem, std::string_view token) {
    switch (problem) {
        case SyntaxProblem::Blank:
            return TranslateText("Expression", "the expression is blank: write a value, as in Field(1)*2");
        case SyntaxProblem::ValueExpected:
            return FillIn(TranslateText("Expression",
                                        "%1 cannot begin a value: a value is a number, Field(n) "
                                        "or a function, as in Field(1)*2"),
                          {Quoted(token)});
        case SyntaxProblem::EndsTooEarly:
            return TranslateText("Expression",
                                 "the expression ends where a value is expected: an operator "
                                 "needs a value on each side, as in Field(1)*2");
        case SyntaxProblem::UnknownName:
            return FillIn(TranslateText("Expression", "unknown name %1: a field is written Field(1)"),
                          {Quoted(token)});
        case SyntaxProblem::UnknownFunction:
            return FillIn(TranslateText("Expression",
                                        "unknown function %1: the functions are %2, as in "
                                        "abs(Field(1))"),
                          {Quoted(token), FunctionList()});
        case SyntaxProblem::ArgumentInParens:
            return FillIn(
                TranslateText("Expression", "%1 takes its argument in parentheses, as in %2(Field(1))"),
                {Quoted(token), Lower(token)});
        case SyntaxProblem::MissingClose:
            return TranslateText("Expression",
                                 "a ')' is missing: each '(' needs its ')', as in (Field(1)+2)*3");
        case SyntaxProblem::TrailingText:
            return FillIn(TranslateText("Expression",
                                        "%1 follows a complete value: values are joined by an "
                                        "operator, as in Field(1)*2"),
                          {Quoted(token)});
        case SyntaxProblem::NumberWithExponent:
            return FillIn(
                TranslateText("Expression",
                              "%1 follows a number: a number is written out in full, as in 1000 for 1e3"),
                {Quoted(token)});
        case SyntaxProblem::NumberTooLarge:
            return FillIn(TranslateText("Expression", "the number %1 is too large"), {Quoted(token)});
        case SyntaxProblem::TooDeep:
            return TranslateText("Expression",
                                 "the expression nests too deep: it holds too many '(' or '-' in a row");
    }
    return TranslateText("Expression", "the expression cannot be evaluated");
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
    if (op == BinaryOp::Div && divisor && divisor->AsDouble() == 0)
        return TranslateText("Expression", "division by zero");
    if ((op == BinaryOp::IntDiv || op == BinaryOp::Mod) && divisor &&
        std::nearbyint(divisor->AsDouble()) == 0)
        return TranslateText("Expression", "division by zero");
    if (op == BinaryOp::Pow) {
        const auto base = StrictNumber(left, separator);
        if (base && divisor && base->AsDouble() < 0 && divisor->AsDouble() != std::trunc(divisor->AsDouble()))
            return FillIn(TranslateText("Expression", "a negative number has no fractional power: %1^%2"),
                          {Quoted(left.ToText()), Quoted(right.ToText())});
    }
    if (logical || op == BinaryOp::IntDiv || op == BinaryOp::Mod)
        return FillIn(TranslateText("Expression", "a value beyond the 32-bit whole numbers: %1 or %2"),
                      {Quoted(left.ToText()), Quoted(right.ToText())});
    return TranslateText("Expression", "the result is too large");
}

std::string DescribeUnaryFault(bool logicalNot, const Value& operand, char separator) {
    if (!Converts(operand, separator)) return NotANumber(operand);
    if (logicalNot)
        return FillIn(TranslateText("Expression", "not needs a 32-bit whole number: %1"),
                      {Quoted(operand.ToText())});
    return TranslateText("Expression", "the result is too large");
}

std::string DescribeFunctionFault(std::string_view name, const Value& argument, char separator) {
    const std::string fn = Lower(name);
    if (fn == "asc")
        return TranslateText("Expression", "asc needs a text of at least one character, as in asc(Field(1))");
    const auto number = StrictNumber(argument, separator);
    if (!number) return NotANumber(argument);
    const std::string shown = Quoted(argument.ToText());
    if (fn == "log")
        return FillIn(TranslateText("Expression", "log needs a number above 0, not %1"), {shown});
    if (fn == "sqr")
        return FillIn(TranslateText("Expression", "sqr needs a number of 0 or more, not %1"), {shown});
    if (fn == "field")
        return FillIn(TranslateText("Expression", "there is no Field(%1): fields are numbered 0 to 41"),
                      {argument.ToText()});
    if (fn == "hex")
        return FillIn(TranslateText("Expression", "hex needs a 32-bit whole number, not %1"), {shown});
    return FillIn(TranslateText("Expression", "%1(%2) is beyond the range of numbers"),
                  {fn, argument.ToText()});
}

}  // namespace tessaron
