#include "config/fill_in.h"

#include <algorithm>
#include <vector>

#include "config/text_codec.h"

namespace tessaron {

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> args) {
    const bool utf8 = std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
    std::vector<std::string> values;
    for (const std::string_view arg : args)
        values.emplace_back(utf8 && !IsValidUtf8(arg) ? Cp1252ToUtf8(arg) : std::string(arg));
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const size_t number = next >= '1' && next <= '9' ? static_cast<size_t>(next - '0') : 0;
        if (text[i] == '%' && number >= 1 && number <= values.size()) {
            out += values[number - 1];
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string CutText(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = maxBytes;
    // A continuation byte (10xxxxxx) at the cut belongs to the character before it.
    if (IsValidUtf8(text))
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace tessaron
