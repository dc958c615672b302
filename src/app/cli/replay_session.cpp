#include "app/cli/replay_session.h"

#include <algorithm>
#include <memory>

#include "app/cli/replay_json.h"
#include "transfer/record_macro.h"

namespace tessaron {

namespace {

constexpr uint32_t TickMs = 50;
constexpr int SilentTicksAfterBurst = 256;

class BurstInput : public InputSource {
public:
    std::string Pending;
    size_t Position = 0;
    std::string_view PeekInput() override { return std::string_view(Pending).substr(Position); }
    void ConsumeInput(size_t count) override {
        Position = std::min(Pending.size(), Position + count);
        if (Position == Pending.size()) {
            Pending.clear();
            Position = 0;
        }
    }
};

class QueuedOutput : public OutputQueue {
public:
    std::string Queue;
    void QueueOutput(std::string_view text) override { Queue.append(text); }
};

class BoxesView : public RecordView {
public:
    std::array<std::string, Configuration::MaxFields + 1> Field{};
    std::string RecordNumber;
    void SetFieldText(int i, const std::string& text) override {
        if (i >= 1 && i <= Configuration::MaxFields) Field[static_cast<size_t>(i)] = text;
    }
    std::string RecordNumberText() override { return RecordNumber; }
    void SetRecordNumberText(const std::string& text) override { RecordNumber = text; }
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

}  // namespace

// Everything the activation prepares, wired together; the session's reset and suspend act
// as the runtime window's would.
class ReplaySession::Parts : public AcquisitionControl, public RecordDelivery {
public:
    Parts(const Configuration& config, const LocalDateTime& start, const LineSink& emit)
        : Config(config),
          Time(start),
          Keys(config, Time),
          Engine(config, Fields),
          Dispatch(config, Fields, {&View, &Keys, nullptr, this, &Log, &Time, nullptr, nullptr}),
          emit_(emit) {}

    const Configuration& Config;
    FieldTable Fields;
    ReplayClock Time;
    BurstInput Input;
    QueuedOutput Output;
    BoxesView View;
    MacroCapture Keys;
    MemoryLogSink Log;
    RecordEngine Engine;
    Dispatcher Dispatch;
    bool Suspended = false;
    bool SuspendAfter = false;

    bool IsSuspended() override { return Suspended; }
    void SuspendToggle() override { Suspended = !Suspended; }
    void Reset() override {
        Input.Pending.clear();
        Input.Position = 0;
        Engine.ResetFraming();
        for (int i = 1; i <= Config.NumFields && i <= Configuration::MaxFields; ++i) {
            Fields[i] = Value();
            View.SetFieldText(i, {});
        }
        View.RecordNumber.clear();
        SuspendAfter = false;
    }
    bool SuspendAfterRecord() override { return SuspendAfter; }
    void ClearSuspendAfterRecord() override { SuspendAfter = false; }

    bool Deliver() override {
        Keys.Macro.clear();
        Log.Data.clear();
        const bool stop = Dispatch.Deliver();
        Dispatch.FlushLog();  // the dry run shows each record's bytes with the record
        std::string line = "{\"record\":" + View.RecordNumber + ",\"fields\":[";
        for (int i = 1; i <= Config.NumFields && i <= Configuration::MaxFields; ++i) {
            if (i > 1) line += ',';
            line += JsonString(View.Field[static_cast<size_t>(i)]);
        }
        line += ']';
        if (Config.TransferMode == 0)
            line += ",\"keys\":" + JsonString(Keys.Macro);
        else if (Config.TransferMode != 1)
            line += ",\"log\":" + JsonString(Log.Data);
        line += '}';
        emit_(line);
        return stop;
    }

private:
    const LineSink& emit_;
};

ReplaySession::ReplaySession(const Configuration& config, const LocalDateTime& start, char decimalSeparator,
                             LineSink emit)
    : config_(config), emit_(std::move(emit)), parts_(std::make_unique<Parts>(config, start, emit_)) {
    Parts& p = *parts_;
    p.Engine.SetPorts({&p.Input, &p.Output, nullptr, &p, &p.Time});
    p.Engine.Activate(decimalSeparator, 0);
    p.Dispatch.Activate();
}

ReplaySession::~ReplaySession() = default;

void ReplaySession::Flush() {
    std::string& queue = parts_->Output.Queue;
    if (queue.empty()) return;
    emit_("{\"sent\":" + JsonString(queue) + "}");
    queue.clear();
}

void ReplaySession::Tick(std::string_view arrived) {
    Parts& p = *parts_;
    p.Input.Pending.append(arrived);
    Flush();
    // The program goes on reading between ticks when one poll's budget runs out.
    if (!p.Suspended && !p.Engine.PollInput())
        while (p.Engine.InputPending() && !p.Suspended && !p.Engine.ReadMoreInput()) {
        }
    p.Time.Advance(TickMs);
}

void ReplaySession::Burst(std::string_view bytes) {
    Tick(bytes);
    for (int i = 0; i < SilentTicksAfterBurst; ++i) Tick({});
}

void ReplaySession::Finish() { Flush(); }

}  // namespace tessaron
