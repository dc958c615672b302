// The POSIX side of a serial device: what an errno means for the caller (the one mapping of
// this backend), and what is done on the open port's descriptor directly: non-blocking reads
// and writes, the hang-up test, the advisory lock and the pseudo-terminal test.
#pragma once

#include <cstddef>
#include <string>

#include "serial/serial_device.h"

namespace tessaron {

// The kind of an errno from opening or using a device: no such device, no access, held by
// another program, gone while open (an adapter unplugged), or something else.
SerialErrorKind ErrorKindOf(int error);
// That kind with the system's own words for it.
SerialError SystemError(int error);

// NotFound when nothing is at the path (kind None: something is).
SerialError MissingDevice(const std::string& path);
// Why the device at the path may not be read and written (kind None: it may).
SerialError AccessProblem(const std::string& path);

// One non-blocking transfer: Count bytes moved (0: nothing now, also for EAGAIN and EINTR),
// or -1 with Error (DeviceLost when the device hung up or went away).
struct DescriptorTransfer {
    long Count = 0;
    SerialError Error;
};
DescriptorTransfer ReadAvailable(int fd, char* buffer, size_t max);
DescriptorTransfer WriteSome(int fd, const char* data, size_t size);

// True when the descriptor says the device hung up or went away.
bool HungUp(int fd);

// An exclusive advisory lock (flock), so that a second Tessaron is refused where the lock
// file and TIOCEXCL are not honoured. Busy when another holder has it; a device that cannot
// be locked is used without the lock (kind None).
SerialError LockExclusive(int fd);

// Slaves of Unix 98 pseudo terminals, which have no line of their own.
bool IsPseudoTerminal(int fd);

}  // namespace tessaron
