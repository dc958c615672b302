#include "platform/wayland/sway_bindings.h"

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <vector>

#include "platform/wayland/vk_xkb.h"
#include "runtime/hot_key_registrar.h"

namespace tessaron {

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// sway's modifier names and the bit each stands for.
uint32_t ModifierBit(const std::string& name) {
    static const std::map<std::string, uint32_t> bits = {
        {"shift", 1}, {"lock", 2},  {"control", 4}, {"ctrl", 4},   {"mod1", 8},   {"alt", 8},
        {"mod2", 16}, {"mod3", 32}, {"mod4", 64},   {"super", 64}, {"mod5", 128},
    };
    const auto found = bits.find(Lower(name));
    return found == bits.end() ? 0 : found->second;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string PutVariables(std::string text, const std::map<std::string, std::string>& variables) {
    // The longest name first, so that $mod does not eat into $modifier.
    std::vector<std::pair<std::string, std::string>> byLength(variables.begin(), variables.end());
    std::sort(byLength.begin(), byLength.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [name, value] : byLength)
        for (size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), value);
    return text;
}

// The combination of a bindsym line's words after "bindsym": the first that is no flag.
std::string CombinationWord(const std::vector<std::string>& words, size_t from) {
    for (size_t i = from; i < words.size(); ++i)
        if (words[i].rfind("--", 0) != 0) return words[i];
    return "";
}

}  // namespace

std::string SwayCombination(uint32_t modifiers, int virtualKey) {
    const uint32_t keysym = XkbKeysymForVirtualKey(virtualKey);
    char name[64];
    if (!keysym || xkb_keysym_get_name(keysym, name, sizeof name) <= 0) return "";
    std::string text;
    if (modifiers & HotKeyModControl) text += "Ctrl+";
    if (modifiers & HotKeyModAlt) text += "Alt+";
    if (modifiers & HotKeyModShift) text += "Shift+";
    return text + name;
}

std::string NormalCombination(const std::string& combination) {
    uint32_t mods = 0;
    std::string key;
    std::istringstream parts(combination);
    for (std::string part; std::getline(parts, part, '+');) {
        if (const uint32_t bit = ModifierBit(part)) {
            mods |= bit;
        } else {
            if (!key.empty() || part.empty()) return "";
            key = part;
        }
    }
    if (key.empty()) return "";
    uint32_t keysym = xkb_keysym_from_name(key.c_str(), XKB_KEYSYM_NO_FLAGS);
    if (keysym == XKB_KEY_NoSymbol) keysym = xkb_keysym_from_name(key.c_str(), XKB_KEYSYM_CASE_INSENSITIVE);
    if (keysym == XKB_KEY_NoSymbol) return "";
    keysym = xkb_keysym_to_lower(keysym);
    return std::to_string(mods) + ":" + std::to_string(keysym);
}

std::set<std::string> ConfiguredCombinations(const std::string& configText) {
    std::set<std::string> combinations;
    std::map<std::string, std::string> variables;
    std::istringstream lines(configText);
    int depth = 0;            // braces open
    int bindBlockDepth = -1;  // the depth of a "bindsym {" block, -1 when in none
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words[0][0] == '#') continue;
        const bool opens = words.back() == "{";
        if (words[0] == "}") {
            if (depth - 1 == bindBlockDepth) bindBlockDepth = -1;
            depth = std::max(0, depth - 1);
            continue;
        }
        if (depth == 0 && words[0] == "set" && words.size() >= 3 && words[1][0] == '$') {
            variables[words[1]] = words[2];
        } else if (depth == 0 && words[0] == "bindsym") {
            if (opens) {
                bindBlockDepth = depth;
            } else {
                const std::string normal =
                    NormalCombination(PutVariables(CombinationWord(words, 1), variables));
                if (!normal.empty()) combinations.insert(normal);
            }
        } else if (bindBlockDepth == depth - 1 && bindBlockDepth == 0) {
            const std::string normal = NormalCombination(PutVariables(CombinationWord(words, 0), variables));
            if (!normal.empty()) combinations.insert(normal);
        }
        if (opens) ++depth;
    }
    return combinations;
}

}  // namespace tessaron
