#include "engine/format_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/format_sections.h"

namespace tessaron {

namespace {

// A non-negative decimal number 0.Digits x 10^Point; Digits has no leading or trailing zeros
// and is empty for zero.
struct Decimal {
    std::string Digits;
    int Point = 0;

    bool IsZero() const { return Digits.empty(); }
    void Trim() {
        while (!Digits.empty() && Digits.back() == '0') Digits.pop_back();
        if (Digits.empty()) Point = 0;
    }
    // Keeps the first `keep` digits, rounding halves away from zero.
    void RoundTo(int keep) {
        if (keep >= static_cast<int>(Digits.size())) return;
        if (keep < 0) {
            Digits.clear();
            Point = 0;
            return;
        }
        bool up = Digits[static_cast<size_t>(keep)] >= '5';
        Digits.resize(static_cast<size_t>(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (Digits[static_cast<size_t>(i)] == '9') {
                    Digits[static_cast<size_t>(i)] = '0';
                } else {
                    ++Digits[static_cast<size_t>(i)];
                    break;
                }
            }
            if (i < 0) {
                Digits.insert(Digits.begin(), '1');
                ++Point;
            }
        }
        Trim();
    }
    char DigitAt(int index) const {
        if (index < 0 || index >= static_cast<int>(Digits.size())) return '0';
        return Digits[static_cast<size_t>(index)];
    }
};

Decimal ToDecimal(double v, int precision) {
    Decimal d;
    v = std::fabs(v);
    if (v == 0 || !std::isfinite(v)) return d;
    char buf[64];
    char* end = ScientificText(v, precision, buf, buf + sizeof buf);
    std::string_view s(buf, static_cast<size_t>(end - buf));
    size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9') d.Digits.push_back(c);
    int exponent = 0;
    std::string_view ex = s.substr(e + 1);
    if (!ex.empty() && ex[0] == '+') ex.remove_prefix(1);
    std::from_chars(ex.data(), ex.data() + ex.size(), exponent);
    d.Point = exponent + 1;
    d.Trim();
    return d;
}

enum class ItemKind { Literal, IntDigit, Point, FracDigit, Exponent, ExpDigit };

struct Item {
    ItemKind Kind;
    bool Zero = false;  // digit placeholder "0" (else "#")
    std::string Text;   // literal text; for Exponent "E+"/"e-" etc.
};

struct Pattern {
    std::vector<Item> Items;
    int IntDigits = 0, FracDigits = 0, FracMin = 0, ExpMin = 0;
    int Percent = 0, Scale = 0;
    bool Grouping = false, HasPoint = false, Scientific = false;
    bool HasDigits() const { return IntDigits + FracDigits > 0 || HasPoint; }
};

Pattern ParsePattern(std::string_view s) {
    Pattern p;
    enum { Int, Frac, Exp } part = Int;
    int pendingCommas = 0;
    auto literal = [&](std::string_view text) {
        if (!p.Items.empty() && p.Items.back().Kind == ItemKind::Literal)
            p.Items.back().Text.append(text);
        else
            p.Items.push_back({ItemKind::Literal, false, std::string(text)});
    };
    auto endInt = [&] {
        if (part == Int && p.IntDigits > 0) p.Scale += pendingCommas;
        pendingCommas = 0;
    };
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            size_t end = s.find('"', i + 1);
            if (end == std::string_view::npos) end = s.size();
            literal(s.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\') {
            if (i + 1 < s.size()) literal(s.substr(++i, 1));
        } else if (c == '0' || c == '#') {
            bool zero = c == '0';
            if (part == Int) {
                if (pendingCommas > 0 && p.IntDigits > 0) p.Grouping = true;
                pendingCommas = 0;
                ++p.IntDigits;
                p.Items.push_back({ItemKind::IntDigit, zero, {}});
            } else if (part == Frac) {
                ++p.FracDigits;
                if (zero) p.FracMin = p.FracDigits;
                p.Items.push_back({ItemKind::FracDigit, zero, {}});
            } else {
                if (zero) ++p.ExpMin;
                p.Items.push_back({ItemKind::ExpDigit, zero, {}});
            }
        } else if (c == '.' && part == Int) {
            endInt();
            part = Frac;
            p.HasPoint = true;
            p.Items.push_back({ItemKind::Point, false, {}});
        } else if (c == ',' && part == Int) {
            ++pendingCommas;
        } else if (c == ',') {
            // A thousands separator after the decimal point means nothing.
        } else if (c == '%') {
            ++p.Percent;
            literal("%");
        } else if ((c == 'E' || c == 'e') && part != Exp && i + 2 < s.size() &&
                   (s[i + 1] == '+' || s[i + 1] == '-') && (s[i + 2] == '0' || s[i + 2] == '#')) {
            endInt();
            part = Exp;
            p.Scientific = true;
            p.Items.push_back({ItemKind::Exponent, false, std::string(s.substr(i, 2))});
            ++i;
        } else {
            literal(s.substr(i, 1));
        }
    }
    endInt();
    return p;
}

std::string Render(const Pattern& p, double magnitude, int precision, const FormatLocale& locale,
                   bool& shownZero) {
    Decimal d = ToDecimal(magnitude, precision);
    if (!d.IsZero()) d.Point += 2 * p.Percent - 3 * p.Scale;

    int exponent = 0;
    if (p.Scientific) {
        if (!d.IsZero()) {
            d.RoundTo(p.IntDigits + p.FracDigits);
            if (!d.IsZero()) {
                exponent = d.Point - p.IntDigits;
                d.Point = p.IntDigits;
            }
        }
    } else {
        d.RoundTo(d.Point + p.FracDigits);
    }
    shownZero = d.IsZero();

    std::string intPart;
    for (int i = 0; i < d.Point; ++i) intPart.push_back(d.DigitAt(i));
    std::string frac;
    for (int i = 0; i < p.FracDigits; ++i) frac.push_back(d.DigitAt(d.Point + i));
    size_t fracShown = frac.size();
    while (fracShown > static_cast<size_t>(p.FracMin) && frac[fracShown - 1] == '0') --fracShown;

    // Integer digits, right to left over the placeholders; the leftmost takes any surplus.
    std::vector<std::string> intOut(static_cast<size_t>(p.IntDigits));
    {
        int n = p.IntDigits, len = static_cast<int>(intPart.size());
        for (int j = 0; j < n; ++j) {
            int fromRight = n - 1 - j;
            auto& out = intOut[static_cast<size_t>(j)];
            if (j == 0 && len > n)
                out.assign(intPart, 0, static_cast<size_t>(len - n) + 1);
            else if (fromRight < len)
                out.assign(intPart, static_cast<size_t>(len - 1 - fromRight), 1);
        }
        int k = 0;
        for (const Item& item : p.Items) {
            if (item.Kind != ItemKind::IntDigit) continue;
            if (intOut[static_cast<size_t>(k)].empty() && item.Zero)
                intOut[static_cast<size_t>(k)].push_back('0');
            ++k;
        }
    }
    std::string leadingDigits;  // integer digits when the format has no integer placeholder
    if (p.IntDigits == 0) leadingDigits = intPart;
    size_t totalInt = leadingDigits.size();
    for (const auto& s : intOut) totalInt += s.size();

    std::string out;
    size_t emitted = 0;
    auto emitIntDigits = [&](const std::string& digits) {
        for (char c : digits) {
            if (p.Grouping && emitted > 0 && (totalInt - emitted) % 3 == 0) out += locale.ThousandsSeparator;
            out += c;
            ++emitted;
        }
    };
    int intIndex = 0, fracIndex = 0;
    bool expDone = false;
    for (const Item& item : p.Items) {
        switch (item.Kind) {
            case ItemKind::Literal:
                out += item.Text;
                break;
            case ItemKind::IntDigit:
                emitIntDigits(intOut[static_cast<size_t>(intIndex++)]);
                break;
            case ItemKind::Point:
                emitIntDigits(leadingDigits);
                out += locale.DecimalSeparator;
                break;
            case ItemKind::FracDigit: {
                size_t i = static_cast<size_t>(fracIndex++);
                if (i < fracShown) out += frac[i];
                break;
            }
            case ItemKind::Exponent:
                out += item.Text[0];
                if (exponent < 0)
                    out += '-';
                else if (item.Text[1] == '+')
                    out += '+';
                break;
            case ItemKind::ExpDigit:
                if (!expDone) {
                    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
                    int width = std::max(p.ExpMin, 1);
                    if (static_cast<int>(digits.size()) < width)
                        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
                    out += digits;
                    expDone = true;
                }
                break;
        }
    }
    return out;
}

}  // namespace

std::string FormatNumber(double value, int precision, std::string_view format, const FormatLocale& locale) {
    auto sections = SplitFormatSections(format);
    std::string_view positive = sections[0];
    bool negative = value < 0;
    std::string_view chosen = positive;
    bool withSign = negative;
    if (negative && sections.size() >= 2 && !sections[1].empty()) {
        chosen = sections[1];
        withSign = false;
    } else if (value == 0 && sections.size() >= 3 && !sections[2].empty()) {
        chosen = sections[2];
    }
    Pattern p = ParsePattern(chosen);
    bool shownZero = false;
    std::string text = Render(p, value, precision, locale, shownZero);
    // A negative number that rounds to nothing but zeros shows no sign.
    if (withSign && !(shownZero && p.HasDigits())) text.insert(0, 1, '-');
    return text;
}

namespace {

// 10^0 .. 10^18.
constexpr uint64_t Pow10[] = {1,
                              10,
                              100,
                              1000,
                              10000,
                              100000,
                              1000000,
                              10000000,
                              100000000,
                              1000000000,
                              10000000000,
                              100000000000,
                              1000000000000,
                              10000000000000,
                              100000000000000,
                              1000000000000000,
                              10000000000000000,
                              100000000000000000,
                              1000000000000000000};

// The fixed form of the decimal scaled / 10^k (scaled > 0) with a sign when `negative`: rounded
// and written with integer arithmetic.
std::string FixedFromDecimal(bool negative, uint64_t scaled, int k, int fracDigits, bool grouping,
                             bool percent, const FormatLocale& locale) {
    if (percent) {
        if (k >= 2)
            k -= 2;
        else
            scaled *= Pow10[2 - k], k = 0;
    }
    // Halves round away from zero, as RoundTo does on the digits.
    if (k > fracDigits) {
        const int drop = k - fracDigits;
        scaled = (scaled + 5 * Pow10[drop - 1]) / Pow10[drop];
        k = fracDigits;
    }
    const uint64_t whole = scaled / Pow10[k];
    uint64_t fraction = (scaled % Pow10[k]) * Pow10[fracDigits - k];
    char digits[24];
    const int wholeDigits =
        static_cast<int>(std::to_chars(digits, digits + sizeof digits, whole).ptr - digits);
    // Sign, 15 digits with their separators, point, 15 digits and the percent sign fit.
    char text[64];
    char* out = text;
    // A negative number that rounds to nothing but zeros shows no sign.
    if (negative && scaled != 0) *out++ = '-';
    for (int i = 0; i < wholeDigits; ++i) {
        if (grouping && i > 0 && (wholeDigits - i) % 3 == 0) *out++ = locale.ThousandsSeparator;
        *out++ = digits[i];
    }
    if (fracDigits > 0) {
        *out++ = locale.DecimalSeparator;
        // The fraction's digits from the last, leading zeros included.
        for (int i = fracDigits - 1; i >= 0; --i) {
            out[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        out += fracDigits;
    }
    if (percent) *out++ = '%';
    return std::string(text, out);
}

// The usual case of FormatFixedNumber: a reading with few digits (12.5, 0.25) is an exact
// decimal scaled / 10^k. Empty when the value needs the general path (more digits than
// `precision`, zero, huge or not finite).
std::optional<std::string> ShortFixedNumber(double value, int precision, int fracDigits, bool grouping,
                                            bool percent, const FormatLocale& locale) {
    if (!std::isfinite(value) || value == 0 || precision > 15 || fracDigits < 0 || fracDigits > 15)
        return std::nullopt;
    uint64_t scaled = 0;
    int k = 0;
    if (!ShortDecimal(std::fabs(value), scaled, k) || k > 15) return std::nullopt;
    int significant = 0;
    for (uint64_t s = scaled; s % 10 == 0 && s != 0; s /= 10) --significant;
    for (uint64_t s = scaled; s != 0; s /= 10) ++significant;
    if (significant > precision) return std::nullopt;
    return FixedFromDecimal(value < 0, scaled, k, fracDigits, grouping, percent, locale);
}

}  // namespace

std::string FormatFixedNumber(double value, int precision, int fracDigits, bool grouping, bool percent,
                              const FormatLocale& locale) {
    if (auto fast = ShortFixedNumber(value, precision, fracDigits, grouping, percent, locale))
        return std::move(*fast);
    Decimal d = ToDecimal(value, precision);
    if (percent && !d.IsZero()) d.Point += 2;
    d.RoundTo(d.Point + fracDigits);
    const int intDigits = std::max(d.Point, 0);
    std::string out;
    out.reserve(static_cast<size_t>(intDigits) + static_cast<size_t>(intDigits / 3) +
                static_cast<size_t>(std::max(fracDigits, 0)) + 3);
    // A negative number that rounds to nothing but zeros shows no sign.
    if (value < 0 && !d.IsZero()) out += '-';
    if (intDigits == 0) out += '0';
    for (int i = 0; i < intDigits; ++i) {
        if (grouping && i > 0 && (intDigits - i) % 3 == 0) out += locale.ThousandsSeparator;
        out += d.DigitAt(i);
    }
    if (fracDigits > 0) {
        out += locale.DecimalSeparator;
        for (int i = 0; i < fracDigits; ++i) out += d.DigitAt(d.Point + i);
    }
    if (percent) out += '%';
    return out;
}

std::optional<std::string> FixedNumberOfText(std::string_view text, int fracDigits, bool grouping,
                                             bool percent, const FormatLocale& locale) {
    if (text.empty() || fracDigits < 0 || fracDigits > 15) return std::nullopt;
    const bool negative = text[0] == '-';
    uint64_t scaled = 0;
    int count = 0, k = -1;
    for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            scaled = scaled * 10 + static_cast<uint64_t>(c - '0');
            if (++count > 15) return std::nullopt;
            if (k >= 0) ++k;
        } else if (c == '.' && k < 0 && count > 0) {
            k = 0;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || k == 0) return std::nullopt;
    if (k < 0) k = 0;
    // The double such a text reads as has this decimal, without the trailing zeros, as its
    // shortest form: two decimals of at most 15 digits are never the same double.
    while (k > 0 && scaled % 10 == 0) scaled /= 10, --k;
    if (scaled == 0) return std::nullopt;  // zero takes the general path
    return FixedFromDecimal(negative, scaled, k, fracDigits, grouping, percent, locale);
}

}  // namespace tessaron
