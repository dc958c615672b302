// The whole --replay command with its output stream, so that tests can read the lines.
#pragma once

#include <cstdio>

#include "app/commands.h"

namespace tessaron {

// Exit status: 0 all bursts read, 1 an unreadable or damaged file, 2 a usage error or CONFIG
// is not a configuration file.
int RunReplay(const CommandLine& line, std::FILE* out);
// The same from the arguments after --replay, parsed as main() parses them.
int RunReplay(const Arguments& args, std::FILE* out);

}  // namespace tessaron
