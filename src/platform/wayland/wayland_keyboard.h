// KeyboardInjector for Wayland: keys and characters are looked up in an xkb keymap (our own
// for a virtual keyboard, the compositor's for KWin's fake input) and sent to a KeySink. A
// character the first level of its key does not type is pressed with the Shift or AltGr
// (ISO_Level3_Shift) key its level needs. The modifier state is followed through xkb and
// told to sinks that need it.
//
// Wayland tells no client how far another has read its input, and a compositor disconnects a
// client whose events it can no longer buffer: a target typed into faster than it reads for
// long would lose its connection, and the record with it. So after a first Burst of events at
// once the injector types EventsPerSecond at most, waiting (through `wait`, which keeps the
// event loop running) when it is ahead.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/wayland/key_sink.h"
#include "platform/wayland/keymap_index.h"
#include "transfer/keystrokes/keyboard.h"

struct xkb_keymap;
struct xkb_state;

namespace tessaron {

class WaylandKeyboardInjector : public KeyboardInjector {
public:
    // Measured on headless sway: gnumeric takes 4000 key events a second while it fills cells
    // and loses its connection at 8000; a quarter of that leaves room for a busy target.
    static constexpr double EventsPerSecond = 1000;
    static constexpr double Burst = 256;

    // Keeps a reference to `keymap` for as long as it lives. `wait` waits that many
    // milliseconds (empty: the thread sleeps).
    WaylandKeyboardInjector(KeySink& sink, xkb_keymap* keymap, std::function<void(uint32_t ms)> wait = {});
    // Releases keys still down.
    ~WaylandKeyboardInjector() override;
    WaylandKeyboardInjector(const WaylandKeyboardInjector&) = delete;
    WaylandKeyboardInjector& operator=(const WaylandKeyboardInjector&) = delete;

    std::optional<CharacterKey> KeyForCharacter(unsigned char c) override;
    bool CanTypeCharacter(unsigned char c) override;
    void KeyDown(int virtualKey) override;
    void KeyUp(int virtualKey) override;
    void CharacterDown(unsigned char c) override;
    void CharacterUp(unsigned char c) override;
    KeyboardSnapshot SaveState() override;
    void ClearState() override;
    void RestoreState(const KeyboardSnapshot& snapshot) override;
    void Flush() override;

    // The XKB keycode a virtual key is pressed on; 0 when the keymap has none.
    uint32_t KeycodeForVirtualKey(int virtualKey) const;

private:
    // The level modifiers a character's key needs: the keys pressed before it.
    std::vector<uint32_t> LevelKeys(const KeymapIndex::Place& place) const;
    void Press(uint32_t keycode, bool down);
    void Pace();

    KeySink& sink_;
    xkb_keymap* keymap_;
    xkb_state* state_;
    KeymapIndex index_;
    uint32_t shiftMask_ = 0, level3Mask_ = 0, lockMask_ = 0;
    uint32_t shiftKey_ = 0, level3Key_ = 0;
    uint32_t sentMods_[4] = {0, 0, 0, 0};
    std::vector<uint32_t> held_;
    int unflushed_ = 0;
    std::function<void(uint32_t)> wait_;
    double tokens_ = Burst;
    std::chrono::steady_clock::time_point lastEvent_{};
};

}  // namespace tessaron
