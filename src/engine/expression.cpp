#include "engine/expression.h"

#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/expression_functions.h"
#include "engine/expression_operators.h"
#include "engine/expression_tokenizer.h"

namespace tessaron {

namespace {

// Binding level of a binary operator token, 0 for a token that is no operator.
int OperatorLevel(const Token& t, BinaryOp& op) {
    switch (t.Kind) {
        case TokenKind::Char:
            switch (t.Ch) {
                case '^':
                    op = BinaryOp::Pow;
                    return 12;
                case '*':
                    op = BinaryOp::Mul;
                    return 11;
                case '/':
                    op = BinaryOp::Div;
                    return 11;
                case '\\':
                    op = BinaryOp::IntDiv;
                    return 10;
                case '+':
                    op = BinaryOp::Add;
                    return 8;
                case '-':
                    op = BinaryOp::Sub;
                    return 8;
                case '=':
                    op = BinaryOp::Eq;
                    return 7;
                default:
                    return 0;
            }
        case TokenKind::Mod:
            op = BinaryOp::Mod;
            return 9;
        case TokenKind::Less:
            op = BinaryOp::Lt;
            return 7;
        case TokenKind::Greater:
            op = BinaryOp::Gt;
            return 7;
        case TokenKind::NotEqual:
            op = BinaryOp::Ne;
            return 7;
        case TokenKind::LessEqual:
            op = BinaryOp::Le;
            return 7;
        case TokenKind::GreaterEqual:
            op = BinaryOp::Ge;
            return 7;
        case TokenKind::And:
            op = BinaryOp::And;
            return 6;
        case TokenKind::Or:
            op = BinaryOp::Or;
            return 5;
        case TokenKind::Xor:
            op = BinaryOp::Xor;
            return 4;
        case TokenKind::Eqv:
            op = BinaryOp::Eqv;
            return 3;
        case TokenKind::Imp:
            op = BinaryOp::Imp;
            return 2;
        default:
            return 0;
    }
}

// A number token holds only digits and points; its value is the leading number of the text
// (1.2.3 is 1.2, 1..2 is 1). Nullopt when it lies beyond the double range; digits too small
// for it read as 0.
std::optional<double> NumberTokenValue(std::string_view text) {
    if (text.size() <= 9) {  // small integers, the usual case
        int v = 0;
        size_t i = 0;
        for (; i < text.size() && text[i] != '.'; ++i) v = v * 10 + (text[i] - '0');
        if (i == text.size()) return v;
    }
    size_t n = 0;
    bool point = false;
    while (n < text.size() && (text[n] != '.' || !point)) {
        if (text[n] == '.') point = true;
        ++n;
    }
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + n, v, std::chars_format::fixed);
    if (r.ec == std::errc::result_out_of_range) {
        const size_t point = text.substr(0, n).find('.');
        if (text.substr(0, point).find_first_not_of('0') != std::string_view::npos) return std::nullopt;
        return 0.0;
    }
    if (r.ec != std::errc()) return 0;
    return v;
}

bool IsChar(const Token& t, char c) { return t.Kind == TokenKind::Char && t.Ch == c; }

// The tokens of an expression text, kept so that a field's expression is split once and not
// at every record. The views of the tokens point into Text, which stays in place.
struct TokenList {
    std::string Text;
    std::vector<Token> Tokens;  // the last one is End
};

// Tokens of `expression`, from a small per-thread cache indexed by the text's hash; an entry
// whose text differs is split again.
const std::vector<Token>& TokensOf(std::string_view expression) {
    thread_local std::array<TokenList, 64> cache;
    TokenList& entry = cache[std::hash<std::string_view>{}(expression) % cache.size()];
    if (entry.Tokens.empty() || entry.Text != expression) {
        entry.Text.assign(expression);
        entry.Tokens.clear();
        ExpressionTokenizer tokens(entry.Text);
        do entry.Tokens.push_back(tokens.Next());
        while (entry.Tokens.back().Kind != TokenKind::End);
    }
    return entry.Tokens;
}

class Evaluator {
public:
    Evaluator(std::string_view expression, const FieldTable& fields, const EvalContext& ctx)
        : next_(TokensOf(expression).data()), fields_(fields), ctx_(ctx) {}

    bool Run(Value& result) {
        Next();
        result = Level(1);
        if (tok_.Kind != TokenKind::End) error_ = true;  // trailing text
        return !error_;
    }

private:
    // Past the end the End token repeats.
    void Next() {
        tok_ = *next_;
        if (tok_.Kind != TokenKind::End) ++next_;
    }

    // A fault inside an operation ends the current level with an empty value.
    Value Fault() {
        error_ = true;
        return Value();
    }

    // Nesting deeper than this (a pathological run of "(" or "-") fails instead of exhausting
    // the stack.
    static constexpr int MaxDepth = 256;

    Value Level(int level) {
        struct DepthGuard {
            int& Depth;
            explicit DepthGuard(int& d) : Depth(++d) {}
            ~DepthGuard() { --Depth; }
        } guard(depth_);
        if (depth_ > MaxDepth) {
            error_ = true;
            return Value();
        }
        Value left;
        switch (tok_.Kind) {
            case TokenKind::Num: {
                const auto number = NumberTokenValue(tok_.Text);
                Next();
                if (!number) return Fault();
                left = Value::Double(*number);
                break;
            }
            case TokenKind::AmpH: {
                Next();
                Value operand = Level(11);
                std::string text = "&h";
                text += operand.ToText();
                text += '&';
                left = Value::Double(LeadingNumberValue(text));
                break;
            }
            case TokenKind::Not: {
                Next();
                auto r = LogicalNot(Level(6), ctx_.DecimalSeparator);
                if (!r) return Fault();
                left = std::move(*r);
                break;
            }
            case TokenKind::Id: {
                std::string_view name = tok_.Text;
                Next();
                if (!error_ && !IsChar(tok_, '(')) error_ = true;
                Next();
                Value argument = Level(1);
                if (!error_ && !IsChar(tok_, ')')) error_ = true;
                Next();
                switch (ApplyFunction(name, argument, fields_, ctx_, left)) {
                    case FunctionResult::Ok:
                        break;
                    case FunctionResult::Fault:
                        return Fault();
                    case FunctionResult::Unknown:
                        error_ = true;
                        left = std::move(argument);
                        break;
                }
                break;
            }
            case TokenKind::Char:
                if (tok_.Ch == '-') {
                    Next();
                    auto r = Negate(Level(11), ctx_.DecimalSeparator);
                    if (!r) return Fault();
                    left = std::move(*r);
                    break;
                }
                if (tok_.Ch == '(') {
                    Next();
                    left = Level(1);
                    if (!error_ && !IsChar(tok_, ')')) error_ = true;
                    Next();
                    break;
                }
                [[fallthrough]];
            default:
                error_ = true;
                return Value();
        }

        while (!error_) {
            BinaryOp op{};
            int opLevel = OperatorLevel(tok_, op);
            if (opLevel <= level) break;
            Next();
            Value right = Level(opLevel);
            auto r = ApplyBinary(op, left, right, ctx_.DecimalSeparator);
            if (!r) return Fault();
            left = std::move(*r);
        }
        return left;
    }

    const Token* next_;
    Token tok_;
    bool error_ = false;
    int depth_ = 0;
    const FieldTable& fields_;
    const EvalContext& ctx_;
};

}  // namespace

bool EvalExpression(std::string_view expression, const FieldTable& fields, Value& result,
                    const EvalContext& ctx) {
    Evaluator evaluator(expression, fields, ctx);
    Value value;
    bool ok = evaluator.Run(value);
    result = std::move(value);
    return ok;
}

bool EvalExpression(std::string_view expression, FieldTable& fields, int resultSlot, const EvalContext& ctx) {
    if (resultSlot < 0 || resultSlot >= FieldTable::Slots) return false;
    Value result;
    bool ok = EvalExpression(expression, static_cast<const FieldTable&>(fields), result, ctx);
    fields[resultSlot] = std::move(result);
    return ok;
}

}  // namespace tessaron
