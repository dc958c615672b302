// A field's expression as a tree of operations, built once from its tokens and evaluated at
// every record without reading the tokens again.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/expression.h"
#include "engine/expression_operators.h"
#include "engine/expression_tokenizer.h"

namespace tessaron {

class ExpressionTree {
public:
    // The tree of `tokens` (ending with End), or null when the evaluator would report a
    // syntax problem for them or they call rnd(), whose state each evaluation moves on: such
    // expressions are left to the evaluator. The names of the tokens must outlive the tree.
    static std::unique_ptr<ExpressionTree> Build(const std::vector<Token>& tokens);

    // The value of the expression; false when an operation faults. The evaluator then has the
    // last word: the partial result of a failure is its business.
    bool Evaluate(const FieldTable& fields, const EvalContext& ctx, Value& result) const;

private:
    enum class Op : uint8_t { Number, Field, Function, AmpH, Not, Negate, Binary };
    struct Node {
        Op What = Op::Number;
        BinaryOp Binary = BinaryOp::Add;
        int Slot = 0;           // Field: the slot it reads
        std::string_view Name;  // Function
        int Left = -1;          // the operand (Binary: the left one)
        int Right = -1;
    };
    class Builder;

    const Value* Eval(int node, const FieldTable& fields, const EvalContext& ctx) const;

    std::vector<Node> nodes_;
    // Each node's constant (Number) or last result; reused from record to record.
    mutable std::vector<Value> values_;
    int root_ = -1;
};

}  // namespace tessaron
