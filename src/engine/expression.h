// The math expression evaluator of a field: numbers, &h, field(n), one-argument functions,
// unary minus and not, and the binary operators on their precedence levels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/expression_tokenizer.h"
#include "engine/field_table.h"
#include "engine/value.h"

namespace tessaron {

class ExpressionTree;

// State of the pseudo-random generator behind rnd(). One per session; survives evaluations.
struct RandomState {
    static constexpr uint32_t InitialSeed = 0x50000;
    uint32_t Seed = InitialSeed;  // 24-bit state
};

// What the evaluator needs from outside.
struct EvalContext {
    // The system's decimal separator: the strict conversion of a text to a number accepts it
    // as the decimal point besides ".". Number tokens and the leading-number rule use "." only.
    char DecimalSeparator = '.';
    // The generator state for rnd(); nullptr uses a program-wide state.
    RandomState* Random = nullptr;
};

// Evaluates `expression` against `fields` and stores the value in fields[resultSlot] in every
// case, also when the evaluation fails (then the partial result is stored). While the
// expression runs, field(resultSlot) still yields the slot's previous value.
// Returns true when no failure occurred. resultSlot outside 0..41 evaluates and stores nothing.
bool EvalExpression(std::string_view expression, FieldTable& fields, int resultSlot,
                    const EvalContext& ctx = {});

// The same with the result in a separate value; `fields` is only read.
bool EvalExpression(std::string_view expression, const FieldTable& fields, Value& result,
                    const EvalContext& ctx = {});

// An expression split into tokens once and evaluated many times (a field's expression at
// every record). Evaluate does what EvalExpression into a slot does. Not copyable: the tokens
// point into its own text. One evaluation at a time: the tree keeps its intermediate values.
class PreparedExpression {
public:
    explicit PreparedExpression(std::string_view text);
    PreparedExpression(const PreparedExpression&) = delete;
    PreparedExpression& operator=(const PreparedExpression&) = delete;
    ~PreparedExpression();
    const std::string& Text() const { return text_; }
    bool Evaluate(FieldTable& fields, int resultSlot, const EvalContext& ctx = {}) const;

private:
    std::string text_;
    std::vector<Token> tokens_;             // the last one is End
    std::unique_ptr<ExpressionTree> tree_;  // null: evaluated from the tokens
};

// Why `expression` fails on `fields`, for the user: the evaluator's first failure with an
// example of what is meant ("unknown name 'x': a field is written Field(1)"). Empty when it
// evaluates.
std::string ExpressionProblem(std::string_view expression, const FieldTable& fields,
                              const EvalContext& ctx = {});

}  // namespace tessaron
