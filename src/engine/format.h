// Value formatting: named formats ("Fixed", "Percent", "Long Date", ...) and user-defined
// number, text and date/time format expressions.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"
#include "ports/clock.h"

namespace tessaron {

// Locale details the formatter uses. Date/time patterns are written in the format language
// itself ("/" prints DateSeparator, ":" prints TimeSeparator). In currency forms "$" stands
// for CurrencySymbol and "n" for the number.
struct FormatLocale {
    char DecimalSeparator = '.';
    char ThousandsSeparator = ',';
    char DateSeparator = '/';
    char TimeSeparator = ':';

    std::string CurrencySymbol = "$";
    int CurrencyDigits = 2;
    std::string PositiveCurrencyForm = "$n";
    std::string NegativeCurrencyForm = "($n)";

    std::string AmDesignator = "AM";
    std::string PmDesignator = "PM";

    std::array<std::string, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 12> MonthNames{"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    std::string ShortDatePattern = "m/d/yyyy";
    std::string LongDatePattern = "dddd, mmmm d, yyyy";
    std::string MediumDatePattern = "dd-mmm-yy";
    std::string LongTimePattern = "h:nn:ss AM/PM";
    std::string MediumTimePattern = "hh:nn AM/PM";
    std::string ShortTimePattern = "hh:nn";

    // "." decimal point, "," thousands, US dates and currency (the defaults above).
    static FormatLocale Dot();
    // "," decimal point, "." thousands, day.month.year dates, 24-hour times, "n EUR".
    static FormatLocale Comma();
};

// Formats a value by a format expression. Numbers (and texts that read as a number as a
// whole) go through the number formats; a number under a date format is a date serial (days
// since 1899-12-30, the fraction is the time of day); any other text is formatted as text and
// comes back unchanged under number and date formats. An empty value formats as "".
// When a value cannot be formatted (a date serial out of range) its text form is returned.
std::string FormatValue(const Value& value, std::string_view format, const FormatLocale& locale);

// A format expression whose named format is looked up once, applied to many values (a
// field's format at every record): Apply gives what FormatValue gives.
class PreparedFormat {
public:
    explicit PreparedFormat(std::string_view text);
    const std::string& Text() const { return text_; }
    std::string Apply(const Value& value, const FormatLocale& locale) const;

private:
    std::string text_;
    int named_;  // which named format the text is, if any
};

// The names of the named formats ("General Number", "Fixed", "Long Date", ...).
std::vector<std::string_view> NamedFormatNames();

// Formats a date and time. An empty format gives the general date-and-time form (short date,
// a blank, long time). Number formats apply to the date serial.
std::string FormatDateTime(const LocalDateTime& when, std::string_view format, const FormatLocale& locale);

// Date serial of a date and time (days since 1899-12-30 plus the fraction of the day) and back.
double DateSerial(const LocalDateTime& when);
bool DateFromSerial(double serial, LocalDateTime& when);  // false outside years 100..9999

}  // namespace tessaron
