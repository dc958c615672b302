#include "transfer/publish/record_json.h"

#include <cstdio>
#include <cstdlib>

#include "transfer/json_string.h"

namespace tessaron {

namespace {

// The record number as a JSON number: plain decimal digits with an optional sign, leading
// zeros dropped; anything else is null.
void AppendJsonNumber(std::string& out, std::string_view text) {
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    if (i == text.size()) {
        out += "null";
        return;
    }
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') {
            out += "null";
            return;
        }
    while (i + 1 < text.size() && text[i] == '0') ++i;
    const std::string_view digits = text.substr(i);
    if (negative && digits != "0") out += '-';
    out += digits;
}

// `value` as exactly `width` digits (it has no more).
char* Digits(char* at, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        at[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return at + width;
}

// The form of IsoLocalTime for fields out of their ranges (never from a clock).
std::string GeneralIsoLocalTime(const LocalDateTime& t) {
    const int offset = t.UtcOffsetMinutes;
    const int magnitude = std::abs(offset);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", t.Year, t.Month,
                  t.Day, t.Hour, t.Minute, t.Second, t.Millisecond, offset < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    return buffer;
}

// As IsoLocalTime, appended; the digits written directly (this is done for every record).
void AppendIsoLocalTime(std::string& out, const LocalDateTime& t) {
    if (t.Year < 0 || t.Year > 9999 || t.Month < 0 || t.Month > 99 || t.Day < 0 || t.Day > 99 || t.Hour < 0 ||
        t.Hour > 99 || t.Minute < 0 || t.Minute > 99 || t.Second < 0 || t.Second > 99 || t.Millisecond < 0 ||
        t.Millisecond > 999 || std::abs(t.UtcOffsetMinutes) >= 100 * 60) {
        out += GeneralIsoLocalTime(t);
        return;
    }
    char text[32];
    char* p = Digits(text, t.Year, 4);
    *p++ = '-';
    p = Digits(p, t.Month, 2);
    *p++ = '-';
    p = Digits(p, t.Day, 2);
    *p++ = 'T';
    p = Digits(p, t.Hour, 2);
    *p++ = ':';
    p = Digits(p, t.Minute, 2);
    *p++ = ':';
    p = Digits(p, t.Second, 2);
    *p++ = '.';
    p = Digits(p, t.Millisecond, 3);
    const int magnitude = std::abs(t.UtcOffsetMinutes);
    *p++ = t.UtcOffsetMinutes < 0 ? '-' : '+';
    p = Digits(p, magnitude / 60, 2);
    *p++ = ':';
    p = Digits(p, magnitude % 60, 2);
    out.append(text, p);
}

}  // namespace

std::string IsoLocalTime(const LocalDateTime& t) {
    std::string out;
    AppendIsoLocalTime(out, t);
    return out;
}

std::string RecordJson(const DeliveredRecord& record) {
    std::string out;
    WriteRecordJson(record, out);
    return out;
}

void WriteRecordJson(const DeliveredRecord& record, std::string& out) {
    out.assign("{\"record\":");
    AppendJsonNumber(out, record.Number);
    out += ",\"time\":\"";
    AppendIsoLocalTime(out, record.Time);
    out += "\",\"fields\":[";
    for (size_t i = 0; i < record.Fields.size(); ++i) {
        if (i > 0) out += ',';
        AppendJsonString(out, record.Fields[i], JsonHighBytes::Utf8);
    }
    out += "]}";
}

}  // namespace tessaron
