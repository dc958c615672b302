// One run of an activated configuration, wired the same way for the desktop program and
// headless: the session on its view, its data exchange, the keystroke target, the hot keys
// and the outlets. Whoever shows the run keeps the station as long as the view (a runtime
// window, or headless the run itself) and unloads the session before the view goes.
//
//   Station station(app, view, backends, options);
//   if (const std::string reason = station.Prepare(); !reason.empty()) { /* refused */ }
//   station.Activate();
//
// An outlet that every run gets (a database, a status for the service manager) is one line
// in Station::StartOutlets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ports/clipboard.h"
#include "runtime/application.h"
#include "runtime/data_exchange_session.h"
#include "runtime/hot_keys.h"
#include "runtime/runtime_run.h"
#include "runtime/runtime_session.h"
#include "runtime/trouble_notices.h"
#include "transfer/keystrokes/keystroke_relay.h"

namespace tessaron {

// What a run is built on, from PlatformBackends (or fakes). Null: that part does nothing.
struct StationBackends {
    // Data exchange: the transport that serves the items and takes executes, and the one the
    // client links and the execute client use.
    DataExchangeServer* ExchangeServer = nullptr;
    DataExchangeClient* ExchangeClient = nullptr;
    Clipboard* Clip = nullptr;  // null: a private one
    // Told once when other programs cannot reach the items.
    std::function<void(const std::string& notice)> ExchangeNotice;
    // The desktop and headless serve data exchange in every transfer mode; false: only in DDE
    // Server mode (and for the broker's commands).
    bool ExchangeInEveryMode = true;
    // Called when an activation has hot keys and HotKeys is null.
    HotKeyRegistrar* HotKeys = nullptr;
    std::function<void()> HotKeysUnavailable;
    // Send Keystrokes; unset: records are shown and counted but not typed.
    KeystrokeRelay::Opener OpenKeystrokes;
    // Desktop notifications of trouble (a lost device, a log file that cannot be written,
    // keystrokes that cannot reach their window); null: none.
    DesktopNotifier* Notifier = nullptr;
};

struct StationOptions {
    LogSink* Log = nullptr;   // where Log To Disk appends; null: the file LogFileName names
    HeldLog* Held = nullptr;  // set when nobody can answer a log error (headless)
    std::string MqttUrl;      // the broker for this run; empty: the settings' one
    std::string DatabaseUrl;  // the database for this run; empty: the settings' one
    // A line for the user (the broker's and the database's problems), on the main thread.
    std::function<void(const std::string& line)> Report;
    // A line when the run has ended, when whatever showed it may be gone; null: Report.
    std::function<void(const std::string& line)> ReportAtEnd;
    // The readings database's state, besides the DatabaseState item (the service's status line).
    std::function<void(const std::string& state)> DatabaseStateChanged;
};

class Station : public RuntimeRun {
public:
    Station(Application& app, RuntimeView& view, const StationBackends& backends,
            const StationOptions& options);
    ~Station() override;
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    RuntimeSession& Session() override { return session_; }
    DataExchangeSession& DataExchange() override { return *exchange_; }
    std::string Prepare() override { return keys_.Open(); }
    void Activate() override;

private:
    void StartOutlets();
    // Null (an outlet that is not set up, or cannot work here) is passed over.
    void Attach(std::unique_ptr<RecordOutlet> outlet);
    std::unique_ptr<RecordOutlet> StartBroker();
    std::unique_ptr<RecordOutlet> StartReadingsDatabase();
    void KeystrokesCannotOpen(const std::string& reason);

    Application& app_;
    StationOptions options_;
    KeystrokeRelay keys_;
    HotKeyRegistration hotKeys_;
    std::unique_ptr<DataExchangeSession> exchange_;  // leaves the session before it goes
    bool exchangeAttached_ = false;
    std::unique_ptr<TroubleNotices> notices_;  // before the session, which delivery tells it
    RuntimeSession session_;
    std::vector<std::unique_ptr<RecordOutlet>> outlets_;
    bool started_ = false;
};

}  // namespace tessaron
