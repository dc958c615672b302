// An event pump whose waits move a fake clock, and that records each wait.
#pragma once

#include <vector>

#include "fakes/fake_clock.h"
#include "fakes/fake_event_pump.h"

namespace tessaron {

class ClockedPump : public FakeEventPump {
public:
    explicit ClockedPump(FakeClock& clock) : clock_(clock) {}
    std::vector<uint32_t> Waits;

    void WaitMs(uint32_t ms) override {
        Waits.push_back(ms);
        clock_.Advance(ms);
        FakeEventPump::WaitMs(ms);
    }

private:
    FakeClock& clock_;
};

}  // namespace tessaron
