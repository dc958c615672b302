// Key combinations in sway's terms: the text of a hot key for bindsym, and the combinations
// a sway configuration binds already (its default mode), so that a hot key never replaces
// one of the user's bindings (which unbinding it later would delete).
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace tessaron {

// "Ctrl+Alt+Shift+j" for the HotKeyModifier flags and a virtual key; "" when the key has no
// keysym here.
std::string SwayCombination(uint32_t modifiers, int virtualKey);
// A combination in one form whatever its spelling ("$mod+Return", "Mod4+return",
// "mod4+Return" are one): the modifier bits and the keysym, "" when it names no key.
std::string NormalCombination(const std::string& combination);
// The normal forms of every bindsym of the configuration's default mode, with its variables
// ("set $mod Mod4") put in. bindcode lines and included files are not read.
std::set<std::string> ConfiguredCombinations(const std::string& configText);

}  // namespace tessaron
