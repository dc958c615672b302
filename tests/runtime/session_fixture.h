// A session on fakes: an in-memory serial device, a clock the test moves, a view that
// remembers what it was shown and a log that collects what Log To Disk appends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_clock.h"
#include "fakes/fake_event_pump.h"
#include "fakes/fake_runtime_view.h"
#include "fakes/fake_serial_device.h"
#include "fakes/fake_settings_store.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_user_prompts.h"
#include "runtime/application.h"
#include "runtime/runtime_session.h"
#include "transfer/disk_log.h"

namespace tessaron {

// The device fake, with each read also written into its call log when asked.
class LoggingSerialDevice : public FakeSerialDevice {
public:
    bool LogReads = true;
    long Read(char* buffer, size_t max) override {
        if (LogReads) Calls.emplace_back("Read");
        return FakeSerialDevice::Read(buffer, max);
    }
};

struct SessionFixture {
    FakeUserPrompts prompts;
    FakeClock clock;
    FakeSound sound;
    FakeSettingsStore settings;
    FakeEventPump pump;
    LoggingSerialDevice device;
    Application app{PlatformPorts{prompts, clock, sound, settings, pump}, device};
    FakeRuntimeView view;
    MemoryLogSink log;
    std::unique_ptr<RuntimeSession> session;

    SessionFixture() {
        clock.Ticks = 100000;
        Configuration& c = app.Config();
        c.TransferMode = 2;  // Log To Disk
    }

    Configuration& Config() { return app.Config(); }

    // Opens the port (Normal and Test Mode) and activates.
    RuntimeSession& Start(ActivationMode mode = ActivationMode::Normal, TransferPorts transfer = {}) {
        app.SetMode(mode);
        if (mode != ActivationMode::VirtualInstrument) app.Serial().OpenPort();
        if (!transfer.Log) transfer.Log = &log;
        session = std::make_unique<RuntimeSession>(app, view, transfer);
        session->Activate();
        return *session;
    }

    // One tick, 50 ms after the previous one.
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(50);
            session->RunTick();
        }
    }
};

}  // namespace tessaron
