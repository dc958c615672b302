#include "platform/x11/x11_display.h"

#include <X11/Xlib.h>

namespace tessaron {

bool CanConnectToXDisplay(const std::string& name) {
    Display* connection = XOpenDisplay(name.c_str());
    if (!connection) return false;
    XCloseDisplay(connection);
    return true;
}

}  // namespace tessaron
