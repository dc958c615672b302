// The operators of math expressions on values. Each returns nullopt when the operation faults
// (a text that does not convert, a zero divisor, overflow).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/value.h"

namespace tessaron {

enum class BinaryOp { Add, Sub, Mul, Div, Pow, IntDiv, Mod, Eq, Ne, Lt, Gt, Le, Ge, And, Or, Xor, Eqv, Imp };

std::optional<Value> ApplyBinary(BinaryOp op, const Value& left, const Value& right, char decimalSeparator);
std::optional<Value> Negate(const Value& v, char decimalSeparator);
std::optional<Value> LogicalNot(const Value& v, char decimalSeparator);

// Rounds to the nearest integer, halves to the even neighbour; nullopt outside signed 32 bits.
std::optional<int32_t> RoundToLong(double d);

// Fits an integer result into the narrowest of short, long, double that is at least as wide
// as `atLeastLong ? long : short`.
Value IntegerResult(int64_t v, bool atLeastLong);

}  // namespace tessaron
