// User-defined number formats: digit placeholders 0 and #, decimal point, thousands separator
// and scaling, %, E+/E- exponents, literals, and up to three sections (positive; negative;
// zero). The format always writes "." and ","; the output uses the locale's separators.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/format.h"

namespace tessaron {

// `precision` is the number of significant digits the value carries (15 for doubles, 7 for
// singles); digits beyond it print as zeros.
std::string FormatNumber(double value, int precision, std::string_view format, const FormatLocale& locale);

// The plain fixed forms, without parsing a format: at least one integer digit, `fracDigits`
// decimals (no decimal point when 0), thousands grouping when `grouping`, and times 100 with a
// trailing "%" when `percent`. The same text as FormatNumber under "0.00", "#,##0.00", "0.00%".
std::string FormatFixedNumber(double value, int precision, int fracDigits, bool grouping, bool percent,
                              const FormatLocale& locale);

// FormatFixedNumber(number, 15, ...) of the number a plain decimal text ([-]digits[.digits], at
// most 15 digits, "." as the point) reads as, without reading it as a double first. Empty for
// any other text and for zero: they take FormatFixedNumber's way.
std::optional<std::string> FixedNumberOfText(std::string_view text, int fracDigits, bool grouping,
                                             bool percent, const FormatLocale& locale);

}  // namespace tessaron
