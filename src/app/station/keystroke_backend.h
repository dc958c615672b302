// The keystroke backend of this run: chosen once, at the first use, from the session and the
// --keystrokes option (ChooseKeystrokeBackend), then the factories of its keystroke transfer
// and hot key registrar, which PlatformBackends opens for every way of running.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/cli/keystroke_choice.h"
#include "app/station/platform_backends.h"
#include "config/configuration.h"
#include "ports/clock.h"
#include "ports/event_pump.h"
#include "ports/user_prompts.h"
#include "runtime/hot_key_registrar.h"
#include "transfer/delivery_ports.h"

namespace tessaron {

// Before the first use: the value of --keystrokes ("" to choose from the session).
void SetKeystrokeOption(const std::string& forced);
// The choice, made at the first call.
const KeystrokeChoice& RunKeystrokeBackend();
// The desktop program's line at start under Wayland (empty elsewhere): which backend types,
// or why nothing can. `windowsOnXWayland`: its windows are on the X display.
std::string KeystrokeStartLine(bool windowsOnXWayland);

// The transfer of the chosen backend; nullptr with `reason` set when it cannot be had.
// `own`: the desktop program's windows (empty headless).
std::shared_ptr<KeystrokeTransfer> OpenKeystrokeTransfer(Configuration& config, Clock& clock, EventPump& pump,
                                                         UserPrompts* prompts, const OwnWindows& own,
                                                         std::string& reason);

// The hot key registrar of the chosen backend (X11 grabs, sway bindings); nullptr with
// `reason` set when hot keys cannot be had. Needs a running QCoreApplication.
std::unique_ptr<HotKeyRegistrar> OpenHotKeyRegistrar(std::string& reason);

}  // namespace tessaron
