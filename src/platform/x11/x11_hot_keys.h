// System-wide hot keys on X11: each registration is a passive grab of its key on the root
// window, on a connection of our own, once for the plain combination and once each with Caps
// Lock, Num Lock and both, so that the locks do not stop a hot key. A combination another
// client has grabbed already (BadAccess) is refused. Presses are read on the thread that
// opened the registrar (the window thread) when the connection has data, and reach the
// callback there.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/hot_key_registrar.h"

class QSocketNotifier;

namespace tessaron {

class X11Connection;

class X11HotKeyRegistrar : public HotKeyRegistrar {
public:
    // Opens a connection to the display named by DISPLAY; nullptr with `error` set when that
    // fails. Needs a running QCoreApplication.
    static std::unique_ptr<X11HotKeyRegistrar> Open(std::string& error);
    // Releases every grab still held.
    ~X11HotKeyRegistrar() override;
    X11HotKeyRegistrar(const X11HotKeyRegistrar&) = delete;
    X11HotKeyRegistrar& operator=(const X11HotKeyRegistrar&) = delete;

    bool Register(int id, uint32_t modifiers, int virtualKey) override;
    void Unregister(int id) override;
    void SetCallback(Callback callback) override;

    // Handles every event that has arrived (also run by itself when the connection has data).
    void ProcessPending();

private:
    struct Grab {
        int Keycode;
        unsigned State;  // ShiftMask, ControlMask and the Alt modifier
    };

    explicit X11HotKeyRegistrar(std::unique_ptr<X11Connection> connection);
    int KeycodeForKeysym(unsigned long keysym) const;
    unsigned ModifierMaskOf(unsigned long keysym, unsigned fallback) const;
    void Ungrab(const Grab& grab, unsigned numLock);
    void ProcessLater();

    std::unique_ptr<X11Connection> x_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::map<int, Grab> grabs_;
    unsigned altMask_ = 0;
    unsigned numLockMask_ = 0;
    Callback callback_;
};

// The modifier state of the system flags, with `altMask` as the Alt modifier.
unsigned X11ModifierState(uint32_t modifiers, unsigned altMask);

}  // namespace tessaron
