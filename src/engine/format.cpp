#include "engine/format.h"

#include <algorithm>
#include <cmath>

#include "engine/format_date.h"
#include "engine/format_number.h"
#include "engine/format_sections.h"
#include "engine/format_text.h"

namespace tessaron {

FormatLocale FormatLocale::Dot() { return FormatLocale{}; }

FormatLocale FormatLocale::Comma() {
    FormatLocale l;
    l.DecimalSeparator = ',';
    l.ThousandsSeparator = '.';
    l.DateSeparator = '.';
    l.CurrencySymbol = "EUR";
    l.PositiveCurrencyForm = "n $";
    l.NegativeCurrencyForm = "-n $";
    l.ShortDatePattern = "dd/mm/yyyy";
    l.LongDatePattern = "dddd, d. mmmm yyyy";
    l.MediumDatePattern = "dd-mmm-yy";
    l.LongTimePattern = "hh:nn:ss";
    l.MediumTimePattern = "hh:nn";
    l.ShortTimePattern = "hh:nn";
    return l;
}

namespace {

// Day 0 of the date serial: 1899-12-30.
const long long SerialEpoch = DaysFromCivil(1899, 12, 30);
constexpr double MinSerial = -657435;  // 0099-12-31, exclusive: day -657434 is 0100-01-01
constexpr double MaxSerial = 2958466;  // 10000-01-01, exclusive

enum class Named {
    None,
    GeneralNumber,
    Currency,
    Fixed,
    Standard,
    Percent,
    Scientific,
    YesNo,
    TrueFalse,
    OnOff,
    GeneralDate,
    LongDate,
    MediumDate,
    ShortDate,
    LongTime,
    MediumTime,
    ShortTime
};

struct NamedEntry {
    std::string_view Name;
    Named Id;
};

constexpr NamedEntry NamedFormats[] = {
    {"General Number", Named::GeneralNumber},
    {"Currency", Named::Currency},
    {"Fixed", Named::Fixed},
    {"Standard", Named::Standard},
    {"Percent", Named::Percent},
    {"Scientific", Named::Scientific},
    {"Yes/No", Named::YesNo},
    {"True/False", Named::TrueFalse},
    {"On/Off", Named::OnOff},
    {"General Date", Named::GeneralDate},
    {"Long Date", Named::LongDate},
    {"Medium Date", Named::MediumDate},
    {"Short Date", Named::ShortDate},
    {"Long Time", Named::LongTime},
    {"Medium Time", Named::MediumTime},
    {"Short Time", Named::ShortTime},
};

Named NamedFormat(std::string_view f) {
    for (const auto& n : NamedFormats)
        if (f.size() == n.Name.size() && EqualsIgnoreCase(f, n.Name)) return n.Id;
    return Named::None;
}

bool IsDateNamed(Named n) { return n >= Named::GeneralDate; }

std::string_view DatePatternOf(Named n, const FormatLocale& l) {
    switch (n) {
        case Named::LongDate:
            return l.LongDatePattern;
        case Named::MediumDate:
            return l.MediumDatePattern;
        case Named::ShortDate:
            return l.ShortDatePattern;
        case Named::LongTime:
            return l.LongTimePattern;
        case Named::MediumTime:
            return l.MediumTimePattern;
        case Named::ShortTime:
            return l.ShortTimePattern;
        default:
            return "c";
    }
}

// A number to format, with the significant digits its kind carries.
struct Number {
    double Value;
    int Precision;
    bool Single;
};

std::string GeneralNumber(const Number& n, const FormatLocale& locale) {
    std::string s = n.Single ? SingleText(static_cast<float>(n.Value)) : DoubleText(n.Value);
    for (char& c : s)
        if (c == '.') c = locale.DecimalSeparator;
    return s;
}

std::string Currency(const Number& n, const FormatLocale& l) {
    // "#,##0" with CurrencyDigits zeros after a decimal point.
    std::string digits =
        FormatFixedNumber(std::fabs(n.Value), n.Precision, std::max(l.CurrencyDigits, 0), true, false, l);
    bool negative = n.Value < 0 && digits.find_first_not_of("0.,") != std::string::npos;
    const std::string& form = negative ? l.NegativeCurrencyForm : l.PositiveCurrencyForm;
    std::string out;
    out.reserve(form.size() + l.CurrencySymbol.size() + digits.size());
    for (char c : form) {
        if (c == '$')
            out += l.CurrencySymbol;
        else if (c == 'n')
            out += digits;
        else
            out += c;
    }
    return out;
}

std::optional<std::string> FormatSerial(double serial, std::string_view pattern, const FormatLocale& l,
                                        bool general) {
    LocalDateTime t;
    if (!DateFromSerial(serial, t)) return std::nullopt;
    GeneralParts parts;
    if (general) {
        double whole = std::trunc(serial);
        parts.Date = whole != 0;
        parts.Time = serial != whole;
        if (!parts.Date && !parts.Time) parts.Time = true;
    }
    return FormatDate(t, pattern, l, parts);
}

// `fallback()` gives what a text format shows and what a failed date format leaves; it is
// only asked for then.
// `named` is NamedFormat(format).
template <typename Fallback>
std::string FormatNumberValue(const Number& n, std::string_view format, Named named, const FormatLocale& l,
                              const Fallback& fallback) {
    if (format.empty()) return GeneralNumber(n, l);
    switch (named) {
        case Named::GeneralNumber:
            return GeneralNumber(n, l);
        case Named::Currency:
            return Currency(n, l);
        case Named::Fixed:
            return FormatFixedNumber(n.Value, n.Precision, 2, false, false, l);
        case Named::Standard:
            return FormatFixedNumber(n.Value, n.Precision, 2, true, false, l);
        case Named::Percent:
            return FormatFixedNumber(n.Value, n.Precision, 2, false, true, l);
        case Named::Scientific:
            return FormatNumber(n.Value, n.Precision, "0.00E+00", l);
        case Named::YesNo:
            return n.Value != 0 ? "Yes" : "No";
        case Named::TrueFalse:
            return n.Value != 0 ? "True" : "False";
        case Named::OnOff:
            return n.Value != 0 ? "On" : "Off";
        case Named::None:
            break;
        default:
            if (auto s = FormatSerial(n.Value, DatePatternOf(named, l), l, named == Named::GeneralDate))
                return std::move(*s);
            return fallback();
    }
    auto sections = SplitFormatSections(format);
    if (IsDateSection(sections[0])) {
        if (auto s = FormatSerial(n.Value, sections[0], l, true)) return std::move(*s);
        return fallback();
    }
    if (IsTextSection(sections[0])) return FormatText(fallback(), format);
    return FormatNumber(n.Value, n.Precision, format, l);
}

}  // namespace

std::vector<std::string_view> NamedFormatNames() {
    std::vector<std::string_view> names;
    for (const auto& n : NamedFormats) names.push_back(n.Name);
    return names;
}

double DateSerial(const LocalDateTime& when) {
    long long days = DaysFromCivil(when.Year, when.Month, when.Day) - SerialEpoch;
    double time =
        (when.Hour * 3600.0 + when.Minute * 60.0 + when.Second + when.Millisecond / 1000.0) / 86400.0;
    // Before day 0 the time still counts away from midnight: -1.25 is 1899-12-29 06:00.
    return days < 0 ? static_cast<double>(days) - time : static_cast<double>(days) + time;
}

bool DateFromSerial(double serial, LocalDateTime& when) {
    if (!std::isfinite(serial) || serial <= MinSerial || serial >= MaxSerial) return false;
    double whole = std::trunc(serial);
    long long days = static_cast<long long>(whole);
    long long seconds = std::llround(std::fabs(serial - whole) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        days += serial < 0 ? -1 : 1;
    }
    CivilFromDays(days + SerialEpoch, when.Year, when.Month, when.Day);
    when.Hour = static_cast<int>(seconds / 3600);
    when.Minute = static_cast<int>(seconds / 60 % 60);
    when.Second = static_cast<int>(seconds % 60);
    when.Millisecond = 0;
    return when.Year >= 100 && when.Year <= 9999;
}

namespace {

// `named` is NamedFormat(format).
std::string FormatValueAs(const Value& value, std::string_view format, Named named,
                          const FormatLocale& locale) {
    Number n{0, 15, false};
    switch (value.Kind()) {
        case ValueKind::Empty:
            return {};
        case ValueKind::Boolean:
            if (format.empty()) return value.ToText();
            n.Value = value.AsDouble();
            break;
        case ValueKind::Short:
        case ValueKind::Long:
        case ValueKind::Double:
            n.Value = value.AsDouble();
            break;
        case ValueKind::Single:
            n = {value.AsDouble(), 7, true};
            break;
        case ValueKind::String: {
            const std::string& text = value.AsString();
            if (named == Named::Fixed || named == Named::Standard || named == Named::Percent) {
                auto fixed =
                    FixedNumberOfText(text, 2, named == Named::Standard, named == Named::Percent, locale);
                if (fixed) return std::move(*fixed);
            }
            auto number = StrictNumberText(text, locale.DecimalSeparator);
            if (!number) {
                if (!format.empty() && named == Named::None && IsTextSection(SplitFormatSections(format)[0]))
                    return FormatText(text, format);
                return text;
            }
            if (format.empty()) return text;
            n.Value = *number;
            break;
        }
    }
    return FormatNumberValue(n, format, named, locale, [&value] { return value.ToText(); });
}

}  // namespace

std::string FormatValue(const Value& value, std::string_view format, const FormatLocale& locale) {
    return FormatValueAs(value, format, format.empty() ? Named::None : NamedFormat(format), locale);
}

PreparedFormat::PreparedFormat(std::string_view text)
    : text_(text), named_(static_cast<int>(text.empty() ? Named::None : NamedFormat(text))) {}

std::string PreparedFormat::Apply(const Value& value, const FormatLocale& locale) const {
    return FormatValueAs(value, text_, static_cast<Named>(named_), locale);
}

std::string FormatDateTime(const LocalDateTime& when, std::string_view format, const FormatLocale& locale) {
    if (format.empty()) return FormatDate(when, "c", locale);
    Named named = NamedFormat(format);
    if (IsDateNamed(named)) return FormatDate(when, DatePatternOf(named, locale), locale);
    if (named == Named::None) {
        auto sections = SplitFormatSections(format);
        if (IsDateSection(sections[0])) return FormatDate(when, sections[0], locale);
    }
    Number n{DateSerial(when), 15, false};
    return FormatNumberValue(n, format, named, locale, [&n, &locale] { return GeneralNumber(n, locale); });
}

}  // namespace tessaron
