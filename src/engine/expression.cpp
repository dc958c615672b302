#include "engine/expression.h"

#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/expression_functions.h"
#include "engine/expression_grammar.h"
#include "engine/expression_operators.h"
#include "engine/expression_problems.h"
#include "engine/expression_tokenizer.h"
#include "engine/expression_tree.h"

namespace tessaron {

namespace {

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

// `e3` after a number, as the input 1e3 splits.
bool LooksLikeExponent(const Token& t) {
    return t.Kind == TokenKind::Id && t.Text.size() > 1 && (t.Text[0] == 'e' || t.Text[0] == 'E') &&
           t.Text[1] >= '0' && t.Text[1] <= '9';
}

// Explain: the first failure is described in `why` for the user (ExpressionProblem). A
// record's evaluation is the other instance, which builds no text and carries nothing for it.
template <bool Explain>
class Evaluator {
public:
    Evaluator(std::string_view expression, const FieldTable& fields, const EvalContext& ctx,
              std::string* why = nullptr)
        : Evaluator(TokensOf(expression).data(), fields, ctx, why) {}
    // `tokens` end with an End token.
    Evaluator(const Token* tokens, const FieldTable& fields, const EvalContext& ctx,
              std::string* why = nullptr)
        : next_(tokens), fields_(fields), ctx_(ctx), why_(why) {}

    bool Run(Value& result) {
        Next();
        if (tok_.Kind == TokenKind::End) Syntax(SyntaxProblem::Blank);
        result = Level(1);
        if (tok_.Kind != TokenKind::End)
            Syntax(LooksLikeExponent(tok_) ? SyntaxProblem::NumberWithExponent : SyntaxProblem::TrailingText,
                   tok_.Text);
        return !error_;
    }

private:
    // Past the end the End token repeats.
    void Next() {
        tok_ = *next_;
        if (tok_.Kind != TokenKind::End) ++next_;
    }

    // Sets the error flag; the first failure is described when someone asks why.
    template <typename Describe>
    void Fail(Describe&& describe) {
        if constexpr (Explain) {
            if (!error_) *why_ = describe();
        } else {
            (void)describe;
        }
        error_ = true;
    }
    void Syntax(SyntaxProblem problem, std::string_view token = {}) {
        Fail([&] { return DescribeSyntaxProblem(problem, token); });
    }

    // A fault inside an operation ends the current level with an empty value.
    template <typename Describe>
    Value Fault(Describe&& describe) {
        Fail(describe);
        return Value();
    }

    Value Level(int level) {
        struct DepthGuard {
            int& Depth;
            explicit DepthGuard(int& d) : Depth(++d) {}
            ~DepthGuard() { --Depth; }
        } guard(depth_);
        if (depth_ > MaxExpressionDepth) {
            Syntax(SyntaxProblem::TooDeep);
            return Value();
        }
        Value left;
        switch (tok_.Kind) {
            case TokenKind::Num: {
                const std::string_view text = tok_.Text;
                const auto number = NumberTokenValue(text);
                Next();
                if (!number)
                    return Fault([&] { return DescribeSyntaxProblem(SyntaxProblem::NumberTooLarge, text); });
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
                const Value operand = Level(6);
                auto r = LogicalNot(operand, ctx_.DecimalSeparator);
                if (!r)
                    return Fault([&] { return DescribeUnaryFault(true, operand, ctx_.DecimalSeparator); });
                left = std::move(*r);
                break;
            }
            case TokenKind::Id: {
                std::string_view name = tok_.Text;
                Next();
                if (!IsChar(tok_, '('))
                    Syntax(
                        IsFunctionName(name) ? SyntaxProblem::ArgumentInParens : SyntaxProblem::UnknownName,
                        name);
                Next();
                Value argument = Level(1);
                if (!IsChar(tok_, ')')) Syntax(SyntaxProblem::MissingClose);
                Next();
                switch (ApplyFunction(name, argument, fields_, ctx_, left)) {
                    case FunctionResult::Ok:
                        break;
                    case FunctionResult::Fault:
                        return Fault(
                            [&] { return DescribeFunctionFault(name, argument, ctx_.DecimalSeparator); });
                    case FunctionResult::Unknown:
                        Syntax(SyntaxProblem::UnknownFunction, name);
                        left = std::move(argument);
                        break;
                }
                break;
            }
            case TokenKind::Char:
                if (tok_.Ch == '-') {
                    Next();
                    const Value operand = Level(11);
                    auto r = Negate(operand, ctx_.DecimalSeparator);
                    if (!r)
                        return Fault(
                            [&] { return DescribeUnaryFault(false, operand, ctx_.DecimalSeparator); });
                    left = std::move(*r);
                    break;
                }
                if (tok_.Ch == '(') {
                    Next();
                    left = Level(1);
                    if (!IsChar(tok_, ')')) Syntax(SyntaxProblem::MissingClose);
                    Next();
                    break;
                }
                [[fallthrough]];
            default:
                if (tok_.Kind == TokenKind::End)
                    Syntax(SyntaxProblem::EndsTooEarly);
                else
                    Syntax(SyntaxProblem::ValueExpected, tok_.Text);
                return Value();
        }

        while (!error_) {
            BinaryOp op{};
            int opLevel = OperatorLevel(tok_, op);
            if (opLevel <= level) break;
            Next();
            Value right = Level(opLevel);
            auto r = ApplyBinary(op, left, right, ctx_.DecimalSeparator);
            if (!r) return Fault([&] { return DescribeBinaryFault(op, left, right, ctx_.DecimalSeparator); });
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
    std::string* why_;
};

}  // namespace

bool EvalExpression(std::string_view expression, const FieldTable& fields, Value& result,
                    const EvalContext& ctx) {
    Evaluator<false> evaluator(expression, fields, ctx);
    Value value;
    bool ok = evaluator.Run(value);
    result = std::move(value);
    return ok;
}

std::string ExpressionProblem(std::string_view expression, const FieldTable& fields, const EvalContext& ctx) {
    std::string why;
    Value value;
    if (Evaluator<true>(expression, fields, ctx, &why).Run(value)) return {};
    return why.empty() ? "the expression cannot be evaluated" : why;
}

PreparedExpression::PreparedExpression(std::string_view text) : text_(text) {
    ExpressionTokenizer tokens(text_);
    do tokens_.push_back(tokens.Next());
    while (tokens_.back().Kind != TokenKind::End);
    tree_ = ExpressionTree::Build(tokens_);
}

PreparedExpression::~PreparedExpression() = default;

bool PreparedExpression::Evaluate(FieldTable& fields, int resultSlot, const EvalContext& ctx) const {
    if (resultSlot < 0 || resultSlot >= FieldTable::Slots) return false;
    Value result;
    // The tree gives the value when nothing faults; a failure is evaluated again from the
    // tokens, which tell how far it got.
    const bool ok = (tree_ && tree_->Evaluate(fields, ctx, result)) ||
                    Evaluator<false>(tokens_.data(), fields, ctx).Run(result);
    fields[resultSlot] = std::move(result);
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
