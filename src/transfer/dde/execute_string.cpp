#include "transfer/dde/execute_string.h"

namespace tessaron {

namespace {

unsigned char UpperByte(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
        case 0x9A:
            return 0x8A;  // s caron
        case 0x9C:
            return 0x8C;  // oe
        case 0x9E:
            return 0x8E;  // z caron
        case 0xFF:
            return 0x9F;  // y diaeresis
        default:
            return c;
    }
}

std::string_view TrimLeadingSpaces(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : s.substr(first);
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) {
    text = TrimLeadingSpaces(text);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string UpperText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(UpperByte(static_cast<unsigned char>(c)));
    return out;
}

NormalisedCommand NormaliseExecuteString(std::string_view executeString) {
    NormalisedCommand result;
    const std::string_view leading = TrimLeadingSpaces(executeString);
    result.Original = std::string(leading);
    std::string c = UpperText(TrimSpaces(leading));
    const auto close = c.find_last_of("}]");
    if (close != std::string::npos) c.resize(close + 1);
    if (!c.empty() && c.front() == '[') c.front() = '{';
    if (!c.empty() && c.back() == ']') c.back() = '}';
    result.Command = std::move(c);
    return result;
}

}  // namespace tessaron
