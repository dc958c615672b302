#include "engine/format_sections.h"

namespace tessaron {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

namespace {

// Calls f(index, char) for each character outside quotes and escapes.
template <typename F>
void ForEachPlain(std::string_view s, F f) {
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            size_t end = s.find('"', i + 1);
            i = end == std::string_view::npos ? s.size() : end;
        } else if (c == '\\') {
            ++i;
        } else if (!f(i, c)) {
            return;
        }
    }
}

}  // namespace

std::vector<std::string_view> SplitFormatSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    ForEachPlain(format, [&](size_t i, char c) {
        if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
        return true;
    });
    sections.push_back(format.substr(start));
    return sections;
}

bool IsDateSection(std::string_view section) {
    bool digit = false, date = false;
    ForEachPlain(section, [&](size_t i, char c) {
        char l = LowerAscii(c);
        if (c == '0' || c == '#')
            digit = true;
        else if (l == 'd' || l == 'm' || l == 'y' || l == 'h' || l == 'n' || l == 's' || l == 'w' ||
                 l == 'q' || l == 'c' || (l == 't' && EqualsIgnoreCase(section.substr(i, 5), "ttttt")) ||
                 (l == 'a' && (EqualsIgnoreCase(section.substr(i, 5), "am/pm") ||
                               EqualsIgnoreCase(section.substr(i, 3), "a/p") ||
                               EqualsIgnoreCase(section.substr(i, 4), "ampm"))))
            date = true;
        return true;
    });
    return date && !digit;
}

bool IsTextSection(std::string_view section) {
    bool text = false;
    ForEachPlain(section, [&](size_t, char c) {
        if (c == '@' || c == '&' || c == '<' || c == '>' || c == '!') text = true;
        return !text;
    });
    return text;
}

}  // namespace tessaron
