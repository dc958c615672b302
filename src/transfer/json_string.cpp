#include "transfer/json_string.h"

#include <cstdio>

#include "config/text_codec.h"

namespace tessaron {

namespace {

// The length of the well-formed UTF-8 sequence at bytes[i] (2 to 4); 0 when there is none.
size_t Utf8SequenceAt(std::string_view bytes, size_t i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const size_t length = lead >= 0xF0 && lead <= 0xF4  ? 4
                          : lead >= 0xE0                ? 3
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                                                        : 0;
    if (length == 0 || i + length > bytes.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return 0;
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    // Overlong forms, surrogates and code points beyond U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

}  // namespace

std::string JsonString(std::string_view bytes, JsonHighBytes high) {
    std::string out;
    out.reserve(bytes.size() + 2);
    AppendJsonString(out, bytes, high);
    return out;
}

void AppendJsonString(std::string& out, std::string_view bytes, JsonHighBytes high) {
    out += '"';
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A run of characters that stand for themselves is copied in one piece.
        size_t plain = i;
        while (plain < bytes.size()) {
            const auto c = static_cast<unsigned char>(bytes[plain]);
            if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') break;
            ++plain;
        }
        if (plain > i) {
            out.append(bytes.data() + i, plain - i);
            i = plain;
            if (i == bytes.size()) break;
        }
        const char ch = bytes[i];
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && high == JsonHighBytes::SystemUtf8) {
            const size_t length = Utf8SequenceAt(bytes, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD";  // U+FFFD
            } else {
                out.append(bytes.substr(i, length));
                i += length - 1;
            }
            continue;
        }
        switch (b) {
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
                if (b < 0x20 || (b >= 0x7F && high == JsonHighBytes::Escaped)) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", b);
                    out += escape;
                } else if (b >= 0x80) {
                    AppendUtf8(out, Cp1252ToCodePoint(b));
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

}  // namespace tessaron
