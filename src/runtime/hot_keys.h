// The hot keys of an activated configuration: each entry with a key is registered with the
// system at activation under its entry number, its registration state is kept, and a press
// runs the entry's action through the session's KbdHook. Unregistered at the unload and
// before a "{CONFIG(" reload activates again.
//
//     HotKeyRegistration hotKeys(&x11Registrar, [] { /* told once: no registrar here */ });
//     session.AddParticipant(hotKeys);   // before session.Activate()
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "config/configuration.h"
#include "runtime/hot_key_registrar.h"
#include "runtime/runtime_session.h"

namespace tessaron {

// The action codes of HotKeyAction, in the order of the editor's list.
enum class HotKeyActionCode : int16_t {
    None = 0,
    TransmitString = 1,
    IssueBreak = 2,
    ToggleDtr = 3,
    EnableTimer = 4,
    DisableTimer = 5,
    RaiseDtr = 6,
    LowerDtr = 7,
    RaiseRts = 8,
    LowerRts = 9,
    Reset = 10,
    Suspend = 11,
    Enable = 12,
    EnableForOneRecord = 13,
};
inline constexpr int HotKeyActionCount = 14;

// The modifier mask of a stored key code (high byte): Shift 1, Ctrl 2, Alt 4.
inline constexpr int HotKeyShiftBit = 1;
inline constexpr int HotKeyCtrlBit = 2;
inline constexpr int HotKeyAltBit = 4;

// The system flags for the modifier mask of a stored key code: Shift gives HotKeyModShift,
// Ctrl HotKeyModControl, Alt HotKeyModAlt, nothing else.
uint32_t HotKeySystemModifiers(int16_t keyCode);
// The virtual-key code of a stored key code (its low byte); 0: no key.
inline int HotKeyVirtualKey(int16_t keyCode) { return static_cast<uint16_t>(keyCode) & 0xFF; }

// Whether the configuration defines any hot key that would be registered.
bool DefinesHotKeys(const Configuration& config);

class HotKeyRegistration : public SessionParticipant {
public:
    // `registrar` null: nothing is registered, and `unavailable` is called the first time an
    // activation has keys to register (the caller says once why hot keys do nothing here).
    explicit HotKeyRegistration(HotKeyRegistrar* registrar, std::function<void()> unavailable = {});
    ~HotKeyRegistration() override;
    HotKeyRegistration(const HotKeyRegistration&) = delete;
    HotKeyRegistration& operator=(const HotKeyRegistration&) = delete;

    // Activation: every entry whose key code has a virtual key is registered under its
    // number; presses reach session.KbdHook from now on.
    void RegisterHotKeys(RuntimeSession& session) override;
    // Unload and "{CONFIG(": the registered entries are released, every state goes back to
    // 0, and presses are no longer handled.
    void UnregisterHotKeys(RuntimeSession& session) override;

    // The registration state of entry id (0..49): non-zero while registered.
    int32_t State(int id) const;

private:
    void ReleaseAll();

    HotKeyRegistrar* registrar_;
    std::function<void()> unavailable_;
    bool unavailableTold_ = false;
    std::array<int32_t, Configuration::MaxHotKeys> state_{};
};

}  // namespace tessaron
