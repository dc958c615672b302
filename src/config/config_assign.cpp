#include "config/config_assign.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "config/config_writer.h"
#include "config/member_list.h"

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

// Finds the member the target names and sets it; the first problem in Problem.
class Assigner {
public:
    explicit Assigner(const Target& target) : t_(target) {}

    bool Found = false;
    std::string Problem;

    template <typename Int>
    void Number(const char* name, Int& member) {
        if (!Matches(name, false)) return;
        if (auto v = ParseNumber<Int>(name)) member = *v;
    }
    void Flag(const char* name, bool& member) {
        if (!Matches(name, false)) return;
        if (auto v = ParseFlag(name)) member = *v;
    }
    void Text(const char* name, std::string& member) {
        if (!Matches(name, false)) return;
        if (auto v = ParseText(name)) member = std::move(*v);
    }
    template <typename Array>
    void Numbers(const char* name, Array& values, size_t first) {
        if (!Matches(name, true) || !InBounds(name, first, values.size())) return;
        if (auto v = ParseNumber<typename Array::value_type>(Member(name)))
            values[static_cast<size_t>(t_.Index)] = *v;
    }
    template <typename Array>
    void Texts(const char* name, Array& values, size_t first) {
        if (!Matches(name, true) || !InBounds(name, first, values.size())) return;
        if (auto v = ParseText(Member(name))) values[static_cast<size_t>(t_.Index)] = std::move(*v);
    }

    std::optional<bool> ParseFlag(const std::string& name) {
        if (t_.Value == "true") return true;
        if (t_.Value == "false") return false;
        Problem = name + ": " + Quoted(t_.Value) + " is not true or false";
        return std::nullopt;
    }

private:
    bool Matches(const char* name, bool isArray) {
        if (Found || t_.Name != name) return false;
        Found = true;
        if (isArray && t_.Index < 0) {
            Problem = t_.Name + " is a list: name one entry, as " + t_.Name + "[n]=...";
            return false;
        }
        if (!isArray && t_.Index >= 0) {
            Problem = t_.Name + " is not a list and takes no index";
            return false;
        }
        return true;
    }
    bool InBounds(const char* name, size_t first, size_t size) {
        if (t_.Index >= static_cast<long long>(first) && t_.Index < static_cast<long long>(size)) return true;
        Problem = Member(name) + ": the index is out of range " + std::to_string(first) + ".." +
                  std::to_string(size - 1);
        return false;
    }
    std::string Member(const char* name) const {
        return std::string(name) + "[" + std::to_string(t_.Index) + "]";
    }
    template <typename Int>
    std::optional<Int> ParseNumber(const std::string& name) {
        const auto v = WholeNumber(t_.Value);
        if (!v) {
            Problem = name + ": " + Quoted(t_.Value) + " is not a whole number";
            return std::nullopt;
        }
        constexpr long long low = std::numeric_limits<Int>::min(), high = std::numeric_limits<Int>::max();
        if (*v < low || *v > high) {
            Problem = name + ": " + std::string(t_.Value) + " is out of range " + std::to_string(low) + ".." +
                      std::to_string(high);
            return std::nullopt;
        }
        return static_cast<Int>(*v);
    }
    std::optional<std::string> ParseText(const std::string& name) {
        if (t_.Value.empty() || t_.Value.front() != '"') return std::string(t_.Value);
        std::string problem;
        auto bytes = UnquoteBytes(t_.Value, &problem);
        if (!bytes) Problem = name + ": " + problem;
        return bytes;
    }

    const Target& t_;
};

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
        Assigner check(*target);
        if (target->Index >= 0) return target->Name + " is not a list and takes no index";
        check.ParseFlag(target->Name);
        return check.Problem;
    }

    Configuration changed = config;
    Assigner assign(*target);
    ForEachSavedMember(changed, assign);
    if (!assign.Found) return "unknown member " + Quoted(target->Name);
    if (!assign.Problem.empty()) return assign.Problem;
    // The reader's own bound: NumFields limits every loop over the field arrays.
    if (changed.NumFields < 1 || changed.NumFields > Configuration::MaxFields)
        return "NumFields: " + std::to_string(changed.NumFields) + " is out of range 1.." +
               std::to_string(Configuration::MaxFields);
    std::string unstorable = FindUnstorableMember(changed);
    if (!unstorable.empty() && FindUnstorableMember(config).empty()) {
        if (unstorable.back() == '.') unstorable.pop_back();  // it ends a sentence of its own
        return unstorable;
    }
    config = std::move(changed);
    return {};
}

}  // namespace tessaron
