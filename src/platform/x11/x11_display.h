// Whether an X display can be reached, asked before the toolkit starts.
#pragma once

#include <string>

namespace tessaron {

// True when a connection to the X display `name` (as in DISPLAY) can be opened.
bool CanConnectToXDisplay(const std::string& name);

}  // namespace tessaron
