// The whole --replay command with its output stream, so that tests can read the lines.
#pragma once

#include <cstdio>

#include "app/commands.h"

namespace tessaron {

// Arguments after --replay. Exit status: 0 all bursts read, 1 bad arguments or an unreadable
// or damaged file, 2 CONFIG is not a configuration file.
int RunReplay(const Arguments& args, std::FILE* out);

}  // namespace tessaron
