// A record engine wired to fakes: bytes go in per tick, delivered records come out as the
// texts of slots 1..NumFields.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_input_source.h"
#include "fakes/fake_output_queue.h"
#include "fakes/fake_sound.h"

namespace tessaron {

using Record = std::vector<std::string>;

// Takes slots 1..NumFields as texts and empties them, as delivery does.
class CollectingDelivery : public RecordDelivery {
public:
    explicit CollectingDelivery(const Configuration& config, FieldTable& fields)
        : config_(config), fields_(fields) {}
    std::vector<Record> Records;
    int StopAfter = -1;                     // ask to stop polling after this many records
    std::function<void()> WhileDelivering;  // a delivery that takes time, say

    bool Deliver() override {
        if (WhileDelivering) WhileDelivering();
        Record record;
        for (int i = 1; i <= config_.NumFields; ++i) record.push_back(fields_[i].ToText());
        Records.push_back(record);
        fields_.Empty(1, config_.NumFields + 1);
        return static_cast<int>(Records.size()) == StopAfter;
    }

private:
    const Configuration& config_;
    FieldTable& fields_;
};

struct EngineRig {
    Configuration Config;
    FieldTable Fields;
    FakeInputSource Input;
    FakeOutputQueue Output;
    FakeSound Beeper;
    FakeClock Time;
    CollectingDelivery Delivery{Config, Fields};
    RecordEngine Engine{Config, Fields};

    EngineRig() { Config.TransferMode = 2; }  // the log table passes every byte unchanged

    void Activate(char decimalSeparator = '.', long specialBeep = 0) {
        Engine.SetPorts({&Input, &Output, &Beeper, &Delivery, &Time});
        Engine.Activate(decimalSeparator, specialBeep);
    }
    // One tick on which these bytes have arrived.
    bool Tick(std::string_view bytes = {}) {
        Input.Push(bytes);
        return Engine.PollInput();
    }
    void SilentTicks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }
};

}  // namespace tessaron
