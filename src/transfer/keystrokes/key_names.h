// The named keys of the keystroke macro notation ("{ENTER}", "{F5}", ...).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tessaron {

struct KeyName {
    std::string_view Name;
    uint16_t VirtualKey;
};

// The 51 names in the order they are searched.
const std::array<KeyName, 51>& KeyNameTable();

// The virtual-key code of a key name, matched after trimming spaces and in any case; 0 when
// the name is not in the table.
uint16_t KeyNameCode(std::string_view name);

}  // namespace tessaron
