#include "transfer/publish/record_json.h"

#include "config/text_codec.h"

#include <cstdio>
#include <cstdlib>

namespace tessaron {

namespace {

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
                    AppendUtf8(out, Cp1252ToCodePoint(c));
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
