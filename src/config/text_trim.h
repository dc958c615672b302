// Text with the given characters taken off both ends ("  COM1\t" -> "COM1").
#pragma once

#include <string>
#include <string_view>

namespace tessaron {

inline std::string Trimmed(std::string_view text, std::string_view blanks = " \t") {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

}  // namespace tessaron
