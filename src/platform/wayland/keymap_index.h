// Where keysyms are in an xkb keymap (the first layout): the key and level that type each
// one, and the modifiers that level needs. Asked for every character of a record, so it is
// built once per keymap.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

struct xkb_keymap;

namespace tessaron {

class KeymapIndex {
public:
    struct Place {
        uint32_t Keycode = 0;  // XKB numbering (evdev code + 8)
        uint32_t Level = 0;
        uint32_t Mods = 0;  // the modifier mask that selects the level (0 for the first)
    };

    KeymapIndex() = default;
    explicit KeymapIndex(xkb_keymap* keymap);

    // The key typing `keysym` at the lowest level, the lowest keycode among equals; nullopt
    // when no key of the first layout types it.
    std::optional<Place> Find(uint32_t keysym) const;
    // The keysym of a key's first level; 0 when it has none.
    uint32_t PlainSymbol(uint32_t keycode) const;

private:
    std::map<uint32_t, Place> places_;
    std::map<uint32_t, uint32_t> plain_;
};

}  // namespace tessaron
