#include "app/cli/replay_session.h"

#include <algorithm>
#include <array>

#include "app/cli/replay_clock.h"
#include "app/cli/stderr_prompts.h"
#include "config/modes.h"
#include "ports/event_pump.h"
#include "ports/settings_store.h"
#include "ports/sound.h"
#include "runtime/application.h"
#include "runtime/runtime_session.h"
#include "runtime/timed_output.h"
#include "serial/com_port_map.h"
#include "transfer/disk_log.h"
#include "transfer/json_string.h"
#include "transfer/record_macro.h"

namespace tessaron {

namespace {

constexpr uint32_t TickMs = 50;
constexpr int SilentTicksAfterBurst = 256;

// The port: hands out the captured bytes that have arrived, and tells what is written.
class ReplayDevice : public SerialDevice {
public:
    explicit ReplayDevice(const ReplaySession::LineSink& emit) : emit_(emit) {}
    std::string Arrived;

    bool Open(const std::string&) override { return open_ = true; }
    bool IsOpen() const override { return open_; }
    void Close() override { open_ = false; }
    bool SetBufferSizes(int32_t, int32_t) override { return true; }
    bool SetTimeouts(const CommTimeouts&) override { return true; }
    bool GetCommState(CommState& state) override {
        state = state_;
        return true;
    }
    bool SetCommState(const CommState& state) override {
        state_ = state;
        return true;
    }
    long Read(char* buffer, size_t max) override {
        const size_t n = std::min(max, Arrived.size());
        Arrived.copy(buffer, n);
        Arrived.erase(0, n);
        return static_cast<long>(n);
    }
    long Write(const char* data, size_t size) override {
        emit_("{\"sent\":" + JsonString(std::string_view(data, size), JsonHighBytes::Escaped) + "}");
        return static_cast<long>(size);
    }
    bool Escape(EscapeFunction) override { return true; }
    bool SetBreak() override { return true; }
    bool ClearBreak() override { return true; }
    bool Purge(uint32_t flags) override {
        if (flags & PurgeRxClear) Arrived.clear();
        return true;
    }
    uint32_t ModemStatus() override { return 0; }
    SerialError LastError() const override { return {}; }

private:
    const ReplaySession::LineSink& emit_;
    CommState state_;
    bool open_ = false;
};

// The runtime window's boxes, and nothing else of it.
class BoxesView : public RuntimeView {
public:
    std::array<std::string, Configuration::MaxFields + 1> Field{};
    std::string RecordNumber;
    RuntimeSession* Session = nullptr;

    void SetFieldText(int i, const std::string& text) override {
        if (i >= 1 && i <= Configuration::MaxFields) Field[static_cast<size_t>(i)] = text;
    }
    std::string RecordNumberText() override { return RecordNumber; }
    void SetRecordNumberText(const std::string& text) override { RecordNumber = text; }
    void SetCaption(const std::string&) override {}
    void SetSuspendMenuCaption(const std::string&) override {}
    void SetResumeOneVisible(bool) override {}
    void SetTimedOutputMenuCaption(const std::string&) override {}
    void SetTimedOutputMenuVisible(bool) override {}
    void SetTimedOutputMenuEnabled(bool) override {}
    void SetDateTimeText(const std::string&) override {}
    bool IsMinimized() override { return false; }
    void Minimize() override {}
    bool WindowPosition(int&, int&) override { return false; }
    void MoveWindow(int, int) override {}
    void CloseWindow() override {
        if (Session) Session->Unload();
    }
};

// Builds the macro the keystroke transfer would type, and types nothing.
class MacroCapture : public KeystrokeTransfer {
public:
    MacroCapture(const Configuration& config, Clock& clock) : config_(config), clock_(clock) {}
    std::string Macro;
    void TransferRecord(FieldTable& fields) override {
        Macro = BuildRecordMacro(config_, fields, clock_);
        fields.Empty(1, config_.NumFields + 1);
    }

private:
    const Configuration& config_;
    Clock& clock_;
};

class MemorySettings : public SettingsStore {
public:
    std::string GetSetting(const std::string&, const std::string&, const std::string&,
                           const std::string& defaultValue) override {
        return defaultValue;
    }
    void SaveSetting(const std::string&, const std::string&, const std::string&,
                     const std::string&) override {}
};

class Silence : public Sound {
public:
    void Beep() override {}
};

class NoEvents : public EventPump {
public:
    void ProcessEvents() override {}
    void WaitMs(uint32_t) override {}
};

}  // namespace

// The platform a replay runs on, the session, and the line each delivered record makes.
class ReplaySession::Parts : public SessionParticipant {
public:
    Parts(const Configuration& config, const LocalDateTime& start, char decimalSeparator, LineSink emit)
        : emit_(std::move(emit)),
          time_(start),
          device_(emit_),
          app_(PlatformPorts{prompts_, time_, sound_, settings_, pump_}, device_),
          keys_(app_.Config(), time_) {
        Configuration& own = app_.Config();
        own = config;
        // What only a running station does takes no part in a dry run: the timed output would
        // print its sends as if the device had been asked, and an activation that starts
        // suspended would replay nothing.
        own.TimerOptions = static_cast<int16_t>(own.TimerOptions & ~TimedOutputEnabledBit);
        own.ActivateSuspended = false;
        app_.PortMap().AddOverride(PortNameFor(own.ComPort) + "=replay");
        app_.SetDecimalSeparator(decimalSeparator);
        app_.SetMode(ActivationMode::Normal);
        app_.Serial().OpenPort();
        session_ = std::make_unique<RuntimeSession>(app_, view_, TransferPorts{&keys_, nullptr, &log_});
        view_.Session = session_.get();
        session_->AddParticipant(*this);
        session_->Activate();
    }
    ~Parts() override { session_->Unload(); }

    void Tick(std::string_view arrived) {
        device_.Arrived.append(arrived);
        session_->RunTick();
        // The program goes on reading between ticks when one poll's budget runs out.
        while (session_->ContinueInput()) {
        }
        time_.Advance(TickMs);
    }
    void Finish() { app_.Serial().FlushOutputQueue(); }

    void RecordTransferred(RuntimeSession&) override {
        // The dry run shows each record's log bytes with the record, not once per tick.
        session_->Delivery().FlushLog();
        const Configuration& config = app_.Config();
        std::string line = "{\"record\":" + view_.RecordNumber + ",\"fields\":[";
        for (int i = 1; i <= config.NumFields && i <= Configuration::MaxFields; ++i) {
            if (i > 1) line += ',';
            line += JsonString(view_.Field[static_cast<size_t>(i)], JsonHighBytes::Escaped);
        }
        line += ']';
        if (config.TransferMode == TransferMode::SendKeystrokes)
            line += ",\"keys\":" + JsonString(keys_.Macro, JsonHighBytes::Escaped);
        else if (config.TransferMode != TransferMode::DdeServer)
            line += ",\"log\":" + JsonString(log_.Data, JsonHighBytes::Escaped);
        line += '}';
        keys_.Macro.clear();
        log_.Data.clear();
        emit_(line);
    }

private:
    LineSink emit_;
    CliStderrPrompts prompts_;
    ReplayClock time_;
    Silence sound_;
    MemorySettings settings_;
    NoEvents pump_;
    ReplayDevice device_;
    Application app_;
    BoxesView view_;
    MacroCapture keys_;
    MemoryLogSink log_;
    std::unique_ptr<RuntimeSession> session_;
};

ReplaySession::ReplaySession(const Configuration& config, const LocalDateTime& start, char decimalSeparator,
                             LineSink emit)
    : parts_(std::make_unique<Parts>(config, start, decimalSeparator, std::move(emit))) {}

ReplaySession::~ReplaySession() = default;

void ReplaySession::Tick(std::string_view arrived) { parts_->Tick(arrived); }

void ReplaySession::Burst(std::string_view bytes) {
    Tick(bytes);
    for (int i = 0; i < SilentTicksAfterBurst; ++i) Tick({});
}

void ReplaySession::Finish() { parts_->Finish(); }

}  // namespace tessaron
