// Starting a target program from its command line: split as a shell would split words, but
// run without a shell.
#pragma once

#include <string>

#include "transfer/keystrokes/window_system.h"

namespace tessaron {

LaunchResult LaunchProgram(const std::string& commandLine);

}  // namespace tessaron
