// What the Wayland window systems tell beyond the port: the application id of a window, by
// which the program knows its own windows (Wayland gives other clients no window ids).
#pragma once

#include <string>

#include "transfer/keystrokes/window_system.h"

namespace tessaron {

class WaylandWindowSystem : public WindowSystem {
public:
    // UTF-8; "" when unknown.
    virtual std::string AppId(WindowId window) = 0;
};

}  // namespace tessaron
