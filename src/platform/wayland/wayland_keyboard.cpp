#include "platform/wayland/wayland_keyboard.h"

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/wayland/vk_xkb.h"

namespace tessaron {

namespace {
constexpr uint32_t EvdevOffset = 8;
// The right Alt key of a PC keyboard, as xkbcommon numbers it.
constexpr uint32_t RightAlt = 100 + EvdevOffset;
// Requests written before the injector sends them on its own: the socket holds about 200.
constexpr int FlushEvery = 64;

uint32_t ModMask(xkb_keymap* keymap, const char* name) {
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, name);
    return index == XKB_MOD_INVALID ? 0 : (1u << index);
}
}  // namespace

WaylandKeyboardInjector::WaylandKeyboardInjector(KeySink& sink, xkb_keymap* keymap,
                                                 std::function<void(uint32_t)> wait)
    : sink_(sink),
      keymap_(xkb_keymap_ref(keymap)),
      state_(xkb_state_new(keymap)),
      index_(keymap),
      wait_(std::move(wait)) {
    shiftMask_ = ModMask(keymap, XKB_MOD_NAME_SHIFT);
    lockMask_ = ModMask(keymap, XKB_MOD_NAME_CAPS);
    level3Mask_ = ModMask(keymap, "Mod5");
    if (const auto shift = index_.Find(XKB_KEY_Shift_L)) shiftKey_ = shift->Keycode;
    // AltGr: the right Alt key of a PC keyboard where it is one, else any key that is.
    if (index_.PlainSymbol(RightAlt) == XKB_KEY_ISO_Level3_Shift)
        level3Key_ = RightAlt;
    else if (const auto level3 = index_.Find(XKB_KEY_ISO_Level3_Shift))
        level3Key_ = level3->Keycode;
}

WaylandKeyboardInjector::~WaylandKeyboardInjector() {
    ClearState();
    sink_.Flush();
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
}

uint32_t WaylandKeyboardInjector::KeycodeForVirtualKey(int virtualKey) const {
    const uint32_t keysym = XkbKeysymForVirtualKey(virtualKey);
    if (!keysym) return 0;
    const auto place = index_.Find(keysym);
    return place && place->Level == 0 ? place->Keycode : 0;
}

std::vector<uint32_t> WaylandKeyboardInjector::LevelKeys(const KeymapIndex::Place& place) const {
    std::vector<uint32_t> keys;
    if (place.Mods & ~(shiftMask_ | level3Mask_)) return {0};  // a level no key here reaches
    if ((place.Mods & level3Mask_) && level3Mask_) keys.push_back(level3Key_);
    if ((place.Mods & shiftMask_) && shiftMask_) keys.push_back(shiftKey_);
    return keys;
}

std::optional<CharacterKey> WaylandKeyboardInjector::KeyForCharacter(unsigned char c) {
    const uint32_t keysym = XkbKeysymForCharacter(c);
    if (!keysym) return std::nullopt;
    const auto place = index_.Find(keysym);
    if (!place) return std::nullopt;
    const int vk = VirtualKeyForXkbKeysym(index_.PlainSymbol(place->Keycode));
    // Only a key the virtual-key codes name, reached with Shift at most: the parser presses
    // it by its code and holds Shift itself.
    if (!vk || KeycodeForVirtualKey(vk) != place->Keycode || (place->Mods & ~shiftMask_)) return std::nullopt;
    CharacterKey key;
    key.VirtualKey = static_cast<uint8_t>(vk);
    key.Shift = (place->Mods & shiftMask_) != 0;
    return key;
}

bool WaylandKeyboardInjector::CanTypeCharacter(unsigned char c) {
    const uint32_t keysym = XkbKeysymForCharacter(c);
    if (!keysym) return false;
    const auto place = index_.Find(keysym);
    if (!place) return false;
    const std::vector<uint32_t> levelKeys = LevelKeys(*place);
    return std::find(levelKeys.begin(), levelKeys.end(), 0u) == levelKeys.end();
}

void WaylandKeyboardInjector::KeyDown(int virtualKey) {
    if (const uint32_t code = KeycodeForVirtualKey(virtualKey)) Press(code, true);
}

void WaylandKeyboardInjector::KeyUp(int virtualKey) {
    if (const uint32_t code = KeycodeForVirtualKey(virtualKey)) Press(code, false);
}

void WaylandKeyboardInjector::CharacterDown(unsigned char c) {
    if (!CanTypeCharacter(c)) return;
    const auto place = index_.Find(XkbKeysymForCharacter(c));
    for (const uint32_t key : LevelKeys(*place)) Press(key, true);
    Press(place->Keycode, true);
}

void WaylandKeyboardInjector::CharacterUp(unsigned char c) {
    if (!CanTypeCharacter(c)) return;
    const auto place = index_.Find(XkbKeysymForCharacter(c));
    Press(place->Keycode, false);
    const std::vector<uint32_t> levelKeys = LevelKeys(*place);
    for (auto key = levelKeys.rbegin(); key != levelKeys.rend(); ++key) Press(*key, false);
}

void WaylandKeyboardInjector::Press(uint32_t keycode, bool down) {
    const bool isHeld = std::find(held_.begin(), held_.end(), keycode) != held_.end();
    if (!down && !isHeld) return;  // a release of a key that is not down
    sink_.Key(keycode - EvdevOffset, down);
    if (down && !isHeld) held_.push_back(keycode);
    if (!down) std::erase(held_, keycode);
    xkb_state_update_key(state_, keycode, down ? XKB_KEY_DOWN : XKB_KEY_UP);
    if (sink_.SendsModifiers()) {
        const uint32_t mods[4] = {xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
                                  xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
                                  xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
                                  xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE)};
        if (!std::equal(mods, mods + 4, sentMods_)) {
            std::copy(mods, mods + 4, sentMods_);
            sink_.Modifiers(mods[0], mods[1], mods[2], mods[3]);
        }
    }
    if (++unflushed_ >= FlushEvery) Flush();
    Pace();
}

void WaylandKeyboardInjector::Pace() {
    // A token bucket: Burst events at once, then EventsPerSecond.
    const auto now = std::chrono::steady_clock::now();
    if (lastEvent_ != std::chrono::steady_clock::time_point{})
        tokens_ = std::min<double>(
            Burst, tokens_ + std::chrono::duration<double>(now - lastEvent_).count() * EventsPerSecond);
    lastEvent_ = now;
    tokens_ -= 1;
    if (tokens_ >= 0) return;
    const auto ms = static_cast<uint32_t>(std::ceil(-tokens_ * 1000.0 / EventsPerSecond));
    Flush();
    if (wait_)
        wait_(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

KeyboardSnapshot WaylandKeyboardInjector::SaveState() {
    KeyboardSnapshot snapshot;
    snapshot.CapsLock = (xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED) & lockMask_) != 0;
    return snapshot;
}

void WaylandKeyboardInjector::ClearState() {
    while (!held_.empty()) Press(held_.back(), false);
}

void WaylandKeyboardInjector::RestoreState(const KeyboardSnapshot& snapshot) {
    (void)snapshot;  // nothing but Caps Lock is kept, and the sender toggles that itself
}

void WaylandKeyboardInjector::Flush() {
    unflushed_ = 0;
    sink_.Flush();
}

}  // namespace tessaron
