// What the desktop program plugs into every runtime window: a station (app/station) built on
// the program's platform backends (data exchange on the session bus, Send Keystrokes and the
// system-wide hot keys of the desktop (X11, sway or KDE Plasma), desktop notifications unless
// the user switched them off) with the window as its view; and the desktop's windows for the
// setup dialogs (Pick Window...). Lives as long as the program; the runtime windows and their
// stations come and go.
#pragma once

#include <memory>
#include <string>

#include "app/station/platform_backends.h"
#include "app/station/station.h"
#include "gui/windows/runtime_window.h"
#include "runtime/application.h"

namespace tessaron {

// A station with `window` as its view and the window's clipboard, kept until the window is
// gone (after the window has unloaded its session).
RuntimeRun& StartWindowStation(RuntimeWindow& window, StationBackends backends,
                               const StationOptions& options = {});

class DesktopRuntimeServices {
public:
    explicit DesktopRuntimeServices(Application& app);
    ~DesktopRuntimeServices();
    DesktopRuntimeServices(const DesktopRuntimeServices&) = delete;
    DesktopRuntimeServices& operator=(const DesktopRuntimeServices&) = delete;

    // For the setup window, which hands them to every runtime window it opens. `base` keeps
    // what the caller set (tray override, participants, Extend).
    RuntimeWindowServices Services(RuntimeWindowServices base = {});

    // What the next runs are built on: the program's backends unless the caller replaces one.
    StationBackends& Backends() { return backends_; }
    // The broker for the runs of this program (--mqtt); empty: the settings' one.
    void SetMqttUrl(const std::string& url) { mqttUrl_ = url; }
    // The readings database for the runs of this program (--db); empty: the settings' one.
    void SetDatabaseUrl(const std::string& url) { databaseUrl_ = url; }

    // When other programs cannot reach the items. In DDE Server mode, where that is how
    // records are delivered, a message box tells it once per program run; in the other modes
    // a line on standard error does, since the user did not ask for the data exchange there.
    void Notice(const std::string& notice);

    // Where the desktop offers no hot keys they do nothing; standard error says so once, the
    // first time a configuration with hot keys is activated.
    void HotKeysUnavailable();

    PlatformBackends& Platform() { return platform_; }

private:
    RuntimeRun& StartRun(RuntimeWindow& window);

    Application& app_;
    PlatformBackends platform_;
    StationBackends backends_;
    std::string mqttUrl_;
    std::string databaseUrl_;
    bool hotKeysNoticeGiven_ = false;
    bool boxShown_ = false;
    bool printed_ = false;
};

}  // namespace tessaron
