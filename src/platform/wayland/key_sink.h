// Where the Wayland keyboard injector's key events go: a virtual keyboard with our own keymap
// (wlroots) or KWin's fake input on the compositor's keymap.
#pragma once

#include <cstdint>

namespace tessaron {

class KeySink {
public:
    virtual ~KeySink() = default;
    // A press or release of the key with this evdev code.
    virtual void Key(uint32_t evdevCode, bool down) = 0;
    // The modifier state after the last key; only sinks that report it themselves
    // (SendsModifiers) are told.
    virtual void Modifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group) {
        (void)depressed, (void)latched, (void)locked, (void)group;
    }
    virtual bool SendsModifiers() const { return false; }
    // Sends what was written; false when the compositor is gone or does not read.
    virtual bool Flush() = 0;
};

}  // namespace tessaron
