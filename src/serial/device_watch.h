// Port: what the reconnect needs from the system. The real one (platform/serial) watches the
// device folders and lists the serial adapters; tests use a fake.
#pragma once

#include <string>
#include <vector>

#include "serial/adapter_match.h"

namespace tessaron {

class DeviceWatch {
public:
    virtual ~DeviceWatch() = default;
    // The port is open at `path`: remember which adapter that is, and notice its node going.
    virtual void Follow(const std::string& path) = 0;
    // The adapter has gone: watch for devices coming, and look at the latest every second.
    virtual void Seek() = 0;
    // Nothing to follow any more (the port was closed).
    virtual void Stop() = 0;
    // True once after devices may have come or gone (or the once-a-second look came due).
    virtual bool TakeChange() = 0;
    // While following: the node of the followed path has gone.
    virtual bool Vanished() = 0;
    // Where the followed adapter can be opened now: its path when that exists again, or
    // another name of the same adapter; empty when it is not there.
    virtual std::string Locate() = 0;
    // The serial adapters the system has now (for the device picker).
    virtual std::vector<SerialAdapter> Adapters() = 0;
};

}  // namespace tessaron
