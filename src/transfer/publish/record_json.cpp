#include "transfer/publish/record_json.h"

#include <cstdio>
#include <cstdlib>

namespace tessaron {

namespace {

// 0x80..0x9F; 0 where the code page leaves the code undefined.
constexpr char32_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

char32_t UnicodeOf(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F) return High[c - 0x80] != 0 ? High[c - 0x80] : 0xFFFD;
    return c;
}

unsigned char CodeOf(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (High[i] != 0 && High[i] == u) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

// The record number as a JSON number: plain decimal digits with an optional sign, leading
// zeros dropped; anything else is null.
std::string JsonNumber(const std::string& text) {
    size_t i = 0;
    std::string sign;
    if (!text.empty() && text[0] == '-') {
        sign = "-";
        i = 1;
    }
    if (i == text.size()) return "null";
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return "null";
    while (i + 1 < text.size() && text[i] == '0') ++i;
    const std::string digits = text.substr(i);
    return digits == "0" ? digits : sign + digits;
}

}  // namespace

std::string Utf8OfProgramText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) AppendUtf8(out, UnicodeOf(static_cast<unsigned char>(ch)));
    return out;
}

std::string ProgramTextOfUtf8(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        char32_t u = length == 1 ? b : b & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            u = (u << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += static_cast<char>(CodeOf(u));
        i += static_cast<size_t>(length);
    }
    return out;
}

std::string IsoLocalTime(const LocalDateTime& t) {
    const int offset = t.UtcOffsetMinutes;
    const int magnitude = std::abs(offset);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", t.Year, t.Month,
                  t.Day, t.Hour, t.Minute, t.Second, t.Millisecond, offset < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    return buffer;
}

std::string JsonStringOfProgramText(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", c);
                    out += escape;
                } else {
                    AppendUtf8(out, UnicodeOf(c));
                }
        }
    }
    out += '"';
    return out;
}

std::string RecordJson(const PublishedRecord& record) {
    std::string out = "{\"record\":" + JsonNumber(record.Number) + ",\"time\":\"" +
                      IsoLocalTime(record.Time) + "\",\"fields\":[";
    for (size_t i = 0; i < record.Fields.size(); ++i) {
        if (i > 0) out += ',';
        out += JsonStringOfProgramText(record.Fields[i]);
    }
    out += "]}";
    return out;
}

}  // namespace tessaron
