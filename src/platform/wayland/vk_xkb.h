// Windows virtual-key codes as xkb keysyms and back, and where each key sits on a PC keyboard
// (its evdev key code, with the symbols a US layout gives it): the keys of our own keymap,
// and what to look for in a compositor's keymap.
#pragma once

#include <cstdint>
#include <vector>

namespace tessaron {

struct PcKey {
    int VirtualKey;
    uint32_t EvdevCode;  // 0: no key of its own on a PC keyboard
    uint32_t Plain;      // the keysym without modifiers
    uint32_t Shifted;    // with Shift on a US layout; 0: the same as Plain
};

// Every virtual key the keystroke macros can name, in ascending order of the code.
const std::vector<PcKey>& PcKeys();
// The keysym of the key a virtual-key code names (the lower-case letter for letters); 0 when
// the code names no key here.
uint32_t XkbKeysymForVirtualKey(int virtualKey);
// The virtual-key code of the key whose plain keysym is `keysym`; 0 when none.
int VirtualKeyForXkbKeysym(uint32_t keysym);
// The keysym that types Windows-1252 character c; 0 for control characters and the codes
// Windows-1252 leaves undefined.
uint32_t XkbKeysymForCharacter(unsigned char c);

}  // namespace tessaron
