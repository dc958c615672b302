// Shared pieces of format expressions: splitting into ";" sections and telling date formats
// from number formats.
#pragma once

#include <string_view>
#include <vector>

namespace tessaron {

// The sections of a format expression, split at ";" outside quotes and escapes.
std::vector<std::string_view> SplitFormatSections(std::string_view format);

// True when the section has date or time placeholders and no digit placeholder.
bool IsDateSection(std::string_view section);

// True when the section has text placeholders (@ & < > !).
bool IsTextSection(std::string_view section);

char LowerAscii(char c);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace tessaron
