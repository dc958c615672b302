#include "config/name_tables.h"

namespace tessaron {

std::string ControlName(int c) {
    if (c < 0 || c > 31) return {};
    return std::string(AsciiControlNames.substr(static_cast<size_t>(c) * 3, 3));
}

std::array<std::string, 256> BuildAsciiRows() {
    std::array<std::string, 256> rows;
    // Each row ends in a no-break space (code 160).
    for (int c = 0; c < 256; ++c) {
        std::string row = " " + std::to_string(c);
        if (c == 0) {
            row += "\t    NUL\t\t\xA0";
        } else if (c == 9) {
            row += "\t    TAB\t\t\xA0";
        } else if (c == 32) {
            row += "\t    SPACE\t\xA0";
        } else if (c == 160) {
            row += "\t\t\t\xA0";
        } else {
            // The character itself, and the name of a control code.
            row += "  \t";
            row += static_cast<char>(c);
            row += "   ";
            if (c < 32) row += ControlName(c);
            row += "\t\t\xA0";
        }
        rows[static_cast<size_t>(c)] = std::move(row);
    }
    return rows;
}

void BuildKeyNames(std::array<std::string, 226>& keyNames, std::array<KeyPosition, 100>& keyOrder) {
    static const KeyPosition fixed[] = {
        {"None", 0},        {"SPACE", 32},  {"ENTER", 13}, {"BACKSPACE", 8}, {"TAB", 9},
        {"INSERT", 45},     {"DELETE", 46}, {"UP", 38},    {"DOWN", 40},     {"RIGHT", 39},
        {"LEFT", 37},       {"HOME", 36},   {"END", 35},   {"PGDN", 34},     {"PGUP", 33},
        {"ESCAPE", 27},     {"BREAK", 19},  {"CLEAR", 12}, {"CAPSLOCK", 20}, {"NUMLOCK", 144},
        {"SCROLLOCK", 145}, {"PRTSC", 42},
    };
    int pos = 0;
    for (const auto& k : fixed) keyOrder[pos++] = k;
    for (int f = 1; f <= 16; ++f) keyOrder[pos++] = {"F" + std::to_string(f), 111 + f};
    for (int n = 0; n <= 9; ++n) keyOrder[pos++] = {"NumPad " + std::to_string(n), 96 + n};
    static const KeyPosition gray[] = {
        {"Gray *", 106}, {"Gray +", 107}, {"Gray -", 109}, {"Gray .", 110}, {"Gray /", 111}};
    for (const auto& k : gray) keyOrder[pos++] = k;
    static const KeyPosition punct[] = {{";", 186},  {"=", 187}, {",", 188}, {"-", 189},
                                        {".", 190},  {"/", 191}, {"`", 192}, {"[", 219},
                                        {"\\", 220}, {"]", 221}, {"'", 222}};
    for (const auto& k : punct) keyOrder[pos++] = k;
    for (int c = '0'; c <= '9'; ++c) keyOrder[pos++] = {std::string(1, static_cast<char>(c)), c};
    for (int c = 'A'; c <= 'Z'; ++c) keyOrder[pos++] = {std::string(1, static_cast<char>(c)), c};
    for (auto& n : keyNames) n.clear();
    for (const auto& k : keyOrder)
        if (k.VirtualKey > 0 && k.VirtualKey < static_cast<int>(keyNames.size()))
            keyNames[k.VirtualKey] = k.Name;
    keyNames[0] = "None";
}

const NameTables& Names() {
    static const NameTables tables = [] {
        NameTables t;
        t.AsciiRows = BuildAsciiRows();
        BuildKeyNames(t.KeyNames, t.KeyOrder);
        return t;
    }();
    return tables;
}

std::string DisplayNotation(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        if (ch == '\0') ch = static_cast<char>(255);
    return out;
}

std::array<std::string, 256> DefaultKeystrokeTable() {
    std::array<std::string, 256> table;
    for (int c = 0; c < 256; ++c) {
        const bool control = c < 32 || (c >= 128 && c < 160);
        table[c] = control ? std::string("NUL") : std::string(1, static_cast<char>(c));
    }
    table[40] = "{(}";
    table[41] = "{)}";
    table[8] = "{BACKSPACE}";
    table[9] = "{TAB}";
    table[13] = "{ENTER}";
    table[123] = "{{}";
    table[125] = "{}}";
    table[43] = "{+}";
    table[94] = "{^}";
    table[91] = "{[}";
    table[93] = "{]}";
    table[37] = "{%}";
    table[127] = "{DELETE}";
    table[126] = "{~}";
    table[32] = " ";
    table[160] = " ";
    return table;
}

}  // namespace tessaron
