#include "runtime/runtime_session.h"

#include <algorithm>
#include <cstdio>

#include "config/config_file.h"
#include "config/fill_in.h"
#include "engine/format.h"
#include "ports/text_translator.h"
#include "runtime/output_strings.h"
#include "serial/com_port_map.h"
#include "transfer/dde/command_host.h"
#include "transfer/dde/dde_names.h"

namespace tessaron {

namespace {

int TwipsSetting(SettingsStore& store, const std::string& application, const char* key) {
    const std::string text =
        store.GetSetting(application, SettingsSection, key, std::to_string(DefaultWindowPositionTwips));
    const double value = LeadingNumberValue(text);
    if (value < -1e9 || value > 1e9) return DefaultWindowPositionTwips;
    return static_cast<int>(value);
}

std::string ClockTime(const LocalDateTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
    return text;
}

bool SameSecond(const LocalDateTime& a, const LocalDateTime& b) {
    return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day && a.Hour == b.Hour &&
           a.Minute == b.Minute && a.Second == b.Second;
}

// Clears a flag when the scope ends, however it ends.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

RuntimeSession::RuntimeSession(Application& app, RuntimeView& view, const TransferPorts& transfer)
    : app_(app),
      view_(view),
      engine_(app.Config(), app.Fields()),
      dispatcher_(app.Config(), app.Fields(), {}),
      reconnect_(app.Serial(), app.Prompts()) {
    RecordEngine::Ports enginePorts;
    enginePorts.Input = &app.Serial();
    enginePorts.Output = &app.Serial();
    enginePorts.Beeper = &app.Beeper();
    enginePorts.Delivery = &observedDelivery_;
    enginePorts.Time = &app.Time();
    enginePorts.Locale = &app.Locale();
    enginePorts.Random = &app.Random();
    engine_.SetPorts(enginePorts);
    Dispatcher::Ports ports;
    ports.View = &observedView_;
    ports.Keys = transfer.Keys;
    if (transfer.Keys) {
        keys_ = transfer.Keys;
        keys_->SetNotice(
            [this](const std::string& brief, const std::string& line) { view_.ShowStatus(brief, line); });
    }
    ports.Dde = transfer.Dde;
    ports.Session = this;
    ports.Log = transfer.Log ? transfer.Log : &fileLog_;
    ports.Time = &app.Time();
    ports.Beeper = &app.Beeper();
    ports.Prompts = &app.Prompts();
    if (!transfer.Held) {
        askingLog_ = std::make_unique<HeldLog>(
            [this](const std::string& error, std::function<void(bool)> answered) {
                AskAboutLog(error, std::move(answered));
            },
            [this] { CancelAfterLogError(this); },
            [this, trouble = transfer.Trouble] {
                if (trouble) trouble->LogWritten(app_.Config().LogFileName);
                // The line that said the records are held would otherwise stay after Retry.
                view_.ShowPortStatus(
                    TranslateText("Runtime", "Log file written again"),
                    FillIn(TranslateText("Runtime", "%1: the held records were written to %2"),
                           {app_.Serial().PortName(), app_.Config().LogFileName}));
            });
    }
    ports.Held = transfer.Held ? transfer.Held : askingLog_.get();
    ports.Trouble = transfer.Trouble;
    logTrouble_ = transfer.Trouble;
    dispatcher_.SetPorts(ports);
}

RuntimeSession::~RuntimeSession() {
    if (keys_) keys_->SetNotice({});  // the transfer may outlive the session and its view
    if (!unloaded_ && activated_) {
        app_.SessionPrompts().SetActivationRunning(false);
        app_.SessionPrompts().SetNoticeListener({});
    }
}

void RuntimeSession::AskAboutLog(const std::string& error, std::function<void(bool)> answered) {
    if (logTrouble_) logTrouble_->LogFailed(app_.Config().LogFileName, error);
    app_.Beeper().Beep();
    app_.Prompts().ShowMessageLater(
        LogErrorMessage(app_.Config(), error),
        [answered = std::move(answered)](MessageAnswer answer) { answered(answer == MessageAnswer::Retry); });
    // After the message's own notice: the status line says what happens to the records.
    view_.ShowPortStatus(
        TranslateText("Runtime", "Log file error: the records are held until Retry or Cancel"),
        FillIn(TranslateText("Runtime",
                             "%1: cannot write to %2 (%3); the records wait, in order, until Retry or Cancel "
                             "is chosen"),
               {app_.Serial().PortName(), app_.Config().LogFileName, error}));
}

void RuntimeSession::AddParticipant(SessionParticipant& participant) {
    if (std::find(participants_.begin(), participants_.end(), &participant) == participants_.end())
        participants_.push_back(&participant);
}

void RuntimeSession::RemoveParticipant(SessionParticipant& participant) {
    participants_.erase(std::remove(participants_.begin(), participants_.end(), &participant),
                        participants_.end());
}

void RuntimeSession::AddOutlet(RecordOutlet& outlet) {
    const bool watched = observedView_.BoxesWatched();
    outlets_.Add(outlet);
    // Boxes nobody watched were not kept up to date: the number shown from now on counts on
    // from delivery's own count.
    if (!watched && observedView_.BoxesWatched()) ShowRecordNumber(dispatcher_.RecordNumber());
    dispatcher_.SetOutlet(&outlets_);
    engine_.KeepBeforeTranslation(true);
    outlet.SuspendedChanged(suspended_);
    // Before the activation the port's state is not known yet; the activation tells it.
    if (activated_) outlet.PortStateChanged(reconnect_.State());
}

void RuntimeSession::RemoveOutlet(RecordOutlet& outlet) {
    outlets_.Remove(outlet);
    if (!outlets_.Empty()) return;
    dispatcher_.SetOutlet(nullptr);
    engine_.KeepBeforeTranslation(false);
}

void RuntimeSession::ShowField(int i, const std::string& text) {
    view_.SetFieldText(i, text);
    outlets_.BoxShown(RecordBox::Field, i, text);
}

void RuntimeSession::ShowRecordNumber(const std::string& text) {
    dispatcher_.RecordNumberShown(text);
    view_.SetRecordNumberText(text);
    outlets_.BoxShown(RecordBox::RecordNumber, 0, text);
}

bool RuntimeSession::ObservedDelivery::Deliver() {
    const bool stop = session_.dispatcher_.Deliver();
    ++session_.recordsInBatch_;
    for (auto* p : session_.participants_) p->RecordTransferred(session_);
    return stop;
}

std::string RuntimeSession::Caption() const {
    std::string caption = settingsKey_;
    if (suspended_) caption += TranslateText("Runtime", SuspendedSuffix);
    if (app_.VirtualInstrument()) caption += TranslateText("Runtime", VirtualDeviceSuffix);
    if (reconnect_.State() == PortState::Lost || reconnect_.State() == PortState::Reopening)
        caption += TranslateText("Runtime", DeviceLostSuffix);
    return caption;
}

void RuntimeSession::Activate() {
    Configuration& config = app_.Config();
    SerialDriver& serial = app_.Serial();
    unloaded_ = false;
    activated_ = true;

    // From here on no message waits for its click.
    app_.SessionPrompts().SetActivationRunning(true);
    app_.SessionPrompts().SetNoticeListener(
        [this](const Message& message) { view_.ShowMessageNotice(message); });
    serial.SetVirtualMode(app_.VirtualInstrument());
    serial.SetOutputLimit(app_.OutputQueueLimit());
    timerSkips_ = timerSkipsSeen_ = 0;
    otherRefusalsSeen_ = serial.RefusedOutputs();
    timerSkipTold_ = otherRefusalTold_ = false;
    if (app_.VirtualInstrument()) serial.SetPortName(PortNameFor(config.ComPort));

    for (auto* p : participants_) p->InitialiseExecuteClient(*this);

    timed_.Activate(config.TimerOptions, config.TimerInterval);

    const std::string topic = ServerTopic(config, serial.PortName());
    for (auto* p : participants_) p->SetServerTopic(*this, topic);

    reconnect_.SetWatch(app_.VirtualInstrument() ? nullptr : app_.Watch());
    reconnect_.SetEnabled(app_.ReconnectOnDeviceLoss());
    if (!app_.VirtualInstrument() && serial.IsPortOpen()) {
        reconnect_.Opened();
    } else {
        reconnect_.Closed();
    }

    settingsKey_ = SettingsKeyPrefix + serial.PortName();
    suspended_ = false;
    view_.SetCaption(Caption());

    SettingsStore& store = app_.Settings();
    view_.MoveWindow(TwipsSetting(store, settingsKey_, "MainLeft"),
                     TwipsSetting(store, settingsKey_, "MainTop"));
    const std::string specialBeepText = store.GetSetting(settingsKey_, SettingsSection, "SpecialBeep", "0");

    if (config.MinimizeOnActivation) view_.Minimize();

    suspendAfterRecord_ = false;
    quitCountdown_ = 0;
    lastDateTime_.reset();
    view_.SetResumeOneVisible(false);

    view_.SetTimedOutputMenuVisible(timed_.MenuVisible());
    view_.SetTimedOutputMenuCaption(timed_.MenuCaption());

    // The output string slots and the field slots start empty; so do the boxes.
    app_.Fields().Empty(1, 2 * Configuration::MaxStrings);
    const int numFields = std::clamp<int>(config.NumFields, 0, Configuration::MaxFields);
    for (int i = 1; i <= numFields; ++i) ShowField(i, "");
    ShowRecordNumber("");

    const double beep = LeadingNumberValue(specialBeepText);
    const long specialBeep = beep >= -2147483648.0 && beep <= 2147483647.0 ? static_cast<long>(beep) : 0;
    engine_.Activate(app_.DecimalSeparator(), specialBeep);
    dispatcher_.Activate();

    for (auto* p : participants_) p->EstablishAutomaticLinks(*this);
    for (auto* p : participants_) p->RegisterHotKeys(*this);

    view_.AddNotificationIcon(CutText(Caption(), 63));

    if (config.ActivateSuspended) SuspendToggle();
    if (config.AlwaysOnTop) view_.SetTopmost(true);
    TellPortState();
}

void RuntimeSession::TellPortState() { outlets_.PortStateChanged(reconnect_.State()); }

void RuntimeSession::StepPort() {
    // What was received before the device went away is framed first: what the engine holds
    // and what the driver and the device have gathered, which releasing the device drops.
    // While suspended nothing is framed, so nothing waits for it.
    if (reconnect_.State() == PortState::Open && !suspended_ &&
        (engine_.InputPending() || app_.Serial().HasUnreadInput()))
        return;
    const PortReconnect::Change change = reconnect_.Step();
    if (change != PortReconnect::Change::None) PortChanged(change);
}

void RuntimeSession::PortChanged(PortReconnect::Change change) {
    SerialDriver& serial = app_.Serial();
    if (change == PortReconnect::Change::Busy) {
        const std::string& reason = reconnect_.BusyReason();
        const std::string line =
            reason.empty()
                ? FillIn(TranslateText("Runtime",
                                       "%1: %2 is in use by another program; trying again until it is free"),
                         {serial.PortName(), serial.DevicePath()})
                : FillIn(TranslateText(
                             "Runtime",
                             "%1: %2 is in use by another program (%3); trying again until it is free"),
                         {serial.PortName(), serial.DevicePath(), reason});
        view_.ShowPortStatus(TranslateText("Runtime", "Device in use by another program"), line);
        return;
    }
    const std::string at = ClockTime(app_.Time().Now());
    std::string brief;
    std::string line;
    if (change == PortReconnect::Change::Lost) {
        const bool partial = engine_.DiscardPartialRecord();
        if (partial) ++discardedRecords_;
        brief = FillIn(TranslateText("Runtime", "Device lost at %1"), {at});
        const std::string device =
            serial.DevicePath().empty() ? TranslateText("Runtime", "the device") : serial.DevicePath();
        line = FillIn(TranslateText("Runtime", "%1: device lost at %2: %3 has gone away"),
                      {serial.PortName(), at, device});
        if (partial) line += TranslateText("Runtime", "; a half-received record was discarded");
        line += reconnect_.Enabled() ? TranslateText("Runtime", "; waiting for it to come back")
                                     : TranslateText("Runtime", "; nothing more can be read");
    } else {
        brief = FillIn(TranslateText("Runtime", "Reconnected at %1"), {at});
        line = FillIn(TranslateText("Runtime", "%1: reconnected at %2 (%3)"),
                      {serial.PortName(), at, serial.DevicePath()});
    }
    view_.SetCaption(Caption());
    view_.ShowPortStatus(brief, line);
    TellPortState();
    outlets_.PortStatusTold(reconnect_.State(), brief, line);
}

void RuntimeSession::RunTick() {
    if (inTick_ || unloaded_) return;
    FlagScope inTick(inTick_);

    for (auto* p : participants_) p->ServiceLinkRequests(*this);
    if (unloaded_ || StepReload()) return;
    StepPort();
    if (unloaded_) return;
    app_.Serial().TickBreak();
    app_.Serial().TickDtrPulse();
    ShowDateTime();
    StepTimedOutput();
    app_.Serial().FlushOutputQueue();
    TellOutputRefusals();
    // A device gone during the flush or the poll is noticed at once, before a silent
    // interval could end its half-received record.
    if (reconnect_.State() == PortState::Open) StepPort();

    // The tick's records go to the log file in one write, also when the poll stopped early.
    const bool stopped = suspended_ || engine_.PollInput();
    if (unloaded_) return;
    if (reconnect_.State() == PortState::Open) StepPort();
    dispatcher_.FlushLog();
    EndBatch();
    // Cancel of a log error in the flush ends the tick as it would have during the poll.
    if (stopped || suspended_ || unloaded_ || StepReload()) return;

    if (QuitCountdownStep(quitCountdown_)) Quit();
}

bool RuntimeSession::FramesOnArrival() const {
    switch (engine_.Framing().Mode) {
        case FramingMode::TimeDelaySingleField:
        case FramingMode::TimeDelayDelimited:
        case FramingMode::TimeDelayFixedLength:
            return false;
        default:
            return true;
    }
}

bool RuntimeSession::ContinueInput() {
    if (inTick_ || unloaded_ || suspended_ || !activated_) return false;
    if (!engine_.InputPending() && !FramesOnArrival()) return false;
    FlagScope inTick(inTick_);
    engine_.ReadMoreInput();
    if (unloaded_) return false;
    dispatcher_.FlushLog();
    EndBatch();
    if (StepReload()) return false;
    return !unloaded_ && !suspended_ && engine_.InputPending();
}

void RuntimeSession::EndBatch() {
    if (recordsInBatch_ == 0) return;
    recordsInBatch_ = 0;
    outlets_.EndOfBatch();
}

bool RuntimeSession::CanSleep() const {
    if (unloaded_) return true;
    const Configuration& config = app_.Config();
    SerialDriver& serial = app_.Serial();
    if (quitCountdown_ != 0 || timed_.Enabled() || serial.BreakCountdown() != 0 || serial.DtrPulsing() ||
        pendingReload_)
        return false;
    // Output kept for a device that has gone waits for it to come back, which the device
    // watch announces (its events wake the tick).
    const bool deviceAway =
        reconnect_.State() == PortState::Lost || reconnect_.State() == PortState::Reopening;
    if ((!serial.PendingOutput().empty() && !deviceAway) || dispatcher_.LogPending()) return false;
    // A time-delay record ends by counting silent ticks.
    if (config.EndOfRecordEvent == EndOfRecordEvent::TimeDelay && engine_.Framing().InRecord) return false;
    // While suspended nothing is read, so waiting input needs no tick.
    return suspended_ || (!engine_.InputPending() && !serial.HasBufferedInput());
}

std::optional<uint32_t> RuntimeSession::SleepLimitMs() const {
    if (unloaded_ || !app_.Config().ShowDateTime) return std::nullopt;
    const int millisecond = std::clamp(app_.Time().Now().Millisecond, 0, 999);
    return static_cast<uint32_t>(1000 - millisecond);
}

void RuntimeSession::ShowDateTime() {
    if (!app_.Config().ShowDateTime) return;
    const LocalDateTime now = app_.Time().Now();
    if (lastDateTime_ && SameSecond(*lastDateTime_, now)) return;
    const std::string text = FormatDateTime(now, app_.Config().DateTimeFormat, app_.Locale());
    view_.SetDateTimeText(text);
    outlets_.BoxShown(RecordBox::DateTime, 0, text);
    lastDateTime_ = now;
}

void RuntimeSession::StepTimedOutput() {
    timed_.SetInterval(app_.Config().TimerInterval);
    switch (timed_.Step(app_.Time().TickCount())) {
        case TimedAction::None:
            break;
        case TimedAction::TransmitString:
            if (!app_.Serial().QueueOutput(app_.Config().TimerString)) ++timerSkips_;
            break;
        case TimedAction::PulseDtr:
            app_.Serial().PulseDTR();  // nothing on the virtual instrument
            break;
        case TimedAction::IssueBreak:
            app_.Serial().SendBreak();
            break;
    }
}

void RuntimeSession::TellOutputRefusals() {
    SerialDriver& serial = app_.Serial();
    if (serial.PendingOutput().empty()) timerSkipTold_ = otherRefusalTold_ = false;
    const uint64_t others = serial.RefusedOutputs() - timerSkips_;
    // `text` names the port (%1), the bytes waiting (%2), the setting (%3) and its bytes (%4).
    auto tell = [&](bool& told, const char* text) {
        told = true;
        view_.ShowPortStatus(TranslateText("Runtime", "Output queue full"),
                             FillIn(TranslateText("Runtime", text),
                                    {serial.PortName(), std::to_string(serial.PendingOutput().size()),
                                     OutputQueueLimitKey, std::to_string(serial.OutputLimit())}));
    };
    if (timerSkips_ > timerSkipsSeen_ && !timerSkipTold_)
        tell(timerSkipTold_,
             TESSARON_TEXT("Runtime",
                           "%1: timed output skipped: the output queue is full (%2 bytes wait for "
                           "the instrument; the limit is the setting %3, %4 bytes)"));
    if (others > otherRefusalsSeen_ && !otherRefusalTold_)
        tell(otherRefusalTold_,
             TESSARON_TEXT("Runtime",
                           "%1: output refused: the output queue is full (%2 bytes wait for the "
                           "instrument; the limit is the setting %3, %4 bytes)"));
    timerSkipsSeen_ = timerSkips_;
    otherRefusalsSeen_ = others;
}

void RuntimeSession::SuspendToggle() {
    suspended_ = !suspended_;
    outlets_.SuspendedChanged(suspended_);
    view_.SetCaption(Caption());
    view_.SetSuspendMenuCaption(
        TranslateText("Runtime", suspended_ ? ResumeMenuCaption : SuspendMenuCaption));
    if (!suspended_) timed_.RestartTiming();
    view_.SetResumeOneVisible(suspended_);
}

void RuntimeSession::ResumeForOneRecord() {
    suspendAfterRecord_ = true;
    SuspendToggle();
}

void RuntimeSession::Reset() {
    SerialDriver& serial = app_.Serial();
    serial.PurgePort();  // nothing on the virtual instrument
    serial.ClearVirtualInput();
    engine_.ResetFraming();
    ClearFieldBoxes();
    timed_.RestartTiming();
    ShowRecordNumber("");
    if (suspended_) SuspendToggle();
    if (app_.Config().ActivateSuspended) SuspendToggle();
    suspendAfterRecord_ = false;
}

void RuntimeSession::ClearFieldBoxes() {
    const int numFields = std::clamp<int>(app_.Config().NumFields, 0, Configuration::MaxFields);
    for (int i = 1; i <= numFields; ++i) {
        app_.Fields()[i] = Value();
        ShowField(i, "");
    }
}

void RuntimeSession::Quit() {
    if (unloaded_) return;
    const tessaron::ActivationMode mode = app_.Mode();
    if ((mode == ActivationMode::Test || mode == ActivationMode::VirtualInstrument) &&
        !app_.Config().ConfigFileName.empty())
        for (auto* p : participants_) p->RefreshSetupTitle(*this);
    if (quitCountdown_ != 0)
        for (auto* p : participants_) p->QuitFromCommand(*this);
    view_.CloseWindow();
}

void RuntimeSession::Unload() {
    if (unloaded_) return;
    unloaded_ = true;

    int left = 0, top = 0;
    if (!view_.IsMinimized() && view_.WindowPosition(left, top)) {
        app_.Settings().SaveSetting(settingsKey_, SettingsSection, "MainLeft", std::to_string(left));
        app_.Settings().SaveSetting(settingsKey_, SettingsSection, "MainTop", std::to_string(top));
    }
    dispatcher_.FlushLog();
    EndBatch();
    app_.SessionPrompts().SetActivationRunning(false);
    app_.SessionPrompts().SetNoticeListener({});
    for (auto* p : participants_) p->DisconnectExecuteClient(*this);
    for (auto* p : participants_) p->UnregisterHotKeys(*this);
    view_.RemoveNotificationIcon();
    reconnect_.Closed();

    switch (app_.Mode()) {
        case ActivationMode::VirtualInstrument:
            app_.Serial().SetVirtualMode(false);
            app_.SetMode(ActivationMode::NotActive);
            break;
        case ActivationMode::Test:
            app_.Serial().ClosePort();
            app_.SetMode(ActivationMode::NotActive);
            break;
        default:
            app_.Serial().ClosePort();
            break;
    }
    TellPortState();
    for (auto* p : participants_) p->Unloaded(*this);
}

void RuntimeSession::Reload(const std::string& path) {
    if (!pendingReload_) reloadAskedAt_ = app_.Time().TickCount();
    pendingReload_ = path;
    engine_.SetStopAtRecordEnd(true);
    // Inside a tick (a command while a delivery waits) the tick carries it out.
    if (!inTick_) StepReload();
}

bool RuntimeSession::StepReload() {
    if (!pendingReload_ || unloaded_) return false;
    // A record whose bytes are all still at hand is framed whole by the new configuration; one
    // whose start has been framed already is waited for.
    if (!engine_.RewindPartialRecord()) {
        uint32_t waitMs = ReloadWaitMs;
        // A record that ends by silence gets its silence on top.
        if (app_.Config().EndOfRecordEvent == EndOfRecordEvent::TimeDelay)
            waitMs += (static_cast<uint32_t>(app_.Config().ClockTicks & 255) + 1) * 50;
        if (!suspended_ && app_.Time().TickCount() - reloadAskedAt_ < waitMs) return false;
        if (engine_.DiscardPartialRecord()) {
            ++droppedAtReload_;
            view_.ShowPortStatus(TranslateText("Runtime", "A record was dropped at the reload"),
                                 FillIn(TranslateText("Runtime",
                                                      "%1: the record being received had not ended when the "
                                                      "configuration was reloaded; it was dropped whole"),
                                        {app_.Serial().PortName()}));
        }
    }
    const std::string path = *pendingReload_;
    pendingReload_.reset();
    engine_.SetStopAtRecordEnd(false);
    ReloadNow(path);
    return true;
}

void RuntimeSession::ReloadNow(const std::string& path) {
    SerialDriver& serial = app_.Serial();
    // The records of the configuration that ends go to its own log file.
    dispatcher_.FlushLog();
    EndBatch();
    // Received and not yet framed: framed with the new configuration, in order.
    std::string received = engine_.TakeUnframedInput();
    received += serial.TakeUnreadInput();

    Configuration& config = app_.Config();
    config.ConfigFileName = path;
    ReadConfigFile(config, ConfigFileEnvironment{app_.Prompts(), &app_.Beeper(), nullptr});
    for (auto* p : participants_) p->ConfigurationRead(*this);

    serial.ClosePort();
    reconnect_.Closed();
    for (auto* p : participants_) p->DisconnectExecuteClient(*this);
    for (auto* p : participants_) p->UnregisterHotKeys(*this);
    view_.RemoveNotificationIcon();
    view_.RebuildControls();

    if (!app_.VirtualInstrument()) serial.OpenPort();
    Activate();
    serial.PutBackInput(std::move(received));
    for (auto* p : participants_) p->Reloaded(*this);
}

void RuntimeSession::ToggleTimedOutput() {
    timed_.Toggle();
    view_.SetTimedOutputMenuCaption(timed_.MenuCaption());
}

void RuntimeSession::SetTimedOutputMenu(const std::string& caption, bool enabled) {
    view_.SetTimedOutputMenuCaption(caption);
    view_.SetTimedOutputMenuEnabled(enabled);
}

void RuntimeSession::OnStringButton(int n) { SendOutputString(app_.Config(), app_.Serial(), n); }

// Neither does anything on the virtual instrument.
void RuntimeSession::OnDtrToggleButton() { PulseDTR(); }

void RuntimeSession::OnBreakButton() { SendBreak(); }

bool RuntimeSession::QueueOutput(std::string_view text) { return app_.Serial().QueueOutput(text); }

std::size_t RuntimeSession::OutputQueueLength() const { return app_.Serial().PendingOutput().size(); }

void RuntimeSession::SetLine(ControlLine line, bool on) {
    app_.Serial().SetLine(line == ControlLine::Dtr ? SerialLine::Dtr : SerialLine::Rts, on);
}

void RuntimeSession::PulseDTR() { app_.Serial().PulseDTR(); }

void RuntimeSession::SendBreak() { app_.Serial().SendBreak(); }

void RuntimeSession::Beep() { app_.Beeper().Beep(); }

std::string RuntimeSession::FormatNow(const std::string& format) {
    return FormatDateTime(app_.Time().Now(), format, app_.Locale());
}

int RuntimeSession::CheckConfigFile(const std::string& path) {
    return tessaron::CheckConfigFile(path, app_.Prompts());
}

}  // namespace tessaron
