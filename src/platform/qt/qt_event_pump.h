// EventPump on the Qt event loop: a wait runs a nested loop, so timers, sockets and the
// bus keep being served (the runtime tick skips itself while it is the one waiting).
#pragma once

#include "ports/event_pump.h"

namespace tessaron {

class QtEventPump : public EventPump {
public:
    void ProcessEvents() override;
    void WaitMs(uint32_t ms) override;
};

}  // namespace tessaron
