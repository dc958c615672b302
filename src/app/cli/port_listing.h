// `tessaron --list-ports`: every serial device of the system, one line each (the device node,
// the COM names that lead to it, whether it is free, its USB vendor:product, serial number and
// description, its stable /dev/serial/by-id name), or as JSON for scripts.
#pragma once

#include <string>
#include <vector>

#include "serial/adapter_match.h"
#include "serial/port_use.h"

namespace tessaron {

struct ListedPort {
    SerialAdapter Adapter;
    std::vector<std::string> ComNames;  // "COM1", in order; empty when no COM name leads there
    PortUse Use;
};

// A heading and one line per port, in columns; "-" where there is nothing to say.
std::string PortTable(const std::vector<ListedPort>& ports);
// A JSON array of one object per port (one line each):
//   {"device":"/dev/ttyUSB0","stable_name":"/dev/serial/by-id/...","com":["COM33"],
//    "state":"free","holder_pid":null,"holder_name":null,"group":null,"vendor_id":"0403",
//    "product_id":"6001","serial_number":"A12345","description":"FT232R USB UART",
//    "manufacturer":"FTDI"}
// state is "free", "in use", "no access" or "no node"; absent details are null.
std::string PortJson(const std::vector<ListedPort>& ports);
// For each port refused for want of permission, what would let the user open it (one line).
std::vector<std::string> PortAccessHints(const std::vector<ListedPort>& ports);

}  // namespace tessaron
