#include "platform/wayland/keymap_index.h"

#include <xkbcommon/xkbcommon.h>

#include <bit>

namespace tessaron {

KeymapIndex::KeymapIndex(xkb_keymap* keymap) {
    const xkb_keycode_t last = xkb_keymap_max_keycode(keymap);
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= last; ++code) {
        const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, code, 0);
        for (xkb_level_index_t level = 0; level < levels; ++level) {
            const xkb_keysym_t* syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap, code, 0, level, &syms) != 1) continue;
            if (level == 0) plain_.emplace(code, syms[0]);
            xkb_mod_mask_t masks[8];
            const size_t count =
                level == 0 ? 1 : xkb_keymap_key_get_mods_for_level(keymap, code, 0, level, masks, 8);
            if (count == 0) continue;
            // The mask with the fewest modifiers (Shift rather than Shift+Lock).
            xkb_mod_mask_t mods = level == 0 ? 0 : masks[0];
            for (size_t i = 1; i < count; ++i)
                if (std::popcount(masks[i]) < std::popcount(mods)) mods = masks[i];
            const auto known = places_.find(syms[0]);
            if (known == places_.end() || level < known->second.Level)
                places_[syms[0]] = Place{code, level, mods};
        }
    }
}

std::optional<KeymapIndex::Place> KeymapIndex::Find(uint32_t keysym) const {
    const auto found = places_.find(keysym);
    if (found == places_.end()) return std::nullopt;
    return found->second;
}

uint32_t KeymapIndex::PlainSymbol(uint32_t keycode) const {
    const auto found = plain_.find(keycode);
    return found == plain_.end() ? 0 : found->second;
}

}  // namespace tessaron
