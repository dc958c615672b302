// What a listing of the ports says of one device node, found out without opening it
// (opening a serial device raises its lines, which resets some instruments).
#pragma once

#include <string>

#include "serial/port_use.h"

namespace tessaron {

PortUse DeviceUse(const std::string& path);

}  // namespace tessaron
