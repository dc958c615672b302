#include "transfer/publish/record_json.h"

#include <cstdio>
#include <cstdlib>

#include "transfer/json_string.h"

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

std::string RecordJson(const DeliveredRecord& record) {
    std::string out = "{\"record\":" + JsonNumber(record.Number) + ",\"time\":\"" +
                      IsoLocalTime(record.Time) + "\",\"fields\":[";
    for (size_t i = 0; i < record.Fields.size(); ++i) {
        if (i > 0) out += ',';
        out += JsonString(record.Fields[i], JsonHighBytes::Utf8);
    }
    out += "]}";
    return out;
}

}  // namespace tessaron
