// The program's entry points, one per way of running it. main() only picks one.
#pragma once

#include <string>
#include <vector>

namespace tessaron {

// Arguments after the option that selected the command (argv[0] and the option removed).
using Arguments = std::vector<std::string>;

int PrintConfigCommand(const Arguments& args);  // --print-config FILE
int ConvertCommand(const Arguments& args);      // --convert IN OUT
int ReplayCommand(const Arguments& args);       // --replay CONFIG BURST... [--now ...]
int HeadlessCommand(const Arguments& args);     // --headless FILE [--port COMn=PATH]
int DesktopCommand(int argc, char** argv);      // the desktop program: tessaron [FILE]

}  // namespace tessaron
