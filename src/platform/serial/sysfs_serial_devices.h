// The serial devices the kernel has, read from sysfs (/sys/class/tty): every tty with a
// device behind it, except the serial-core ports that have no UART (type 0: the ttyS* a PC
// reserves whether or not it has them), with the USB details of the device it hangs on. The
// tests point TESSARON_SYSFS_DIR at a tree of their own in place of /sys.
#pragma once

#include <string>
#include <vector>

#include "serial/adapter_match.h"

namespace tessaron {

// TESSARON_SYSFS_DIR when set, otherwise "/sys".
std::string SysfsRoot();

// Each under its device node /dev/NAME, in the order of their names; no stable names.
std::vector<SerialAdapter> SysfsSerialDevices(const std::string& sysfsRoot);

}  // namespace tessaron
