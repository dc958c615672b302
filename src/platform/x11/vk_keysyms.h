// Windows virtual-key codes to X keysyms and back, and the keysym of a Windows-1252 character.
#pragma once

#include <cstdint>

namespace tessaron {

// The keysym of the key a virtual-key code names (letters and the punctuation keys as on a
// US layout); 0 when the code names no key here.
unsigned long KeysymForVirtualKey(int virtualKey);
// The virtual-key code of the key whose unshifted keysym is `keysym`; 0 when none.
int VirtualKeyForKeysym(unsigned long keysym);
// The keysym that types Windows-1252 character c; 0 for control characters and undefined codes.
unsigned long KeysymForCharacter(unsigned char c);

}  // namespace tessaron
