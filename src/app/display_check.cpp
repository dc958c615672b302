#include "app/display_check.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace tessaron {

std::string DisplayProblem() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return {};  // the user chose the window system
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) return {};
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    Display* connection = XOpenDisplay(display);
    if (!connection) return std::string("cannot connect to the X display ") + display;
    XCloseDisplay(connection);
    return {};
}

}  // namespace tessaron
