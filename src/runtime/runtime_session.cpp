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
    ports.Held = transfer.Held;
    ports.Trouble = transfer.Trouble;
    dispatcher_.SetPorts(ports);
}

RuntimeSession::~RuntimeSession() {
    if (keys_) keys_->SetNotice({});  // the transfer may outlive the session and its view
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
    outlets_.Add(outlet);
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
    view_.SetRecordNumberText(text);
    outlets_.BoxShown(RecordBox::RecordNumber, 0, text);
}

bool RuntimeSession::ObservedDelivery::Deliver() {
    const bool stop = session_.dispatcher_.Deliver();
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

    serial.SetVirtualMode(app_.VirtualInstrument());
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
    // What was received before the device went away is framed first.
    if (reconnect_.State() == PortState::Open && engine_.InputPending()) return;
    const PortReconnect::Change change = reconnect_.Step();
    if (change != PortReconnect::Change::None) PortChanged(change);
}

void RuntimeSession::PortChanged(PortReconnect::Change change) {
    SerialDriver& serial = app_.Serial();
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
    if (unloaded_) return;
    StepPort();
    if (unloaded_) return;
    app_.Serial().TickBreak();
    ShowDateTime();
    StepTimedOutput();
    app_.Serial().FlushOutputQueue();
    // A device gone during the flush or the poll is noticed at once, before a silent
    // interval could end its half-received record.
    if (reconnect_.State() == PortState::Open) StepPort();

    // The tick's records go to the log file in one write, also when the poll stopped early.
    const bool stopped = suspended_ || engine_.PollInput();
    if (unloaded_) return;
    if (reconnect_.State() == PortState::Open) StepPort();
    dispatcher_.FlushLog();
    outlets_.EndOfBatch();
    // Cancel of a log error in the flush ends the tick as it would have during the poll.
    if (stopped || suspended_ || unloaded_) return;

    if (QuitCountdownStep(quitCountdown_)) Quit();
}

bool RuntimeSession::ContinueInput() {
    if (inTick_ || unloaded_ || suspended_) return false;
    FlagScope inTick(inTick_);
    engine_.ReadMoreInput();
    if (unloaded_) return false;
    dispatcher_.FlushLog();
    outlets_.EndOfBatch();
    return !unloaded_ && !suspended_ && engine_.InputPending();
}

bool RuntimeSession::CanSleep() const {
    if (unloaded_) return true;
    const Configuration& config = app_.Config();
    SerialDriver& serial = app_.Serial();
    if (quitCountdown_ != 0 || timed_.Enabled() || serial.BreakCountdown() != 0) return false;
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
            app_.Serial().QueueOutput(app_.Config().TimerString);
            break;
        case TimedAction::PulseDtr:
            app_.Serial().PulseDTR();  // nothing on the virtual instrument
            break;
        case TimedAction::IssueBreak:
            app_.Serial().SendBreak();
            break;
    }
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
    outlets_.EndOfBatch();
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
    Configuration& config = app_.Config();
    config.ConfigFileName = path;
    ReadConfigFile(config, ConfigFileEnvironment{app_.Prompts(), &app_.Beeper(), nullptr});
    for (auto* p : participants_) p->ConfigurationRead(*this);

    app_.Serial().ClosePort();
    reconnect_.Closed();
    for (auto* p : participants_) p->DisconnectExecuteClient(*this);
    for (auto* p : participants_) p->UnregisterHotKeys(*this);
    view_.RemoveNotificationIcon();
    view_.RebuildControls();

    if (!app_.VirtualInstrument()) app_.Serial().OpenPort();
    Activate();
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

void RuntimeSession::QueueOutput(std::string_view text) { app_.Serial().QueueOutput(text); }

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
