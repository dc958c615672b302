#include "config/config_dump.h"

#include <variant>

#include "config/members.h"

namespace tessaron {

namespace {

std::string ValueText(ConstMemberRef value) {
    if (auto* v = std::get_if<const int16_t*>(&value)) return std::to_string(**v);
    if (auto* v = std::get_if<const int32_t*>(&value)) return std::to_string(**v);
    if (auto* v = std::get_if<const bool*>(&value)) return **v ? "true" : "false";
    return QuoteBytes(*std::get<const std::string*>(value));
}

void Line(std::string& out, const std::string& name, const std::string& value) {
    out += name;
    out += '=';
    out += value;
    out += '\n';
}

}  // namespace

std::string QuoteBytes(std::string_view bytes) {
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        switch (b) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (b >= 0x20 && b <= 0x7E) {
                    out += ch;
                } else {
                    out += "\\x";
                    out += hex[b >> 4];
                    out += hex[b & 15];
                }
        }
    }
    out += '"';
    return out;
}

std::string DumpConfiguration(const Configuration& c) {
    std::string out;
    for (const MemberRow& row : MemberTable()) {
        if (!row.IsArray) {
            Line(out, row.Name, ValueText(row.ConstAt(c, -1)));
            continue;
        }
        for (int i = row.First; i <= row.Last; ++i) Line(out, row.Listed(i), ValueText(row.ConstAt(c, i)));
    }
    // State about the file.
    Line(out, FileStateMembers[0], c.ConfigLoaded ? "true" : "false");
    Line(out, FileStateMembers[1], c.ConfigChanged ? "true" : "false");
    return out;
}

}  // namespace tessaron
