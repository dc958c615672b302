// The serial devices of this system, as sysfs lists them (sysfs_serial_devices.h), with their
// stable names from /dev/serial/by-id (the tests point TESSARON_SERIAL_BY_ID_DIR at a folder
// of their own); devices that only a stable name leads to (a pseudo terminal) too.
#pragma once

#include <string>
#include <vector>

#include "serial/adapter_match.h"

namespace tessaron {

// The folder of stable device names.
std::string StableNameFolder();

// Every serial device, each once, under its device node; those with a stable name first.
std::vector<SerialAdapter> ListSerialAdapters();

// The path with every symbolic link resolved; the path itself when it does not exist.
std::string CanonicalDevicePath(const std::string& path);

}  // namespace tessaron
