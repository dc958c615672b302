#include "engine/expression_functions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/expression_operators.h"

namespace tessaron {

namespace {

enum class Fn {
    Abs,
    Asc,
    Atn,
    Cos,
    Exp,
    Fix,
    Hex,
    Int,
    LCase,
    Log,
    LTrim,
    Rnd,
    RTrim,
    Sgn,
    Sin,
    Sqr,
    Tan,
    Trim,
    UCase,
    Val,
    Field,
    None
};

struct NamedFn {
    const char* Name;
    Fn Id;
};

constexpr NamedFn kFunctions[] = {
    {"field", Fn::Field}, {"abs", Fn::Abs},     {"asc", Fn::Asc}, {"atn", Fn::Atn},     {"cos", Fn::Cos},
    {"exp", Fn::Exp},     {"fix", Fn::Fix},     {"hex", Fn::Hex}, {"int", Fn::Int},     {"lcase", Fn::LCase},
    {"log", Fn::Log},     {"ltrim", Fn::LTrim}, {"rnd", Fn::Rnd}, {"rtrim", Fn::RTrim}, {"sgn", Fn::Sgn},
    {"sin", Fn::Sin},     {"sqr", Fn::Sqr},     {"tan", Fn::Tan}, {"trim", Fn::Trim},   {"ucase", Fn::UCase},
    {"val", Fn::Val},
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

[[gnu::always_inline]] inline Fn Lookup(std::string_view name) {
    for (const auto& f : kFunctions) {
        size_t n = std::strlen(f.Name);
        if (n != name.size()) continue;
        size_t i = 0;
        while (i < n && Lower(name[i]) == f.Name[i]) ++i;
        if (i == n) return f.Id;
    }
    return Fn::None;
}

// Case mapping of the ANSI code page: ASCII letters and the accented Latin-1 letters.
unsigned char ToLowerByte(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 32);
    return c;
}
unsigned char ToUpperByte(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 32);
    return c;
}

std::optional<Value> Finite(double d) {
    if (!std::isfinite(d)) return std::nullopt;
    return Value::Double(d);
}

// fix and int keep the kind of their argument.
Value Truncated(const Value& v, bool floorIt) {
    switch (v.Kind()) {
        case ValueKind::Short:
        case ValueKind::Long:
            return v;
        case ValueKind::Single: {
            float f = static_cast<float>(v.AsDouble());
            return Value::Single(floorIt ? std::floor(f) : std::trunc(f));
        }
        default: {
            double d = v.AsDouble();
            return Value::Double(floorIt ? std::floor(d) : std::trunc(d));
        }
    }
}

Value Absolute(const Value& v) {
    switch (v.Kind()) {
        case ValueKind::Short:
        case ValueKind::Long: {
            int64_t x = static_cast<int64_t>(v.AsDouble());
            return IntegerResult(x < 0 ? -x : x, v.Kind() == ValueKind::Long);
        }
        case ValueKind::Single:
            return Value::Single(std::fabs(static_cast<float>(v.AsDouble())));
        default:
            return Value::Double(std::fabs(v.AsDouble()));
    }
}

std::optional<Value> HexText(const Value& v) {
    auto n = RoundToLong(v.AsDouble());
    if (!n) return std::nullopt;
    char buf[12];
    if (v.Kind() == ValueKind::Short)
        std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(static_cast<uint16_t>(*n)));
    else
        std::snprintf(buf, sizeof buf, "%X", static_cast<uint32_t>(*n));
    return Value::Text(buf);
}

std::string Trimmed(std::string s, bool left, bool right) {
    size_t b = 0, e = s.size();
    if (left)
        while (b < e && s[b] == ' ') ++b;
    if (right)
        while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

RandomState& SharedRandom() {
    static RandomState state;
    return state;
}

}  // namespace

bool IsFunctionName(std::string_view name) { return Lookup(name) != Fn::None; }

std::vector<std::string_view> ExpressionFunctionNames() {
    std::vector<std::string_view> names;
    for (const auto& f : kFunctions) names.emplace_back(f.Name);
    return names;
}

// The 24-bit seed as a fraction of 1.
constexpr float RandomScale = 1.0f / 16777216.0f;

float NextRandom(RandomState& state, float argument) {
    if (argument < 0) {
        uint32_t bits = std::bit_cast<uint32_t>(argument);
        state.Seed = (bits + (bits >> 24)) & 0xFFFFFF;
    } else if (argument == 0) {
        return static_cast<float>(state.Seed) * RandomScale;
    }
    state.Seed = (state.Seed * 1140671485u + 12820163u) & 0xFFFFFF;
    return static_cast<float>(state.Seed) * RandomScale;
}

FunctionResult ApplyFunction(std::string_view name, const Value& argument, const FieldTable& fields,
                             const EvalContext& ctx, Value& result) {
    Fn fn = Lookup(name);
    if (fn == Fn::None) return FunctionResult::Unknown;

    std::optional<Value> out;
    switch (fn) {
        case Fn::Asc:
        case Fn::LCase:
        case Fn::LTrim:
        case Fn::RTrim:
        case Fn::Trim:
        case Fn::UCase:
        case Fn::Val: {
            std::string text = argument.ToText();
            if (fn == Fn::Asc) {
                if (!text.empty()) out = Value::Short(static_cast<unsigned char>(text[0]));
            } else if (fn == Fn::Val) {
                out = Value::Double(LeadingNumberValue(text));
            } else if (fn == Fn::LCase || fn == Fn::UCase) {
                for (char& c : text)
                    c = static_cast<char>(fn == Fn::LCase ? ToLowerByte(static_cast<unsigned char>(c))
                                                          : ToUpperByte(static_cast<unsigned char>(c)));
                out = Value::Text(std::move(text));
            } else {
                out = Value::Text(Trimmed(std::move(text), fn != Fn::RTrim, fn != Fn::LTrim));
            }
            break;
        }
        default: {
            auto n = StrictNumber(argument, ctx.DecimalSeparator);
            if (!n) return FunctionResult::Fault;
            double d = n->AsDouble();
            switch (fn) {
                case Fn::Abs:
                    out = Absolute(*n);
                    break;
                case Fn::Atn:
                    out = Finite(std::atan(d));
                    break;
                case Fn::Cos:
                    out = Finite(std::cos(d));
                    break;
                case Fn::Sin:
                    out = Finite(std::sin(d));
                    break;
                case Fn::Tan:
                    out = Finite(std::tan(d));
                    break;
                case Fn::Exp:
                    out = Finite(std::exp(d));
                    break;
                case Fn::Log:
                    if (d > 0) out = Finite(std::log(d));
                    break;
                case Fn::Sqr:
                    if (d >= 0) out = Finite(std::sqrt(d));
                    break;
                case Fn::Fix:
                    out = Truncated(*n, false);
                    break;
                case Fn::Int:
                    out = Truncated(*n, true);
                    break;
                case Fn::Sgn:
                    out = Value::Short(static_cast<int16_t>(d > 0 ? 1 : d < 0 ? -1 : 0));
                    break;
                case Fn::Hex:
                    out = HexText(*n);
                    break;
                case Fn::Rnd: {
                    RandomState& state = ctx.Random ? *ctx.Random : SharedRandom();
                    // Only the sign matters beyond the single range.
                    const double limit = std::numeric_limits<float>::max();
                    float arg = static_cast<float>(std::clamp(d, -limit, limit));
                    out = Value::Single(NextRandom(state, arg));
                    break;
                }
                case Fn::Field: {
                    auto index = RoundToLong(d);
                    if (!index || *index < 0 || *index >= FieldTable::Slots) return FunctionResult::Fault;
                    result = fields[*index];  // copied once, straight into the result
                    return FunctionResult::Ok;
                }
                default:
                    break;
            }
        }
    }
    if (!out) return FunctionResult::Fault;
    result = std::move(*out);
    return FunctionResult::Ok;
}

}  // namespace tessaron
