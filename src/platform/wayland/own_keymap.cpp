#include "platform/wayland/own_keymap.h"

#include <xkbcommon/xkbcommon.h>

#include <set>
#include <vector>

#include "platform/wayland/vk_xkb.h"

namespace tessaron {

namespace {

constexpr uint32_t EvdevOffset = 8;

std::string SymbolName(uint32_t keysym) {
    char name[64];
    if (xkb_keysym_get_name(keysym, name, sizeof name) <= 0) return "NoSymbol";
    return name;
}

struct Key {
    uint32_t Keycode;
    std::vector<uint32_t> Symbols;
};

std::vector<Key> OwnKeys() {
    std::vector<Key> keys;
    std::set<uint32_t> used, placed, plainPlaced;
    for (const PcKey& key : PcKeys())
        if (key.EvdevCode) used.insert(key.EvdevCode + EvdevOffset);
    // Codes no PC key holds, from the bottom up, for the keys placed here.
    uint32_t next = EvdevOffset + 1;
    auto freeCode = [&]() -> uint32_t {
        while (next < OwnKeymapTopKeycode && used.count(next)) ++next;
        if (next >= OwnKeymapTopKeycode) return 0;
        used.insert(next);
        return next++;
    };
    for (const PcKey& key : PcKeys()) {
        if (plainPlaced.count(key.Plain)) continue;  // Shift_L twice, Print twice
        plainPlaced.insert(key.Plain);
        placed.insert(key.Plain);
        const uint32_t code = key.EvdevCode ? key.EvdevCode + EvdevOffset : freeCode();
        if (!code) continue;
        keys.push_back({code, key.Shifted ? std::vector<uint32_t>{key.Plain, key.Shifted}
                                          : std::vector<uint32_t>{key.Plain}});
        if (key.Shifted) placed.insert(key.Shifted);
    }
    // The upper-case letters sit on their keys already.
    for (uint32_t l = XKB_KEY_A; l <= XKB_KEY_Z; ++l) placed.insert(l);
    for (int c = 0x20; c <= 0xFF; ++c) {
        const uint32_t keysym = XkbKeysymForCharacter(static_cast<unsigned char>(c));
        if (!keysym || placed.count(keysym)) continue;
        placed.insert(keysym);
        if (const uint32_t code = freeCode()) keys.push_back({code, {keysym}});
    }
    keys.push_back({OwnKeymapTopKeycode, {XKB_KEY_VoidSymbol}});
    return keys;
}

}  // namespace

std::string OwnKeymapSource() {
    const std::vector<Key> keys = OwnKeys();
    std::string codes, symbols;
    for (const Key& key : keys) {
        const std::string name = "<I" + std::to_string(key.Keycode) + ">";
        codes += "    " + name + " = " + std::to_string(key.Keycode) + ";\n";
        symbols += "    key " + name + " { [ ";
        for (size_t i = 0; i < key.Symbols.size(); ++i)
            symbols += (i ? ", " : "") + SymbolName(key.Symbols[i]);
        symbols += " ] };\n";
    }
    auto code = [](uint32_t evdev) { return "<I" + std::to_string(evdev + EvdevOffset) + ">"; };
    symbols += "    modifier_map Shift { " + code(42) + ", " + code(54) + " };\n";
    symbols += "    modifier_map Lock { " + code(58) + " };\n";
    symbols += "    modifier_map Control { " + code(29) + ", " + code(97) + " };\n";
    symbols += "    modifier_map Mod1 { " + code(56) + ", " + code(100) + " };\n";
    symbols += "    modifier_map Mod2 { " + code(69) + " };\n";
    symbols += "    modifier_map Mod4 { " + code(125) + ", " + code(126) + " };\n";
    return "xkb_keymap {\n"
           "  xkb_keycodes \"tessaron\" {\n"
           "    minimum = 8;\n"
           "    maximum = " +
           std::to_string(OwnKeymapTopKeycode) + ";\n" + codes +
           "  };\n"
           "  xkb_types \"tessaron\" { include \"complete\" };\n"
           "  xkb_compatibility \"tessaron\" { include \"complete\" };\n"
           "  xkb_symbols \"tessaron\" {\n" +
           symbols +
           "  };\n"
           "};\n";
}

xkb_keymap* CompileOwnKeymap(xkb_context* context) {
    const std::string source = OwnKeymapSource();
    return xkb_keymap_new_from_string(context, source.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                      XKB_KEYMAP_COMPILE_NO_FLAGS);
}

}  // namespace tessaron
