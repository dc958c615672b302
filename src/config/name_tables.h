// Fixed name tables: ASCII control names, ASCII chart rows, named keys, the default
// keystroke table and the display notation of control-character strings.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessaron {

// Names of codes 0..31, three characters each, blank padded.
inline constexpr std::string_view AsciiControlNames =
    "NULSOHSTXETXEOTENQACKBELBS HT LF VT FF CR SO SI DLEDC1DC2DC3DC4NAKSYNETBCANEM SUBESCFS GS RS US ";

// Three-character name of control code c (0..31).
std::string ControlName(int c);

struct KeyPosition {
    std::string Name;
    int VirtualKey = 0;
};

struct NameTables {
    std::array<std::string, 256> AsciiRows{};
    std::array<std::string, 226> KeyNames{};  // indexed by virtual-key code
    std::array<KeyPosition, 100> KeyOrder{};  // the 100 positions of the key lists
};

// Built once at start-up; never changes afterwards.
const NameTables& Names();

std::array<std::string, 256> BuildAsciiRows();
void BuildKeyNames(std::array<std::string, 226>& keyNames, std::array<KeyPosition, 100>& keyOrder);

// Every code 0 replaced by code 255.
std::string DisplayNotation(std::string_view text);

std::array<std::string, 256> DefaultKeystrokeTable();

}  // namespace tessaron
