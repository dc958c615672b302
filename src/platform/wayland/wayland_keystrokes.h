// Send Keystrokes on a Wayland desktop: the keystroke transfer of one record on a Wayland
// connection of its own, through the compositor's window list and a virtual keyboard with
// our own keymap (wlroots compositors), or KWin's scripting and fake input (KDE Plasma).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/configuration.h"
#include "engine/field_table.h"
#include "ports/clock.h"
#include "ports/event_pump.h"
#include "ports/user_prompts.h"
#include "transfer/delivery_ports.h"
#include "transfer/keystrokes/record_transfer.h"

namespace tessaron {

class KeySink;
class WaylandConnection;
class WaylandKeyboardInjector;
class WaylandWindowSystem;

class WaylandKeystrokeTransfer : public KeystrokeTransfer {
public:
    // Tells a window of this program by its title (Windows-1252, as WindowTitle gives it) and
    // its application id.
    using WindowTest = std::function<bool(const std::string& title, const std::string& appId)>;

    ~WaylandKeystrokeTransfer() override;

    void Activate() override;
    void TransferRecord(FieldTable& fields) override;

    // Nothing is typed while a window of this program is in front (`isOwn`), and the focus
    // does not go back to the runtime window (`isRuntime`) after a record.
    void SetOwnWindows(WindowTest isOwn, WindowTest isRuntime);

    KeystrokeRecordTransfer& Core();
    WaylandKeyboardInjector& Keyboard();
    WaylandWindowSystem& Windows();
    WaylandConnection& Connection();

private:
    friend std::unique_ptr<WaylandKeystrokeTransfer> MakeWaylandKeystrokeTransfer(Configuration&, Clock&,
                                                                                  EventPump&, UserPrompts*,
                                                                                  std::string&);
    friend std::unique_ptr<WaylandKeystrokeTransfer> MakeKwinKeystrokeTransfer(Configuration&, Clock&,
                                                                               EventPump&, UserPrompts*,
                                                                               std::string&);
    WaylandKeystrokeTransfer();
    std::unique_ptr<WaylandConnection> connection_;
    std::unique_ptr<WaylandWindowSystem> windows_;
    std::unique_ptr<KeySink> sink_;
    std::unique_ptr<WaylandKeyboardInjector> keyboard_;
    std::unique_ptr<KeystrokeRecordTransfer> core_;
    WindowTest isRuntime_;
};

// Connects to WAYLAND_DISPLAY. Without a display, a window list or a virtual keyboard:
// nullptr and `error` says why.
std::unique_ptr<WaylandKeystrokeTransfer> MakeWaylandKeystrokeTransfer(Configuration& config, Clock& clock,
                                                                       EventPump& pump, UserPrompts* prompts,
                                                                       std::string& error);

// The same on KDE Plasma: KWin's window list over the session bus, its fake input on the
// user's layout.
std::unique_ptr<WaylandKeystrokeTransfer> MakeKwinKeystrokeTransfer(Configuration& config, Clock& clock,
                                                                    EventPump& pump, UserPrompts* prompts,
                                                                    std::string& error);

}  // namespace tessaron
