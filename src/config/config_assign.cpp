#include "config/config_assign.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <variant>

#include "config/config_writer.h"
#include "config/members.h"

namespace tessaron {

namespace {

struct Target {
    std::string Name;
    long long Index = -1;  // -1: no index given
    std::string_view Value;
};

// Decimal digits with an optional sign, nothing else.
std::optional<long long> WholeNumber(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

template <typename Int>
std::string SetNumber(Int& member, const std::string& name, std::string_view text) {
    const auto v = WholeNumber(text);
    if (!v) return name + ": " + Quoted(text) + " is not a whole number";
    constexpr long long low = std::numeric_limits<Int>::min(), high = std::numeric_limits<Int>::max();
    if (*v < low || *v > high)
        return name + ": " + std::string(text) + " is out of range " + std::to_string(low) + ".." +
               std::to_string(high);
    member = static_cast<Int>(*v);
    return {};
}

std::string SetFlag(bool& member, const std::string& name, std::string_view text) {
    if (text != "true" && text != "false") return name + ": " + Quoted(text) + " is not true or false";
    member = text == "true";
    return {};
}

// A text value without quotes is taken byte for byte as it stands.
std::string SetText(std::string& member, const std::string& name, std::string_view text) {
    if (text.empty() || text.front() != '"') {
        member.assign(text);
        return {};
    }
    std::string problem;
    auto bytes = UnquoteBytes(text, &problem);
    if (!bytes) return name + ": " + problem;
    member = std::move(*bytes);
    return {};
}

std::string SetValue(MemberRef value, const std::string& name, std::string_view text) {
    return std::visit(
        [&](auto* member) {
            using T = std::remove_pointer_t<decltype(member)>;
            if constexpr (std::is_same_v<T, bool>)
                return SetFlag(*member, name, text);
            else if constexpr (std::is_same_v<T, std::string>)
                return SetText(*member, name, text);
            else
                return SetNumber(*member, name, text);
        },
        value);
}

// The first number held outside its member's own bounds, as NAME: VALUE is out of range.
std::string OutOfBounds(const Configuration& c) {
    for (const MemberRow& row : MemberTable()) {
        if (!row.Range || row.IsArray) continue;
        const ConstMemberRef value = row.ConstAt(c, -1);
        long long number = 0;
        if (auto* v = std::get_if<const int16_t*>(&value)) number = **v;
        if (auto* v = std::get_if<const int32_t*>(&value)) number = **v;
        if (number < row.Range->first || number > row.Range->second)
            return std::string(row.Name) + ": " + std::to_string(number) + " is out of range " +
                   std::to_string(row.Range->first) + ".." + std::to_string(row.Range->second);
    }
    return {};
}

// Sets the member the target names in config; the problem when it cannot.
std::string Assign(Configuration& config, const Target& t) {
    const MemberRow* row = FindMember(t.Name);
    if (!row) return "unknown member " + Quoted(t.Name);
    if (row->IsArray && t.Index < 0) return t.Name + " is a list: name one entry, as " + t.Name + "[n]=...";
    if (!row->IsArray && t.Index >= 0) return t.Name + " is not a list and takes no index";
    if (row->IsArray && (t.Index < row->First || t.Index > row->Last))
        return t.Name + "[" + std::to_string(t.Index) + "]: the index is out of range " +
               std::to_string(row->First) + ".." + std::to_string(row->Last);
    const int index = row->IsArray ? static_cast<int>(t.Index) : -1;
    return SetValue(row->At(config, index), row->Listed(index), t.Value);
}

// "Name" or "Name[digits]" before the first '='.
std::optional<Target> SplitLine(std::string_view line, std::string& problem) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        problem = Quoted(line) + " is not NAME=VALUE";
        return std::nullopt;
    }
    Target t;
    std::string_view name = line.substr(0, eq);
    t.Value = line.substr(eq + 1);
    if (const size_t open = name.find('['); open != std::string_view::npos) {
        const std::string_view index = name.substr(open + 1);
        const auto number =
            index.size() >= 2 && index.back() == ']' && index.front() != '-' && index.front() != '+'
                ? WholeNumber(index.substr(0, index.size() - 1))
                : std::nullopt;
        if (!number) {
            problem = Quoted(name) + ": the index must be a number in [ ]";
            return std::nullopt;
        }
        t.Index = *number;
        name = name.substr(0, open);
    }
    if (name.empty()) {
        problem = Quoted(line) + " names no member";
        return std::nullopt;
    }
    t.Name.assign(name);
    return t;
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> UnquoteBytes(std::string_view quoted, std::string* problem) {
    auto fail = [problem](std::string text) -> std::optional<std::string> {
        if (problem) *problem = std::move(text);
        return std::nullopt;
    };
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        return fail(Quoted(quoted) + " is not in double quotes");
    const std::string_view body = quoted.substr(1, quoted.size() - 2);
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
        const char ch = body[i];
        if (ch == '"') return fail("a \" inside the quotes must be written \\\"");
        if (ch != '\\') {
            out += ch;
            continue;
        }
        if (++i >= body.size()) return fail("the text ends in a lone \\");
        switch (body[i]) {
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                const int high = i + 1 < body.size() ? HexDigit(body[i + 1]) : -1;
                const int low = i + 2 < body.size() ? HexDigit(body[i + 2]) : -1;
                if (high < 0 || low < 0) return fail("\\x needs two hex digits");
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return fail(std::string("unknown escape \\") + body[i]);
        }
    }
    return out;
}

std::string AssignConfigLine(Configuration& config, std::string_view line) {
    std::string problem;
    const auto target = SplitLine(line, problem);
    if (!target) return problem;

    for (const char* state : FileStateMembers) {
        if (target->Name != state) continue;
        if (target->Index >= 0) return target->Name + " is not a list and takes no index";
        bool ignored = false;
        return SetFlag(ignored, target->Name, target->Value);
    }

    Configuration changed = config;
    if (std::string problem = Assign(changed, *target); !problem.empty()) return problem;
    if (std::string problem = OutOfBounds(changed); !problem.empty()) return problem;
    std::string unstorable = FindUnstorableMember(changed);
    if (!unstorable.empty() && FindUnstorableMember(config).empty()) {
        if (unstorable.back() == '.') unstorable.pop_back();  // it ends a sentence of its own
        return unstorable;
    }
    config = std::move(changed);
    return {};
}

}  // namespace tessaron
