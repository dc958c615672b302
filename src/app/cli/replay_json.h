// JSON text for the replay's output lines: byte b of a string is the code point b.
#pragma once

#include <string>
#include <string_view>

namespace tessaron {

// A quoted JSON string; control characters, '"', '\' and bytes 127..255 are escaped.
std::string JsonString(std::string_view bytes);

}  // namespace tessaron
