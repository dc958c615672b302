#include "engine/expression_operators.h"

#include <cmath>
#include <limits>

namespace tessaron {

namespace {

// Precision order of numeric kinds; StrictNumber has already turned empty and boolean into short.
int Rank(ValueKind k) {
    switch (k) {
        case ValueKind::Short:
            return 1;
        case ValueKind::Long:
            return 2;
        case ValueKind::Single:
            return 3;
        default:
            return 4;
    }
}

int64_t IntegerOf(const Value& v) { return static_cast<int64_t>(v.AsDouble()); }

std::optional<Value> FiniteDouble(double d) {
    if (!std::isfinite(d)) return std::nullopt;
    return Value::Double(d);
}

std::optional<Value> Arithmetic(BinaryOp op, const Value& a, const Value& b) {
    int rank = std::max(Rank(a.Kind()), Rank(b.Kind()));
    if (rank == 3 && (a.Kind() == ValueKind::Long || b.Kind() == ValueKind::Long)) rank = 4;
    if (rank <= 2) {
        int64_t x = IntegerOf(a), y = IntegerOf(b);
        int64_t r = op == BinaryOp::Add ? x + y : op == BinaryOp::Sub ? x - y : x * y;
        return IntegerResult(r, rank == 2);
    }
    double x = a.AsDouble(), y = b.AsDouble();
    double r = op == BinaryOp::Add ? x + y : op == BinaryOp::Sub ? x - y : x * y;
    // A single that leaves its range carries on as a double.
    if (rank == 3 && std::fabs(r) <= std::numeric_limits<float>::max())
        return Value::Single(static_cast<float>(r));
    return FiniteDouble(r);
}

std::optional<Value> IntegerDivision(BinaryOp op, const Value& a, const Value& b) {
    auto x = RoundToLong(a.AsDouble());
    auto y = RoundToLong(b.AsDouble());
    if (!x || !y || *y == 0) return std::nullopt;
    bool atLeastLong = a.Kind() != ValueKind::Short || b.Kind() != ValueKind::Short;
    int64_t q = op == BinaryOp::IntDiv ? int64_t{*x} / *y : int64_t{*x} % *y;
    return IntegerResult(q, atLeastLong);
}

std::optional<Value> Bitwise(BinaryOp op, const Value& left, const Value& right, char sep) {
    if (left.Kind() == ValueKind::Boolean && right.Kind() == ValueKind::Boolean) {
        bool x = left.AsBoolean(), y = right.AsBoolean();
        bool r = op == BinaryOp::And   ? (x && y)
                 : op == BinaryOp::Or  ? (x || y)
                 : op == BinaryOp::Xor ? (x != y)
                 : op == BinaryOp::Eqv ? (x == y)
                                       : (!x || y);
        return Value::Boolean(r);
    }
    auto a = StrictNumber(left, sep);
    auto b = StrictNumber(right, sep);
    if (!a || !b) return std::nullopt;
    auto x = RoundToLong(a->AsDouble());
    auto y = RoundToLong(b->AsDouble());
    if (!x || !y) return std::nullopt;
    uint32_t ux = static_cast<uint32_t>(*x), uy = static_cast<uint32_t>(*y);
    uint32_t r = op == BinaryOp::And   ? (ux & uy)
                 : op == BinaryOp::Or  ? (ux | uy)
                 : op == BinaryOp::Xor ? (ux ^ uy)
                 : op == BinaryOp::Eqv ? ~(ux ^ uy)
                                       : (~ux | uy);
    if (a->Kind() == ValueKind::Short && b->Kind() == ValueKind::Short)
        return Value::Short(static_cast<int16_t>(static_cast<uint16_t>(r)));
    return Value::Long(static_cast<int32_t>(r));
}

// The right side of a comparison is read back from its text form by the leading-number rule.
double ComparisonRight(const Value& v) {
    switch (v.Kind()) {
        case ValueKind::Empty:
        case ValueKind::Boolean:  // "True"/"False" do not begin with a number
            return 0;
        case ValueKind::Short:
        case ValueKind::Long:
            return v.AsDouble();
        case ValueKind::String:
            return LeadingNumberValue(v.AsString());
        default:
            return LeadingNumberValue(v.ToText());
    }
}

// A text or double operand of + - * / read as StrictNumber reads it: true when it is of one of
// those kinds; `number` is empty when the text is no number.
bool TextOrDouble(const Value& v, char sep, std::optional<double>& number) {
    if (v.Kind() == ValueKind::Double) {
        number = v.AsDouble();
        return true;
    }
    if (!v.IsString()) return false;
    number = StrictNumberText(v.AsString(), sep);
    return true;
}

}  // namespace

std::optional<int32_t> RoundToLong(double d) {
    double r = std::nearbyint(d);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(r);
}

Value IntegerResult(int64_t v, bool atLeastLong) {
    if (!atLeastLong && v >= INT16_MIN && v <= INT16_MAX) return Value::Short(static_cast<int16_t>(v));
    if (v >= INT32_MIN && v <= INT32_MAX) return Value::Long(static_cast<int32_t>(v));
    return Value::Double(static_cast<double>(v));
}

std::optional<Value> ApplyBinary(BinaryOp op, const Value& left, const Value& right, char sep) {
    // Texts and doubles, the usual operands of a field's arithmetic, are both read as doubles
    // and give a double, as the general path below would.
    if (op <= BinaryOp::Div && !(op == BinaryOp::Add && left.IsString() && right.IsString())) {
        std::optional<double> x, y;
        if (TextOrDouble(left, sep, x) && TextOrDouble(right, sep, y)) {
            if (!x || !y) return std::nullopt;
            if (op == BinaryOp::Div) {
                if (*y == 0) return std::nullopt;
                return FiniteDouble(*x / *y);
            }
            return FiniteDouble(op == BinaryOp::Add ? *x + *y : op == BinaryOp::Sub ? *x - *y : *x * *y);
        }
    }
    switch (op) {
        case BinaryOp::Add:
            if (left.IsString() && right.IsString()) return Value::Text(left.AsString() + right.AsString());
            if (left.IsEmpty()) return right;
            if (right.IsEmpty()) return left;
            [[fallthrough]];
        case BinaryOp::Sub:
        case BinaryOp::Mul:
        case BinaryOp::Div:
        case BinaryOp::Pow:
        case BinaryOp::IntDiv:
        case BinaryOp::Mod: {
            auto a = StrictNumber(left, sep);
            auto b = StrictNumber(right, sep);
            if (!a || !b) return std::nullopt;
            if (op == BinaryOp::Div) {
                double y = b->AsDouble();
                if (y == 0) return std::nullopt;
                return FiniteDouble(a->AsDouble() / y);
            }
            if (op == BinaryOp::Pow) {
                double x = a->AsDouble(), y = b->AsDouble();
                if (x < 0 && y != std::trunc(y)) return std::nullopt;
                return FiniteDouble(std::pow(x, y));
            }
            if (op == BinaryOp::IntDiv || op == BinaryOp::Mod) return IntegerDivision(op, *a, *b);
            return Arithmetic(op, *a, *b);
        }
        case BinaryOp::Eq:
        case BinaryOp::Ne:
        case BinaryOp::Lt:
        case BinaryOp::Gt:
        case BinaryOp::Le:
        case BinaryOp::Ge: {
            auto a = StrictNumber(left, sep);
            if (!a) return std::nullopt;
            double x = a->AsDouble(), y = ComparisonRight(right);
            bool r = op == BinaryOp::Eq   ? x == y
                     : op == BinaryOp::Ne ? x != y
                     : op == BinaryOp::Lt ? x < y
                     : op == BinaryOp::Gt ? x > y
                     : op == BinaryOp::Le ? x <= y
                                          : x >= y;
            return Value::Boolean(r);
        }
        default:
            return Bitwise(op, left, right, sep);
    }
}

std::optional<Value> Negate(const Value& v, char sep) {
    auto a = StrictNumber(v, sep);
    if (!a) return std::nullopt;
    switch (a->Kind()) {
        case ValueKind::Short:
        case ValueKind::Long:
            return IntegerResult(-IntegerOf(*a), a->Kind() == ValueKind::Long);
        case ValueKind::Single:
            return Value::Single(-static_cast<float>(a->AsDouble()));
        default:
            return Value::Double(-a->AsDouble());
    }
}

std::optional<Value> LogicalNot(const Value& v, char sep) {
    if (v.Kind() == ValueKind::Boolean) return Value::Boolean(!v.AsBoolean());
    auto a = StrictNumber(v, sep);
    if (!a) return std::nullopt;
    auto x = RoundToLong(a->AsDouble());
    if (!x) return std::nullopt;
    if (a->Kind() == ValueKind::Short) return Value::Short(static_cast<int16_t>(~*x));
    return Value::Long(~*x);
}

}  // namespace tessaron
