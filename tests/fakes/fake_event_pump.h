// EventPump that runs a test-supplied callback for every pump and wait, standing in for the
// events the real loop would deliver meanwhile.
#pragma once

#include <cstdint>
#include <functional>

#include "ports/event_pump.h"

namespace tessaron {

class FakeEventPump : public EventPump {
public:
    std::function<void()> OnPump;  // what "the event loop" runs during a pump or wait
    int Pumps = 0;
    uint32_t WaitedMs = 0;

    void ProcessEvents() override {
        ++Pumps;
        if (OnPump) OnPump();
    }
    void WaitMs(uint32_t ms) override {
        WaitedMs += ms;
        ProcessEvents();
    }
};

}  // namespace tessaron
