#include "engine/format.h"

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

// Placeholder until the formatter lands: the value's text form.
std::string FormatValue(const Value& value, std::string_view, const FormatLocale&) {
    return value.ToText();
}

std::string FormatDateTime(const LocalDateTime&, std::string_view, const FormatLocale&) { return {}; }
double DateSerial(const LocalDateTime&) { return 0; }
bool DateFromSerial(double, LocalDateTime&) { return false; }

}  // namespace tessaron
