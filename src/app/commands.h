// The program's entry points, one per way of running it. main() parses the command line once
// (app/cli/command_line.h) and picks one.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/cli/command_line.h"

namespace tessaron {

// The operands of a command (what follows its option, options removed).
using Arguments = std::vector<std::string>;

int PrintConfigCommand(const Arguments& args);         // --print-config FILE
int ConvertCommand(const Arguments& args);             // --convert IN OUT
int NewCommand(const Arguments& args);                 // --new FILE
int SetCommand(const Arguments& args);                 // --set FILE NAME=VALUE... | --set FILE -
int SetCommand(const Arguments& args, std::FILE* in);  // the same, "-" reading in
int ReplayCommand(const CommandLine& line);            // --replay CONFIG BURST... [--now ...]
int HeadlessCommand(const CommandLine& line);          // --headless FILE [--port COMn=PATH]
int ListPortsCommand(const CommandLine& line);         // --list-ports [--json] [--port COMn=PATH]
int DesktopCommand(const CommandLine& line, const char* programName);  // tessaron [FILE]

}  // namespace tessaron
