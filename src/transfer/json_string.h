// JSON string literals of the program's 8-bit text, for the lines other programs read (the
// replay's output, the records published to a broker).
#pragma once

#include <string>
#include <string_view>

namespace tessaron {

enum class JsonHighBytes {
    Escaped,  // 127..255 as \u00XX: byte b stands for code point b (the replay's format)
    Utf8,     // Windows-1252 text as UTF-8 (what a broker's subscribers read)
    // Text of the system that is UTF-8 already (device and file names): well-formed sequences
    // as they are, any other byte as U+FFFD.
    SystemUtf8,
};

// A quoted JSON string: '"', '\' and the control characters escaped, the bytes above 126 as
// `high` says.
std::string JsonString(std::string_view bytes, JsonHighBytes high);
// The same literal appended to out.
void AppendJsonString(std::string& out, std::string_view bytes, JsonHighBytes high);

}  // namespace tessaron
