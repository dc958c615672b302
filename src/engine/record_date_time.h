// Date and time placeholders of the record preamble and field postamble macros.
#pragma once

#include <string>
#include <string_view>

#include "ports/clock.h"

namespace tessaron {

// Replaces the first occurrence (any case) of each of {CENTURY}, {YEAR}, {MONTH}, {DAY},
// {HOUR}, {MINUTE} and {SECOND} by two digits of the current date or time, read afresh
// for each placeholder.
std::string ExpandDateTime(std::string_view text, Clock& clock);

// Appends the expansion of text to out.
void AppendDateTime(std::string& out, std::string_view text, Clock& clock);

}  // namespace tessaron
