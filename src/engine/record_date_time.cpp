#include "engine/record_date_time.h"

#include <array>
#include <cstdio>

namespace tessaron {

namespace {

enum class Part { Century, Year, Month, Day, Hour, Minute, Second };

struct Placeholder {
    std::string_view Name;
    Part What;
};

constexpr std::array<Placeholder, 7> Placeholders{{
    {"{CENTURY}", Part::Century},
    {"{YEAR}", Part::Year},
    {"{MONTH}", Part::Month},
    {"{DAY}", Part::Day},
    {"{HOUR}", Part::Hour},
    {"{MINUTE}", Part::Minute},
    {"{SECOND}", Part::Second},
}};

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// First occurrence of an upper-case name in text, ignoring the case of the text.
size_t FindIgnoringCase(const std::string& text, std::string_view name) {
    if (name.size() > text.size()) return std::string::npos;
    for (size_t at = 0; at + name.size() <= text.size(); ++at) {
        size_t k = 0;
        while (k < name.size() && Upper(text[at + k]) == name[k]) ++k;
        if (k == name.size()) return at;
    }
    return std::string::npos;
}

std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::string Digits(Part what, const LocalDateTime& now) {
    // The date is written as mm-dd-yyyy and the time as hh:nn:ss; each placeholder takes
    // its two characters from that form.
    char year[16];
    std::snprintf(year, sizeof year, "%04d", now.Year);
    const std::string y = year;
    switch (what) {
        case Part::Century:
            return y.substr(0, 2);
        case Part::Year:
            return y.substr(y.size() - 2);
        case Part::Month:
            return TwoDigits(now.Month);
        case Part::Day:
            return TwoDigits(now.Day);
        case Part::Hour:
            return TwoDigits(now.Hour);
        case Part::Minute:
            return TwoDigits(now.Minute);
        case Part::Second:
            return TwoDigits(now.Second);
    }
    return {};
}

void ExpandInPlace(std::string& s, Clock& clock) {
    for (const Placeholder& p : Placeholders) {
        const size_t at = FindIgnoringCase(s, p.Name);
        if (at == std::string::npos) continue;
        s.replace(at, p.Name.size(), Digits(p.What, clock.Now()));
    }
}

}  // namespace

std::string ExpandDateTime(std::string_view text, Clock& clock) {
    std::string s(text);
    if (s.find('{') == std::string::npos) return s;
    ExpandInPlace(s, clock);
    return s;
}

void AppendDateTime(std::string& out, std::string_view text, Clock& clock) {
    if (text.empty()) return;
    if (text.size() == 1) {  // the usual delimiter or line end: no placeholder fits
        out += text[0];
        return;
    }
    if (text.find('{') == std::string_view::npos) {
        out.append(text);
        return;
    }
    std::string s(text);
    ExpandInPlace(s, clock);
    out += s;
}

}  // namespace tessaron
