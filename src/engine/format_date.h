// Date and time formats: d dd ddd dddd ddddd dddddd, w ww, m mm mmm mmmm (m after h or before s
// is the minute), q, y yy yyyy, h hh, n nn, s ss, ttttt, c, AM/PM am/pm A/P a/p AMPM, "/" and
// ":" as the locale's separators, quoted literals and escapes.
#pragma once

#include <string>
#include <string_view>

#include "engine/format.h"

namespace tessaron {

// Which parts the general form ("c", "General Date") shows.
struct GeneralParts {
    bool Date = true;
    bool Time = true;
};

std::string FormatDate(const LocalDateTime& when, std::string_view format, const FormatLocale& locale,
                       GeneralParts general = {});

// Days since 1970-01-01 of a civil date, and back.
long long DaysFromCivil(int year, int month, int day);
void CivilFromDays(long long days, int& year, int& month, int& day);

}  // namespace tessaron
