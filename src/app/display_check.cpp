#include "app/display_check.h"

#include <cstdlib>

#include "platform/wayland/wayland_session.h"
#include "platform/x11/x11_display.h"

namespace tessaron {

namespace {
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The X platform, with or without options ("xcb:nograb").
bool IsXcb(const std::string& platform) { return platform == "xcb" || platform.rfind("xcb:", 0) == 0; }

}  // namespace

WindowSystemChoice ChooseWindowSystem(const std::string& chosenPlatform, bool waylandPlatformInstalled) {
    WindowSystemChoice choice;
    const std::string platform = !chosenPlatform.empty()    ? chosenPlatform
                                 : IsSet("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM")
                                                            : "";
    if (!platform.empty() && !IsXcb(platform)) return choice;  // the user chose another window system
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!platform.empty() && !IsSet("DISPLAY")) {
        choice.Problem = "no X display for the platform " + platform + ": DISPLAY is not set";
        return choice;
    }
    if (!IsSet("DISPLAY")) {
        if (!wayland) {
            choice.Problem = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        } else if (!waylandPlatformInstalled) {
            choice.Problem =
                "this Wayland session has no X display (XWayland), and the toolkit's Wayland "
                "platform (package qt6-wayland) is not installed";
        } else if (!CanConnectToWaylandDisplay()) {
            choice.Problem = std::string(
                                 "this Wayland session has no X display (XWayland), and its Wayland "
                                 "display ") +
                             std::getenv("WAYLAND_DISPLAY") + " cannot be connected to";
        } else {
            choice.UseWayland = true;
        }
        return choice;
    }
    const std::string display = std::getenv("DISPLAY");
    if (!CanConnectToXDisplay(display)) {
        choice.Problem = "cannot connect to the X display " + display;
        return choice;
    }
    if (wayland) choice.UseXcb = true;
    return choice;
}

}  // namespace tessaron
