// Whether the desktop program can open windows here, checked before the toolkit starts so
// that a missing display gives a clear message instead of an abort.
#pragma once

#include <string>

namespace tessaron {

// Empty when a window system is reachable; otherwise what is missing.
std::string DisplayProblem();

}  // namespace tessaron
