// C-style escapes for the command line and for showing received bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace instrument {

// "\r", "\n", "\t", "\\", "\0" and "\xHH" become their bytes; nullopt on a broken escape.
std::optional<std::string> Unescape(std::string_view text);

// Printable ASCII stays, backslash and every other byte are written as escapes.
std::string Escape(std::string_view bytes);

}  // namespace instrument
