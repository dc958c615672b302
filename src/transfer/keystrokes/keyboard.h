// Port: synthesised keyboard input. Keys are named by Windows virtual-key codes (8 Backspace,
// 13 Enter, 16 Shift, 17 Ctrl, 18 Alt, 20 Caps Lock, 65..90 the letters, ...); the platform
// maps them to its own keys. Characters are 8-bit Windows-1252 codes.
#pragma once

#include <cstdint>
#include <optional>

namespace tessaron {

// The key that types a character on the current layout and the modifiers it needs.
struct CharacterKey {
    uint8_t VirtualKey = 0;
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;  // Ctrl and Alt together stand for AltGr
    bool operator==(const CharacterKey&) const = default;
};

// What SaveState() keeps; handed back to RestoreState().
struct KeyboardSnapshot {
    bool CapsLock = false;  // Caps Lock was on
};

class KeyboardInjector {
public:
    virtual ~KeyboardInjector() = default;

    // Re-reads the keyboard layout; called once before each macro is parsed.
    virtual void RefreshLayout() {}
    // The key that types c on the current layout (the VkKeyScan question); nullopt when no key
    // of the layout types it.
    virtual std::optional<CharacterKey> KeyForCharacter(unsigned char c) = 0;
    // True when c can be typed as it is although no key of the layout (without Ctrl and Alt)
    // types it, for example through a spare key mapped to the character for the moment.
    virtual bool CanTypeCharacter(unsigned char c) {
        (void)c;
        return false;
    }

    // Press and release of one key; an unknown code does nothing.
    virtual void KeyDown(int virtualKey) = 0;
    virtual void KeyUp(int virtualKey) = 0;
    // Press and release of the key that types c as it is (only when CanTypeCharacter(c)).
    virtual void CharacterDown(unsigned char c) { (void)c; }
    virtual void CharacterUp(unsigned char c) { (void)c; }

    // Keyboard state around a macro: saved first, then cleared; restored at the end.
    virtual KeyboardSnapshot SaveState() = 0;
    virtual void ClearState() {}
    virtual void RestoreState(const KeyboardSnapshot& snapshot) = 0;

    // Sends buffered events to the system now.
    virtual void Flush() {}
};

}  // namespace tessaron
