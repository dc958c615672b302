// Text formats: @ (a character or a blank), & (a character or nothing), < lower case,
// > upper case, ! fill placeholders from the left; quoted literals and escapes.
#pragma once

#include <string>
#include <string_view>

namespace tessaron {

std::string FormatText(std::string_view text, std::string_view format);

}  // namespace tessaron
