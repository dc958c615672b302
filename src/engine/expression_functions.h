// The one-argument functions of math expressions.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/expression.h"
#include "engine/field_table.h"
#include "engine/value.h"

namespace tessaron {

enum class FunctionResult { Ok, Fault, Unknown };

// Applies the function `name` (any case) to `argument`. On Ok `result` holds the value; on
// Fault the argument was invalid; on Unknown no function has that name.
FunctionResult ApplyFunction(std::string_view name, const Value& argument, const FieldTable& fields,
                             const EvalContext& ctx, Value& result);

// True when `name` (any case) is one of the functions.
bool IsFunctionName(std::string_view name);

// The names of the functions, in lower case ("abs", "field", ...).
std::vector<std::string_view> ExpressionFunctionNames();

// rnd(): negative arguments seed, 0 repeats the last number, positive gives the next one.
float NextRandom(RandomState& state, float argument);

}  // namespace tessaron
