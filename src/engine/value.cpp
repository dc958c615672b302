#include "engine/value.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace tessaron {

Value Value::Boolean(bool b) { return Value(Storage(std::in_place_index<1>, b)); }
Value Value::Short(int16_t v) { return Value(Storage(std::in_place_index<2>, v)); }
Value Value::Long(int32_t v) { return Value(Storage(std::in_place_index<3>, v)); }
Value Value::Single(float v) { return Value(Storage(std::in_place_index<4>, v)); }
Value Value::Double(double v) { return Value(Storage(std::in_place_index<5>, v)); }
Value Value::Text(std::string s) { return Value(Storage(std::in_place_index<6>, std::move(s))); }

bool Value::AsBoolean() const {
    if (auto* b = std::get_if<bool>(&data_)) return *b;
    return AsDouble() != 0;
}

double Value::AsDouble() const {
    switch (Kind()) {
        case ValueKind::Empty:
            return 0;
        case ValueKind::Boolean:
            return std::get<bool>(data_) ? -1 : 0;
        case ValueKind::Short:
            return std::get<int16_t>(data_);
        case ValueKind::Long:
            return std::get<int32_t>(data_);
        case ValueKind::Single:
            return std::get<float>(data_);
        case ValueKind::Double:
            return std::get<double>(data_);
        case ValueKind::String:
            return LeadingNumberValue(std::get<std::string>(data_));
    }
    return 0;
}

const std::string& Value::NoText() {
    static const std::string none;
    return none;
}

std::string Value::ToText() const {
    switch (Kind()) {
        case ValueKind::Empty:
            return {};
        case ValueKind::Boolean:
            return std::get<bool>(data_) ? "True" : "False";
        case ValueKind::Short:
            return std::to_string(std::get<int16_t>(data_));
        case ValueKind::Long:
            return std::to_string(std::get<int32_t>(data_));
        case ValueKind::Single:
            return SingleText(std::get<float>(data_));
        case ValueKind::Double:
            return DoubleText(std::get<double>(data_));
        case ValueKind::String:
            return std::get<std::string>(data_);
    }
    return {};
}

void Value::SetText(std::string s) {
    if (auto* str = std::get_if<std::string>(&data_))
        *str = std::move(s);
    else
        data_.emplace<std::string>(std::move(s));
}

void Value::AppendText(std::string_view s) {
    if (auto* str = std::get_if<std::string>(&data_)) {
        str->append(s);
        return;
    }
    if (IsEmpty()) {
        data_.emplace<std::string>(s);
        return;
    }
    std::string text = ToText();
    text.append(s);
    data_ = std::move(text);
}

namespace {

// Every power of ten that a double holds exactly.
constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsStrictBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitOf(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d < base ? d : -1;
}

bool HasRadixPrefix(std::string_view t) {
    return t.size() >= 2 && t[0] == '&' && (t[1] == 'h' || t[1] == 'H' || t[1] == 'o' || t[1] == 'O');
}

// The digits after "&H" or "&O": their value (kept to 40 bits), how many there are, whether
// the value went past 32 bits, and where they end (after a closing "&", when there is one).
struct PrefixedDigits {
    int Base = 16;
    uint64_t Value = 0;
    int Digits = 0;
    bool Overflow = false;
    bool TrailingAmp = false;
    size_t End = 0;
};

PrefixedDigits ScanPrefixed(std::string_view t) {
    PrefixedDigits p;
    p.Base = (t[1] == 'h' || t[1] == 'H') ? 16 : 8;
    size_t i = 2;
    for (; i < t.size(); ++i) {
        const int d = DigitOf(t[i], p.Base);
        if (d < 0) break;
        p.Value = (p.Value * static_cast<uint64_t>(p.Base) + static_cast<uint64_t>(d)) & 0xFFFFFFFFFFull;
        if (p.Value > 0xFFFFFFFFull) p.Overflow = true;
        ++p.Digits;
    }
    p.TrailingAmp = i < t.size() && t[i] == '&';
    p.End = i + (p.TrailingAmp ? 1 : 0);
    return p;
}

// The integer of "&H"/"&O" digits: a trailing "&" or more than 4 hex digits make a 32-bit
// two's-complement long, otherwise a 16-bit short (FFFF is -1). Octal follows the value.
Value PrefixedInteger(const PrefixedDigits& p) {
    const auto low = static_cast<uint32_t>(p.Value);
    const bool fitsShort = p.Base == 16 ? p.Digits <= 4 : p.Value <= 0xFFFF;
    if (!p.TrailingAmp && fitsShort) return Value::Short(static_cast<int16_t>(static_cast<uint16_t>(low)));
    return Value::Long(static_cast<int32_t>(low));
}

// [+-]digits[.digits][(e|E|d|D)[+-]digits] from the start of a text, as from_chars reads it
// ("-12.5e-3"): the point is '.' or `separator`; an exponent counts only with its digits.
struct DecimalText {
    std::string Clean;
    int MantissaDigits = 0;
    bool NegativeExponent = false;
    size_t End = 0;  // just after what was taken
};

DecimalText ScanDecimal(std::string_view t, char separator) {
    DecimalText d;
    d.Clean.reserve(t.size());
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') d.Clean.push_back('-');
        ++i;
    }
    bool point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (IsDigit(c)) {
            d.Clean.push_back(c);
            ++d.MantissaDigits;
        } else if (!point && (c == '.' || c == separator)) {
            point = true;
            d.Clean.push_back('.');
        } else {
            break;
        }
    }
    d.End = i;
    if (d.MantissaDigits == 0 || i >= t.size()) return d;
    if (t[i] != 'e' && t[i] != 'E' && t[i] != 'd' && t[i] != 'D') return d;
    size_t j = i + 1;
    const bool negative = j < t.size() && t[j] == '-';
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    if (j >= t.size() || !IsDigit(t[j])) return d;
    d.Clean.push_back('e');
    if (negative) d.Clean.push_back('-');
    d.NegativeExponent = negative;
    for (; j < t.size() && IsDigit(t[j]); ++j) d.Clean.push_back(t[j]);
    d.End = j;
    return d;
}

// Parses a clean decimal number text ([-]digits[.digits][e[-]digits]); nullopt on overflow.
std::optional<double> ParseDecimal(const std::string& clean, bool negativeExponent) {
    double v = 0;
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        if (negativeExponent) return 0.0;
        return std::nullopt;
    }
    if (r.ec != std::errc()) return 0.0;
    return v;
}

// The digits 0.mant x 10^(exponent + 1) written out without an exponent, -4 <= exponent.
void AppendPlainDigits(std::string& out, const char* mant, size_t mantSize, int exponent) {
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(mant, mantSize);
        return;
    }
    const size_t intDigits = static_cast<size_t>(exponent) + 1;
    if (mantSize <= intDigits) {
        out.append(mant, mantSize);
        out.append(intDigits - mantSize, '0');
    } else {
        out.append(mant, intDigits);
        out += '.';
        out.append(mant + intDigits, mantSize - intDigits);
    }
}

std::string FloatText(double v, int digits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-1.#INF" : "1.#INF";
    if (v == 0) return "0";
    // The usual reading (12.5, 97.375): the digits and exponent ScientificText would write come
    // straight from its shortest decimal, with no text to read back.
    if (digits <= 15 && std::fabs(v) >= std::numeric_limits<double>::min()) {
        uint64_t scaled = 0;
        int k = 0;
        if (ShortDecimal(std::fabs(v), scaled, k)) {
            char mant[24];
            const char* stop = std::to_chars(mant, mant + sizeof mant, scaled).ptr;
            const int count = static_cast<int>(stop - mant);
            while (stop > mant + 1 && stop[-1] == '0') --stop;
            const auto mantSize = static_cast<size_t>(stop - mant);
            const int exponent = count - k - 1;
            if (mantSize <= static_cast<size_t>(digits) && exponent < digits && exponent >= -4) {
                std::string out;
                if (v < 0) out += '-';
                AppendPlainDigits(out, mant, mantSize, exponent);
                return out;
            }
        }
    }
    // [-]d.ddddde[+-]xx, rounded as printf's %.*e does.
    char buf[40];
    const char* end = ScientificText(v, digits, buf, buf + sizeof buf);
    const bool negative = buf[0] == '-';
    const char* e = buf + (negative ? 1 : 0);
    char mant[40];
    size_t mantSize = 0;
    for (; *e != 'e'; ++e)
        if (IsDigit(*e)) mant[mantSize++] = *e;
    while (mantSize > 1 && mant[mantSize - 1] == '0') --mantSize;
    const char* ex = e + 1;
    const bool negativeExponent = *ex == '-';
    int magnitude = 0;
    std::from_chars(ex + 1, end, magnitude);
    const int exponent = negativeExponent ? -magnitude : magnitude;

    std::string out;
    out.reserve(static_cast<size_t>(digits) + 8);
    if (negative) out += '-';
    if (exponent >= digits || exponent < -4) {
        out += mant[0];
        if (mantSize > 1) {
            out += '.';
            out.append(mant + 1, mantSize - 1);
        }
        out += 'E';
        out += negativeExponent ? '-' : '+';
        if (magnitude < 10) out += '0';
        char eb[8];
        out.append(eb, std::to_chars(eb, eb + sizeof eb, magnitude).ptr);
    } else {
        AppendPlainDigits(out, mant, mantSize, exponent);
    }
    return out;
}

// [-]digits or [-]digits.digits with at most 15 digits in all: the integer of the digits is
// exact, and so is the power of ten it is divided by, so one division gives the correctly
// rounded value, as from_chars would.
std::optional<double> ShortPlainNumber(std::string_view t) {
    size_t i = t[0] == '-' ? 1 : 0;
    uint64_t digits = 0;
    int count = 0, fraction = -1;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (IsDigit(c)) {
            digits = digits * 10 + static_cast<uint64_t>(c - '0');
            ++count;
            if (fraction >= 0) ++fraction;
        } else if (c == '.' && fraction < 0 && count > 0) {
            fraction = 0;
        } else {
            return std::nullopt;
        }
        if (count > 15) return std::nullopt;
    }
    if (count == 0 || fraction == 0) return std::nullopt;
    double v = static_cast<double>(digits) / PowersOfTen[fraction < 0 ? 0 : fraction];
    return t[0] == '-' ? -v : v;
}

}  // namespace

std::optional<double> StrictNumberText(std::string_view text, char decimalSeparator) {
    size_t b = 0, e = text.size();
    while (b < e && IsStrictBlank(text[b])) ++b;
    while (e > b && IsStrictBlank(text[e - 1])) --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty()) return std::nullopt;

    if (HasRadixPrefix(t)) {
        const PrefixedDigits p = ScanPrefixed(t);
        if (p.Digits == 0 || p.End != t.size() || p.Overflow) return std::nullopt;
        return PrefixedInteger(p).AsDouble();
    }

    if (auto v = ShortPlainNumber(t)) return v;
    // Plain forms ([-]digits[.digits][e[+-]digits]) read directly; the rest below.
    {
        size_t k = t[0] == '-' ? 1 : 0;
        if (k < t.size() && (IsDigit(t[k]) || t[k] == '.')) {
            double v = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
            if (r.ec == std::errc() && r.ptr == t.data() + t.size()) return v;
        }
    }

    // The whole text must be the number: an exponent letter without digits is left over.
    const DecimalText d = ScanDecimal(t, decimalSeparator);
    if (d.MantissaDigits == 0 || d.End != t.size()) return std::nullopt;
    return ParseDecimal(d.Clean, d.NegativeExponent);
}

std::optional<Value> StrictNumber(const Value& v, char decimalSeparator) {
    switch (v.Kind()) {
        case ValueKind::Empty:
            return Value::Short(0);
        case ValueKind::Boolean:
            return Value::Short(v.AsBoolean() ? -1 : 0);
        case ValueKind::String: {
            auto d = StrictNumberText(v.AsString(), decimalSeparator);
            if (!d) return std::nullopt;
            return Value::Double(*d);
        }
        default:
            return v;
    }
}

Value LeadingNumber(std::string_view text) {
    // Blanks, tabs and line feeds do not count anywhere in the text.
    std::string t;
    t.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') t.push_back(c);

    if (HasRadixPrefix(t)) return PrefixedInteger(ScanPrefixed(t));

    const DecimalText d = ScanDecimal(t, '.');
    if (d.MantissaDigits == 0) return Value::Double(0);
    // An exponent beyond the double range reads as 0: this conversion never fails.
    return Value::Double(ParseDecimal(d.Clean, d.NegativeExponent).value_or(0.0));
}

double LeadingNumberValue(std::string_view text) { return LeadingNumber(text).AsDouble(); }

// Readings such as 12.5 or 0.25 end after a step or two. Integers below 2^53 and the powers of
// ten used are exact, so r / 10^k is the correctly rounded reading.
bool ShortDecimal(double a, uint64_t& r, int& k) {
    for (k = 0; k < static_cast<int>(std::size(PowersOfTen)); ++k) {
        double t = a * PowersOfTen[k];
        if (t >= 1e15) return false;
        // t < 10^15: the integer part is exact, and halves round away from zero as std::round.
        double whole = static_cast<double>(static_cast<int64_t>(t));
        if (t - whole >= 0.5) whole += 1;
        if (whole != 0 && whole / PowersOfTen[k] == a) {
            r = static_cast<uint64_t>(whole);
            return true;
        }
    }
    return false;
}

char* ScientificText(double v, int precision, char* first, char* last) {
    // For a normal double, an error of half a unit in the last place is far below half a unit
    // in the 15th significant digit, so any decimal of at most `precision` digits that reads
    // back as v is also v rounded to `precision` digits. Such forms are much cheaper to find.
    if (precision <= 15 && std::isfinite(v) && std::fabs(v) >= std::numeric_limits<double>::min()) {
        uint64_t scaled = 0;
        int k = 0;
        if (ShortDecimal(std::fabs(v), scaled, k)) {
            char digits[24];
            char* end = std::to_chars(digits, digits + sizeof digits, scaled).ptr;
            const int count = static_cast<int>(end - digits);
            while (end > digits + 1 && end[-1] == '0') --end;
            if (end - digits <= precision) {
                char* out = first;
                if (v < 0) *out++ = '-';
                *out++ = digits[0];
                if (end - digits > 1) {
                    *out++ = '.';
                    for (const char* d = digits + 1; d != end; ++d) *out++ = *d;
                }
                const int exponent = count - k - 1;
                *out++ = 'e';
                *out++ = exponent < 0 ? '-' : '+';
                const int magnitude = exponent < 0 ? -exponent : exponent;
                if (magnitude < 10) *out++ = '0';
                return std::to_chars(out, last, magnitude).ptr;
            }
        }
        auto r = std::to_chars(first, last, v, std::chars_format::scientific);
        if (r.ec == std::errc()) {
            int digits = 0;
            for (const char* c = first; c != r.ptr && *c != 'e'; ++c)
                if (IsDigit(*c)) ++digits;
            if (digits <= precision) return r.ptr;
        }
    }
    return std::to_chars(first, last, v, std::chars_format::scientific, precision - 1).ptr;
}

std::string SingleText(float v) { return FloatText(v, 7); }
std::string DoubleText(double v) { return FloatText(v, 15); }

}  // namespace tessaron
