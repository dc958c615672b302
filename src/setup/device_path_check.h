// The check of a device path typed into the port settings dialog: a full path to something
// that exists and is a character device (a serial port, a pseudo terminal, an rfcomm device,
// or a link to one such as /dev/serial/by-id/...).
#pragma once

#include <string>

#include "ports/text_translator.h"

namespace tessaron {

inline constexpr const char* InvalidDeviceTitle = TESSARON_TEXT("Setup", "Invalid Device");

// What is wrong with `path` as a serial device, as a message for the user; empty when it is
// usable. The path is looked at, never opened.
std::string DevicePathProblem(const std::string& path);

}  // namespace tessaron
