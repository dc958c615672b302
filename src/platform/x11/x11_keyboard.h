// KeyboardInjector on XTest. Virtual-key codes become the keycodes of their keysyms in the
// current keymap; a character (or key) the keymap has no plain key for is typed through a
// spare keycode (one without keysyms) mapped to its keysym while the injector lives.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/x11/x11_connection.h"
#include "transfer/keystrokes/keyboard.h"

namespace tessaron {

class X11KeyboardInjector : public KeyboardInjector {
public:
    explicit X11KeyboardInjector(X11Connection& connection);
    // Releases keys still down and gives the spare keycodes their empty mapping back.
    ~X11KeyboardInjector() override;

    void RefreshLayout() override;
    std::optional<CharacterKey> KeyForCharacter(unsigned char c) override;
    bool CanTypeCharacter(unsigned char c) override;
    void KeyDown(int virtualKey) override;
    void KeyUp(int virtualKey) override;
    void CharacterDown(unsigned char c) override;
    void CharacterUp(unsigned char c) override;
    KeyboardSnapshot SaveState() override;
    void RestoreState(const KeyboardSnapshot& snapshot) override;
    void Flush() override;

    bool CapsLockOn();

private:
    struct Location {
        int Keycode = 0;
        int Column = 0;
    };
    struct SpareUse {
        int Keycode;
        unsigned long Keysym;
        uint64_t LastUse;
    };

    void EnsureLayout();
    unsigned long Sym(int keycode, int column) const;
    std::optional<Location> Find(unsigned long keysym, bool plainOnly) const;
    bool IsSpareInUse(int keycode) const;
    int KeycodeForVirtualKey(int virtualKey);
    int SpareKeycodeFor(unsigned long keysym);
    void Press(int keycode, bool down);

    X11Connection& x_;
    bool layoutRead_ = false;
    int minKeycode_ = 8, maxKeycode_ = 255, perKeycode_ = 0;
    std::vector<unsigned long> map_;
    std::vector<int> vkKeycode_;  // -1: not looked up yet
    std::vector<int> spareFree_;
    std::vector<SpareUse> spareUsed_;
    uint64_t uses_ = 0;
    std::vector<int> held_;
};

}  // namespace tessaron
