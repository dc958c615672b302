// The keymap our virtual keyboard uploads, whatever the user's layout: the keys of a US PC
// keyboard at their usual codes (so that Ctrl+S and other shortcuts work as typed), one key
// each for every other character of Windows-1252 and for the named keys a PC keyboard lacks,
// and above them all one key that is never pressed, since GTK 3 ignores the highest keycode
// of an uploaded keymap for its key bindings. Every keycode stays below 256, which X11
// programs on XWayland need.
#pragma once

#include <cstdint>
#include <string>

struct xkb_context;
struct xkb_keymap;

namespace tessaron {

// The highest keycode (XKB numbering: evdev code + 8), the one never pressed.
inline constexpr uint32_t OwnKeymapTopKeycode = 255;

// The keymap in XKB text form, its types and compatibility taken from the system's "complete"
// sets (xkb-data).
std::string OwnKeymapSource();
// OwnKeymapSource() compiled; nullptr when the system's xkb data is missing.
xkb_keymap* CompileOwnKeymap(xkb_context* context);

}  // namespace tessaron
