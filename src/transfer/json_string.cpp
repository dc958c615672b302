#include "transfer/json_string.h"

#include <cstdio>

#include "config/text_codec.h"

namespace tessaron {

std::string JsonString(std::string_view bytes, JsonHighBytes high) {
    std::string out;
    out.reserve(bytes.size() + 2);
    out += '"';
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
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
    return out;
}

}  // namespace tessaron
