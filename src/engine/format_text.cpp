#include "engine/format_text.h"

#include <vector>

#include "engine/format_sections.h"

namespace tessaron {

namespace {

struct TextItem {
    bool Placeholder;
    bool Blank;  // "@": a blank when no character is left
    std::string Literal;
};

}  // namespace

std::string FormatText(std::string_view text, std::string_view format) {
    auto sections = SplitFormatSections(format);
    std::string_view s = sections[0];
    if (text.empty() && sections.size() >= 2) s = sections[1];

    std::vector<TextItem> items;
    bool lower = false, upper = false, fromLeft = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            size_t end = s.find('"', i + 1);
            if (end == std::string_view::npos) end = s.size();
            items.push_back({false, false, std::string(s.substr(i + 1, end - i - 1))});
            i = end;
        } else if (c == '\\') {
            if (i + 1 < s.size()) items.push_back({false, false, std::string(1, s[++i])});
        } else if (c == '@' || c == '&') {
            items.push_back({true, c == '@', {}});
        } else if (c == '<') {
            lower = true;
            upper = false;
        } else if (c == '>') {
            upper = true;
            lower = false;
        } else if (c == '!') {
            fromLeft = true;
        } else {
            items.push_back({false, false, std::string(1, c)});
        }
    }

    std::string t(text);
    for (char& c : t) {
        if (lower && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    size_t placeholders = 0;
    for (const auto& item : items) placeholders += item.Placeholder ? 1 : 0;
    if (placeholders == 0) {
        std::string out;
        for (const auto& item : items) out += item.Literal;
        return t + out;
    }

    // Each placeholder takes one character; the surplus goes with the first placeholder when
    // filling from the right, with the last when filling from the left.
    std::vector<std::string> slot(placeholders);
    size_t n = t.size();
    if (fromLeft) {
        for (size_t k = 0; k < placeholders && k < n; ++k) slot[k] = t.substr(k, 1);
        if (n > placeholders) slot[placeholders - 1] += t.substr(placeholders);
    } else {
        for (size_t k = 0; k < placeholders && k < n; ++k)
            slot[placeholders - 1 - k] = t.substr(n - 1 - k, 1);
        if (n > placeholders) slot[0] = t.substr(0, n - placeholders + 1);
    }
    std::string out;
    size_t k = 0;
    for (const auto& item : items) {
        if (!item.Placeholder) {
            out += item.Literal;
            continue;
        }
        if (slot[k].empty() && item.Blank)
            out += ' ';
        else
            out += slot[k];
        ++k;
    }
    return out;
}

}  // namespace tessaron
