// The dynamically typed value of fields and expression results.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tessaron {

enum class ValueKind { Empty, Boolean, Short, Long, Single, Double, String };

class Value {
public:
    Value() = default;
    static Value Boolean(bool b);
    static Value Short(int16_t v);
    static Value Long(int32_t v);
    static Value Single(float v);
    static Value Double(double v);
    static Value Text(std::string s);

    ValueKind Kind() const { return static_cast<ValueKind>(data_.index()); }
    bool IsEmpty() const { return Kind() == ValueKind::Empty; }
    bool IsString() const { return Kind() == ValueKind::String; }

    bool AsBoolean() const;   // Boolean itself; any other kind: AsDouble() != 0
    double AsDouble() const;  // numeric kinds (Boolean -1/0); empty 0; String: leading-number value
    const std::string& AsString() const {  // only meaningful for String
        if (auto* s = std::get_if<std::string>(&data_)) return *s;
        return NoText();
    }

    // Text form: "" for empty, "True"/"False", decimal digits, shortest float forms. The
    // decimal point is always ".", so the leading-number rule reads every form back.
    std::string ToText() const;

    // Appends to the text of a String slot (an empty slot becomes a String).
    void AppendText(std::string_view s);
    // Becomes the text s: what assigning Text(s) does, without a value built in between.
    void SetText(std::string s);

    bool operator==(const Value&) const = default;

private:
    static const std::string& NoText();
    struct EmptyTag {
        bool operator==(const EmptyTag&) const = default;
    };
    using Storage = std::variant<EmptyTag, bool, int16_t, int32_t, float, double, std::string>;
    explicit Value(Storage s) : data_(std::move(s)) {}
    Storage data_{};
};

// Strict conversion to a number: the whole text must be a number (blanks around it, sign,
// digits with one point, exponent E or D, or &H / &O integers). Empty text fails.
// Empty gives a short 0, a boolean a short -1 or 0, numbers stay themselves, a text gives a
// double. `decimalSeparator` is accepted as the decimal point besides ".".
std::optional<Value> StrictNumber(const Value& v, char decimalSeparator = '.');
std::optional<double> StrictNumberText(std::string_view text, char decimalSeparator = '.');

// Leading-number value of a text (never fails; 0 when the text does not begin with a number).
// Blanks, tabs and line feeds are dropped first; "." is always the decimal point.
// "&H"/"&O" texts give a short (up to 4 hex digits) or long integer (more digits, or a
// trailing "&"); decimal texts give a double.
Value LeadingNumber(std::string_view text);
double LeadingNumberValue(std::string_view text);

// Shortest text forms used for Single (7 significant digits) and Double (15).
std::string SingleText(float v);
std::string DoubleText(double v);

// A decimal r / 10^k (0 < r < 10^15, k the smallest scale that works) that reads back as the
// positive double `a`, found by trying the scales 10^0, 10^1, ... up to 10^22; false when
// there is none (a has more digits, or is 0).
bool ShortDecimal(double a, uint64_t& r, int& k);

// Writes v in scientific form ([-]d.ddde[+-]xx) rounded to `precision` significant digits
// exactly as printf's %.*e would, trailing zeros of the mantissa possibly left off. `last` -
// `first` must hold 40 characters. Returns the end of the text.
char* ScientificText(double v, int precision, char* first, char* last);

}  // namespace tessaron
