#include "config/config_dump.h"

#include <cstddef>

#include "config/member_list.h"

namespace tessaron {

namespace {

class Dump {
public:
    void Number(const char* name, long long value) { Line(name, std::to_string(value)); }
    void Flag(const char* name, bool value) { Line(name, value ? "true" : "false"); }
    void Text(const char* name, const std::string& value) { Line(name, QuoteBytes(value)); }

    template <typename Array>
    void Numbers(const char* name, const Array& values, size_t first) {
        for (size_t i = first; i < values.size(); ++i) Line(Indexed(name, i), std::to_string(values[i]));
    }
    template <typename Array>
    void Texts(const char* name, const Array& values, size_t first) {
        for (size_t i = first; i < values.size(); ++i) Line(Indexed(name, i), QuoteBytes(values[i]));
    }

    std::string Take() { return std::move(out_); }

private:
    static std::string Indexed(const char* name, size_t i) {
        return std::string(name) + "[" + std::to_string(i) + "]";
    }
    void Line(const std::string& name, const std::string& value) {
        out_ += name;
        out_ += '=';
        out_ += value;
        out_ += '\n';
    }
    std::string out_;
};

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
    Dump d;
    ForEachSavedMember(c, d);
    // State about the file.
    d.Flag("ConfigLoaded", c.ConfigLoaded);
    d.Flag("ConfigChanged", c.ConfigChanged);
    return d.Take();
}

}  // namespace tessaron
