#include "setup/key_picker.h"

namespace tessaron {

std::vector<std::string> KeyPickerEntries(bool withNul) {
    std::vector<std::string> entries;
    if (withNul) entries.emplace_back("NUL");
    for (const char* name :
         {"SPACE", "ENTER", "BACKSPACE", "TAB",     "INSERT",    "DELETE", "UP",     "DOWN",
          "RIGHT", "LEFT",  "HOME",      "END",     "PGDN",      "PGUP",   "ESCAPE", "HELP",
          "BREAK", "CLEAR", "CAPSLOCK",  "NUMLOCK", "SCROLLOCK", "PRTSC"})
        entries.emplace_back(name);
    for (int f = 1; f <= 16; ++f) entries.push_back("F" + std::to_string(f));
    for (int c = 33; c <= 126; ++c) entries.emplace_back(1, static_cast<char>(c));
    for (int c = 161; c <= 255; ++c) entries.emplace_back(1, static_cast<char>(c));
    return entries;
}

std::string PickedKeystroke(const std::string& name, KeyModifiers modifiers) {
    if (name == "NUL") return name;
    std::string prefix;
    if (modifiers.Alt) prefix += '%';
    if (modifiers.Ctrl) prefix += '^';
    if (modifiers.Shift) prefix += '+';
    std::string key = name;
    const bool reserved =
        key.size() == 1 && std::string_view("{}+^%~[]()").find(key[0]) != std::string_view::npos;
    if (reserved || key.size() > 1) key = "{" + key + "}";
    if (key == "{SPACE}") key = " ";
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) > 127) prefix.clear();
    return prefix + key;
}

std::string ConfirmKeyPick(Configuration& config, const std::string& name, KeyModifiers modifiers) {
    config.ConfigChanged = true;
    return PickedKeystroke(name, modifiers);
}

}  // namespace tessaron
