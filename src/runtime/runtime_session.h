// The activated session: what the runtime window does from its load to its unload.
// Activation, the 50 ms tick, suspend / resume for one record / reset / quit, the output
// string and line buttons, and the timed output switch. Everything window-facing goes through
// RuntimeView; the data exchange, hot keys and the setup window join through
// SessionParticipant; whatever hears the delivered records joins as a RecordOutlet.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/value.h"
#include "ports/clock.h"
#include "ports/text_translator.h"
#include "runtime/application.h"
#include "runtime/runtime_view.h"
#include "runtime/timed_output.h"
#include "serial/port_reconnect.h"
#include "transfer/dde/command_host.h"
#include "transfer/deliver.h"
#include "transfer/delivery_ports.h"
#include "transfer/disk_log.h"
#include "transfer/outlet_list.h"

namespace tessaron {

class RuntimeSession;

// A module that takes part in the activated state. Each hook runs at its place in the
// activation, the tick, the quit or the unload; all default to doing nothing.
class SessionParticipant {
public:
    virtual ~SessionParticipant() = default;
    // Activation step 1: the execute client's conversation = none, client initialised.
    virtual void InitialiseExecuteClient(RuntimeSession&) {}
    // Activation step 3: DdeTopic when set, else PortName.
    virtual void SetServerTopic(RuntimeSession&, const std::string& topic) { (void)topic; }
    // Activation step 17: the command source and output buffer links marked automatic.
    virtual void EstablishAutomaticLinks(RuntimeSession&) {}
    // Activation step 18.
    virtual void RegisterHotKeys(RuntimeSession&) {}
    // Tick step 1: link requests made from the Edit menu.
    virtual void ServiceLinkRequests(RuntimeSession&) {}
    // Tick: a record has been delivered and its transfer (typed, logged or executed) is done.
    virtual void RecordTransferred(RuntimeSession&) {}
    // "{CONFIG(" and other reloads: the file has been read; the port opens and the activation
    // runs next.
    virtual void ConfigurationRead(RuntimeSession&) {}
    // Quit step 1 (Test and Virtual Instrument Mode, the configuration has a file name).
    virtual void RefreshSetupTitle(RuntimeSession&) {}
    // Quit step 2: the quit came from the command language; link mode none.
    virtual void QuitFromCommand(RuntimeSession&) {}
    // Unload steps 2 and 3.
    virtual void DisconnectExecuteClient(RuntimeSession&) {}
    virtual void UnregisterHotKeys(RuntimeSession&) {}
    // Unload, after the port is closed (or the virtual device is gone): the setup window
    // takes charge again (shown in Test and Virtual Instrument Mode).
    virtual void Unloaded(RuntimeSession&) {}
};

// How records leave the program besides the log file. Null ports skip their step.
struct TransferPorts {
    KeystrokeTransfer* Keys = nullptr;
    DdeCommandClient* Dde = nullptr;
    // Where Log To Disk appends; null: the file named by LogFileName.
    LogSink* Log = nullptr;
    // Set when nobody can answer a log error (headless): records the file did not take are
    // held and tried again instead of asking Retry/Cancel.
    HeldLog* Held = nullptr;
    // Told when the log file cannot be written and when it can again; null: nobody.
    DeliveryTrouble* Trouble = nullptr;
};

inline constexpr const char* SuspendMenuCaption = TESSARON_TEXT("Runtime", "&Suspend Tessaron");
inline constexpr const char* ResumeMenuCaption = TESSARON_TEXT("Runtime", "Re&sume Tessaron");
inline constexpr const char* SettingsKeyPrefix = "Tessaron - ";
inline constexpr const char* SettingsSection = "Settings";
// The caption's marks, each after the one before.
inline constexpr const char* SuspendedSuffix = TESSARON_TEXT("Runtime", " (S)");
inline constexpr const char* VirtualDeviceSuffix = TESSARON_TEXT("Runtime", " (Virtual Device)");
inline constexpr const char* DeviceLostSuffix = TESSARON_TEXT("Runtime", " (device lost)");
inline constexpr int DefaultWindowPositionTwips = 1000;

// The session is also what the command language drives (CommandHost): a command does what the
// runtime window's menu entry, button or line function does.
class RuntimeSession : public AcquisitionControl, public CommandHost {
public:
    // The session lives from the runtime window's load to its unload. The port has been
    // opened by the caller (Normal and Test Mode) and app.Mode() is set.
    RuntimeSession(Application& app, RuntimeView& view, const TransferPorts& transfer = {});
    ~RuntimeSession() override;
    RuntimeSession(const RuntimeSession&) = delete;
    RuntimeSession& operator=(const RuntimeSession&) = delete;

    // Participants must outlive the session (or be removed before they go).
    void AddParticipant(SessionParticipant& participant);
    void RemoveParticipant(SessionParticipant& participant);

    // Outlets hear every record, the boxes, suspend/resume and the port's state, any number
    // at once. One attached to a running session is told at once whether acquisition is
    // suspended and, once the activation has run, the port's state. Outlets must outlive the
    // session (or be removed before they go).
    void AddOutlet(RecordOutlet& outlet);
    void RemoveOutlet(RecordOutlet& outlet);

    // Loading the window: everything except building its controls.
    void Activate();

    // "{CONFIG(": reads the configuration file at `path` and activates it afresh: the port
    // closes, the execute client disconnects, the hot keys are released and the notification
    // icon goes; the view rebuilds its controls, the port opens again (except in Virtual
    // Instrument Mode) and the activation runs. The data-exchange topic stays.
    void Reload(const std::string& path);

    // The 50 ms tick. A tick that comes due while a previous tick is still running (waiting
    // with the event loop running) is skipped.
    void RunTick();
    // Between ticks: goes on reading what one tick's bounded poll left (no tick is counted).
    // True when input is still waiting, so the caller comes back soon (after letting the
    // event loop run).
    bool ContinueInput();
    // True when a tick now would change nothing until something arrives (bytes from the
    // device, a command, a signal): no input waiting, no time-delay record being received,
    // no timed output, no BREAK countdown, no output waiting, no log records waiting, no
    // deferred quit. The tick's owner may then stop it, and call SkipTicks when it starts
    // again.
    bool CanSleep() const;
    // How long the tick may sleep before it must run again by itself: until the next second
    // while the date and time are shown (in the window or as the data-exchange item); nullopt
    // while nothing changes until something arrives.
    std::optional<uint32_t> SleepLimitMs() const;
    // Counts ticks that were not run while sleeping, as the ticks would have counted them.
    void SkipTicks(uint32_t ticks) { engine_.SkipTicks(ticks); }

    // AcquisitionControl; also the menu entries, hot keys and commands.
    bool IsSuspended() override { return suspended_; }
    void SuspendToggle() override;  // `SuspendMenu`
    void Reset() override;          // `MReset`
    bool SuspendAfterRecord() override { return suspendAfterRecord_; }
    void ClearSuspendAfterRecord() override { suspendAfterRecord_ = false; }
    void ResumeForOneRecord() override;  // `Resume1`

    // A hot key fired: carries out the action of hot key entry id (0..49). In Virtual
    // Instrument Mode the serial line actions do nothing.
    void KbdHook(int id);

    // `ExitMenu`: asks the view to close; the view's close handling calls Unload().
    void Quit();
    // Unloading the window: position saved, participants released, port closed. Runs once.
    void Unload();
    bool IsUnloaded() const { return unloaded_; }
    // True while RunTick runs (the owner must not destroy the session then).
    bool InTick() const { return inTick_; }

    // The deferred quit of the command language: -1, counted up by polling ticks.
    void SetQuitCountdown(int16_t value) override { quitCountdown_ = value; }
    int16_t QuitCountdown() const { return quitCountdown_; }

    // Timed output (`TOutCtrl`, hot key actions, commands).
    void ToggleTimedOutput() override;
    TimedOutput& Timed() { return timed_; }
    const TimedOutput& Timed() const { return timed_; }
    void SetTimedOutputMenu(const std::string& caption, bool enabled) override;

    // Buttons: `StringButton` n, `DTRToggleButton`, `BreakButton` (released inside).
    void OnStringButton(int n);
    void OnDtrToggleButton();
    void OnBreakButton();

    // Empties field boxes 1..NumFields ("{CLEAR}").
    void ClearFieldBoxes() override;

    // CommandHost: what only the commands use.
    Configuration& Config() override { return app_.Config(); }
    tessaron::ActivationMode ActivationMode() const override { return app_.Mode(); }
    bool Suspended() const override { return suspended_; }
    void ShowNormalNoActivate() override { view_.ShowNormalNoActivate(); }
    void Minimize() override { view_.Minimize(); }
    void QueueOutput(std::string_view text) override;
    std::size_t OutputQueueLength() const override;
    void SetLine(ControlLine line, bool on) override;
    void PulseDTR() override;
    void SendBreak() override;
    int16_t TimedOutputFlags() const override { return timed_.Flags(); }
    void ResetTimedOutputDue() override { timed_.RestartTiming(); }
    void Beep() override;
    std::string FormatNow(const std::string& format) override;
    int CheckConfigFile(const std::string& path) override;
    // The window stays; the session is activated afresh with the new configuration.
    void ReloadConfiguration(const std::string& path) override { Reload(path); }

    Application& App() { return app_; }
    RuntimeView& View() { return view_; }
    RecordEngine& Engine() { return engine_; }
    Dispatcher& Delivery() { return dispatcher_; }
    // "Tessaron - " + PortName: the caption and the settings application name.
    const std::string& SettingsKey() const { return settingsKey_; }
    std::string Caption() const;
    bool DdeCommandEnabled() const { return dispatcher_.DdeCommandEnabled(); }

    // The port's state: open, lost (and reopening) or closed.
    PortState Port() const { return reconnect_.State(); }
    PortReconnect& Reconnect() { return reconnect_; }
    // Half-received records dropped because the device went away.
    int DiscardedRecords() const { return discardedRecords_; }

private:
    // The view as the dispatcher sees it: every box change is also told to the outlets.
    class ObservedView : public RecordView {
    public:
        explicit ObservedView(RuntimeSession& session) : session_(session) {}
        void SetFieldText(int i, const std::string& text) override { session_.ShowField(i, text); }
        std::string RecordNumberText() override { return session_.view_.RecordNumberText(); }
        void SetRecordNumberText(const std::string& text) override { session_.ShowRecordNumber(text); }

    private:
        RuntimeSession& session_;
    };
    // The dispatcher as the engine sees it: the participants hear when a record's transfer is done.
    class ObservedDelivery : public RecordDelivery {
    public:
        explicit ObservedDelivery(RuntimeSession& session) : session_(session) {}
        bool Deliver() override;

    private:
        RuntimeSession& session_;
    };

    void ShowField(int i, const std::string& text);
    void ShowRecordNumber(const std::string& text);
    void ShowDateTime();
    void StepTimedOutput();
    // Notices a lost device and reopens it when it is back; tells everyone of a change.
    void StepPort();
    void PortChanged(PortReconnect::Change change);
    void TellPortState();

    Application& app_;
    RuntimeView& view_;
    KeystrokeTransfer* keys_ = nullptr;  // told where its notices go
    FileLogSink fileLog_;
    RecordEngine engine_;
    Dispatcher dispatcher_;
    TimedOutput timed_;
    ObservedView observedView_{*this};
    ObservedDelivery observedDelivery_{*this};
    std::vector<SessionParticipant*> participants_;
    OutletList outlets_;
    PortReconnect reconnect_;
    int discardedRecords_ = 0;

    bool suspended_ = false;
    bool suspendAfterRecord_ = false;
    int16_t quitCountdown_ = 0;
    std::string settingsKey_;
    std::optional<LocalDateTime> lastDateTime_;
    bool inTick_ = false;
    bool unloaded_ = false;
    bool activated_ = false;  // Activate has run at least once
};

}  // namespace tessaron
