#include "transfer/keystrokes/key_names.h"

#include <string>

#include "transfer/dde/execute_string.h"

namespace tessaron {

namespace {

constexpr std::array<KeyName, 51> BuildTable() {
    std::array<KeyName, 51> table{{
        {"CAPSLOCK", 20}, {"NUMLOCK", 144}, {"SCROLLOCK", 145}, {"ESCAPE", 27}, {"ESC", 27},
        {"ENTER", 13},    {"HELP", 47},     {"PRTSC", 44},      {"TAB", 9},     {"BREAK", 19},
        {"CLEAR", 12},    {"BACKSPACE", 8}, {"BS", 8},          {"BKSP", 8},    {"DELETE", 46},
        {"DEL", 46},      {"INSERT", 45},   {"LEFT", 37},       {"RIGHT", 39},  {"UP", 38},
        {"DOWN", 40},     {"PGUP", 33},     {"PGDN", 34},       {"HOME", 36},   {"END", 35},
    }};
    constexpr std::string_view functionKeys[16] = {"F1", "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",
                                                   "F9", "F10", "F11", "F12", "F13", "F14", "F15", "F16"};
    constexpr std::string_view numpadKeys[10] = {"NUMPAD0", "NUMPAD1", "NUMPAD2", "NUMPAD3", "NUMPAD4",
                                                 "NUMPAD5", "NUMPAD6", "NUMPAD7", "NUMPAD8", "NUMPAD9"};
    size_t next = 25;
    for (uint16_t n = 1; n <= 16; ++n) table[next++] = {functionKeys[n - 1], uint16_t(111 + n)};
    for (uint16_t n = 0; n <= 9; ++n) table[next++] = {numpadKeys[n], uint16_t(96 + n)};
    return table;
}

constexpr std::array<KeyName, 51> Table = BuildTable();

}  // namespace

const std::array<KeyName, 51>& KeyNameTable() { return Table; }

uint16_t KeyNameCode(std::string_view name) {
    name = TrimSpaces(name);
    if (name.empty()) return 0;
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    for (const KeyName& key : Table)
        if (key.Name == upper) return key.VirtualKey;
    return 0;
}

}  // namespace tessaron
