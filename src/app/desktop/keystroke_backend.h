// The keystroke backend of this run: chosen once, at the first use, from the session and the
// --keystrokes option (ChooseKeystrokeBackend), then the factories of its keystroke transfer
// and hot key registrar. Every way of running (desktop, headless) opens them here.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/cli/keystroke_choice.h"
#include "config/configuration.h"
#include "ports/clock.h"
#include "ports/event_pump.h"
#include "ports/user_prompts.h"
#include "runtime/hot_key_registrar.h"
#include "transfer/delivery_ports.h"
#include "transfer/keystrokes/window_system.h"

namespace tessaron {

// Before the first use: the value of --keystrokes ("" to choose from the session).
void SetKeystrokeOption(const std::string& forced);
// The choice, made at the first call.
const KeystrokeChoice& RunKeystrokeBackend();
// The desktop program's line at start under Wayland (empty elsewhere): which backend types,
// or why nothing can. `windowsOnXWayland`: its windows are on the X display.
std::string KeystrokeStartLine(bool windowsOnXWayland);

// What the desktop program tells the transfer about its own windows.
struct OwnWindows {
    // The runtime window's id on X11 (0: none), its title on Wayland.
    WindowId RuntimeWindowId = 0;
    std::function<std::string()> RuntimeTitle;
    // True when the window (by X11 id, or by Windows-1252 title and app id on Wayland) is one
    // of the program's.
    std::function<bool(WindowId)> IsOwnWindowId;
    std::function<bool(const std::string& title, const std::string& appId)> IsOwnWindowTitled;
};

// The transfer of the chosen backend; nullptr with `reason` set when it cannot be had.
// `own`: the desktop program's windows (nullptr headless).
std::shared_ptr<KeystrokeTransfer> OpenKeystrokeTransfer(Configuration& config, Clock& clock, EventPump& pump,
                                                         UserPrompts* prompts, const OwnWindows* own,
                                                         std::string& reason);

// The hot key registrar of the chosen backend (X11 grabs, sway bindings); nullptr with
// `reason` set when hot keys cannot be had. Needs a running QCoreApplication.
std::unique_ptr<HotKeyRegistrar> OpenHotKeyRegistrar(std::string& reason);

}  // namespace tessaron
