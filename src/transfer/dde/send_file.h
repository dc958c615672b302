// {SENDFILE(: a whole file appended to the serial output queue, bounded in size.
#pragma once

#include <cstddef>
#include <string>

#include "engine/engine_ports.h"

namespace tessaron {

// The queue never grows beyond this by a file.
inline constexpr std::size_t SendFileLimit = 131000;

// Reads the file at path (as given, only reading) and appends its bytes to the queue. Fails,
// appending nothing, when it cannot be read or is longer than SendFileLimit minus
// queuedLength.
bool SendFile(const std::string& path, std::size_t queuedLength, OutputQueue& queue);

}  // namespace tessaron
