// Port: "wait while letting the message loop run". Timers, bus calls, hot keys and menu
// commands may run during the wait.
#pragma once

#include <cstdint>

namespace tessaron {

class EventPump {
public:
    virtual ~EventPump() = default;
    // Process pending events once, without waiting.
    virtual void ProcessEvents() = 0;
    // Keep processing events for about this many milliseconds.
    virtual void WaitMs(uint32_t ms) = 0;
};

}  // namespace tessaron
