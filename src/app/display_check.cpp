#include "app/display_check.h"

#include <cstdlib>

#include "platform/x11/x11_display.h"

namespace tessaron {

namespace {
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
}  // namespace

WindowSystemChoice ChooseWindowSystem(bool platformChosen) {
    WindowSystemChoice choice;
    if (platformChosen || IsSet("QT_QPA_PLATFORM")) return choice;  // the user chose the window system
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!IsSet("DISPLAY")) {
        choice.Problem = wayland ? "this Wayland session has no X display (XWayland), which the windows, "
                                   "keystrokes and hot keys need"
                                 : "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return choice;
    }
    const std::string display = std::getenv("DISPLAY");
    if (!CanConnectToXDisplay(display)) {
        choice.Problem = "cannot connect to the X display " + display;
        return choice;
    }
    if (wayland) {
        choice.UseXcb = true;
        choice.Notice = "running on XWayland (" + display +
                        "): Send Keystrokes and hot keys reach only X11 windows, not native Wayland ones";
    }
    return choice;
}

}  // namespace tessaron
