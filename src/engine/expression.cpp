#include "engine/expression.h"

namespace tessaron {

// Placeholder until the evaluator lands: stores empty and reports failure.
bool EvalExpression(std::string_view, const FieldTable&, Value& result, const EvalContext&) {
    result = Value();
    return false;
}

bool EvalExpression(std::string_view expression, FieldTable& fields, int resultSlot,
                    const EvalContext& ctx) {
    if (resultSlot < 0 || resultSlot >= FieldTable::Slots) return false;
    Value result;
    bool ok = EvalExpression(expression, static_cast<const FieldTable&>(fields), result, ctx);
    fields[resultSlot] = std::move(result);
    return ok;
}

}  // namespace tessaron
