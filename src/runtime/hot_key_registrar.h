// Port: system-wide hot keys. The desktop registers a key combination under an identifier;
// pressing it anywhere, whatever window has the focus, calls the callback with that
// identifier on the window thread. The X11 backend grabs the keys on the root window.
#pragma once

#include <cstdint>
#include <functional>

namespace tessaron {

// The system's modifier flags of a registration (the values RegisterHotKey takes).
enum HotKeyModifier : uint32_t {
    HotKeyModAlt = 1,
    HotKeyModControl = 2,
    HotKeyModShift = 4,
};

class HotKeyRegistrar {
public:
    using Callback = std::function<void(int id)>;
    virtual ~HotKeyRegistrar() = default;

    // Registers `virtualKey` (a Windows virtual-key code) with the HotKeyModifier flags in
    // `modifiers` under `id`. False when the system refuses: another program holds the
    // combination, this registrar already holds it under another id, or no key of the
    // keyboard makes that virtual key.
    virtual bool Register(int id, uint32_t modifiers, int virtualKey) = 0;
    virtual void Unregister(int id) = 0;
    // Where presses of registered keys go; an empty callback drops them.
    virtual void SetCallback(Callback callback) = 0;
};

}  // namespace tessaron
