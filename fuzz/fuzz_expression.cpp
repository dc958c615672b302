// Evaluates arbitrary text as a field's math expression over a table holding a few values of
// every kind, in both decimal separators and into a slot of the table; the reason told for a
// failure is there exactly when the evaluation fails.
#include <cstdint>
#include <string_view>

#include "engine/expression.h"

using namespace tessaron;

namespace {

FieldTable SampleFields() {
    FieldTable fields;
    fields[1] = Value::Text("12.5");
    fields[2] = Value::Text("&HFF");
    fields[3] = Value::Double(-3.25e300);
    fields[4] = Value::Long(INT32_MIN);
    fields[5] = Value::Short(INT16_MIN);
    fields[6] = Value::Boolean(true);
    fields[7] = Value::Single(1e30f);
    fields[8] = Value::Text(std::string("a\0b,7", 5));
    fields[9] = Value::Double(0.0);
    fields[41] = Value::Text("surplus 1e308");
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t control = data[0];
    const std::string_view expression(reinterpret_cast<const char*>(data + 1), size - 1);
    RandomState random;
    EvalContext ctx;
    ctx.DecimalSeparator = (control & 1) ? ',' : '.';
    ctx.Random = &random;

    const FieldTable fields = SampleFields();
    Value result;
    const bool ok = EvalExpression(expression, fields, result, ctx);
    (void)result.ToText();
    // The reason told to the user is there exactly when the evaluation fails (from the same
    // state of rnd()).
    random = RandomState{};
    if (ExpressionProblem(expression, fields, ctx).empty() != ok) __builtin_trap();

    FieldTable table = SampleFields();
    const int slot = (control >> 1) % 44 - 1;  // -1..42: also the slots outside the table
    EvalExpression(expression, table, slot, ctx);
    if (slot >= 0 && slot < FieldTable::Slots) (void)table[slot].ToText();
    return 0;
}
