#include "app/display_check.h"

#include <cstdlib>

#include "platform/x11/x11_display.h"

namespace tessaron {

std::string DisplayProblem() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return {};  // the user chose the window system
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) return {};
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (!CanConnectToXDisplay(display)) return std::string("cannot connect to the X display ") + display;
    return {};
}

}  // namespace tessaron
