// Windows-1252, the 8-bit character set of the core's strings, to and from Unicode.
#pragma once

#include <string>
#include <string_view>

namespace tessaron {

// The Unicode character of a Windows-1252 code; 0 for the five codes that have none.
char32_t Cp1252ToUnicode(unsigned char c);
// The Windows-1252 code of a Unicode character; '?' when it has none.
unsigned char UnicodeToCp1252(char32_t u);
// UTF-8 text (a window title) as Windows-1252; characters without a code become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view text);

}  // namespace tessaron
