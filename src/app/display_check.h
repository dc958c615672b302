// Which window system the desktop program opens its windows on, chosen before the toolkit
// starts so that a missing display gives a clear message instead of an abort.
#pragma once

#include <string>

namespace tessaron {

struct WindowSystemChoice {
    std::string Problem;  // non-empty: no usable display; what is missing
    std::string Notice;   // non-empty: say this once (running on XWayland)
    bool UseXcb = false;  // start the toolkit on the X display (XWayland) even under Wayland
};

// platformChosen: -platform was given on the command line (QT_QPA_PLATFORM counts as well).
// Keystrokes and hot keys go through X11, so an X display is needed: under Wayland that is
// XWayland, and a Wayland session without it is a problem, not a native Wayland start.
WindowSystemChoice ChooseWindowSystem(bool platformChosen);

}  // namespace tessaron
