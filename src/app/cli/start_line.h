// The one line a run without windows prints when acquisition starts.
#pragma once

#include <string>

#include "config/configuration.h"

namespace tessaron {

// "started FILE: COM1 (/dev/ttyUSB0) at 9600,Even,Seven,1, flow control None; MODE ..." where
// MODE tells where the records go: the log file, the keystroke target, or the bus name the
// items are served under in DDE Server mode (busName empty: not on the bus). In Send
// Keystrokes mode `keystrokesThrough` (when given) names the backend that types.
std::string AcquisitionStartLine(const Configuration& config, const std::string& portName,
                                 const std::string& devicePath, const std::string& busName,
                                 const std::string& keystrokesThrough = "");

}  // namespace tessaron
