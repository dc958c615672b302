// What the desktop program plugs into every runtime window: the data exchange on the session
// bus (items, executes, client links, the execute client), Send Keystrokes and the
// system-wide hot keys of the desktop (X11, sway or KDE Plasma). Lives as long as the program; the runtime
// windows come and go.
#pragma once

#include <memory>
#include <string>

#include "gui/windows/runtime_window.h"
#include "runtime/application.h"

namespace tessaron {

class DBusDataExchangeClient;
class DBusDataExchangeServer;
class HotKeyRegistrar;

class DesktopRuntimeServices {
public:
    explicit DesktopRuntimeServices(Application& app);
    ~DesktopRuntimeServices();
    DesktopRuntimeServices(const DesktopRuntimeServices&) = delete;
    DesktopRuntimeServices& operator=(const DesktopRuntimeServices&) = delete;

    // For the setup window, which hands them to every runtime window it opens. `base` keeps
    // what the caller set (tray override, participants, Extend).
    RuntimeWindowServices Services(RuntimeWindowServices base = {});

    // When other programs cannot reach the items. In DDE Server mode, where that is how
    // records are delivered, a message box tells it once per program run; in the other modes
    // a line on standard error does, since the user did not ask for the data exchange there.
    void Notice(const std::string& notice);

    // Without an X display the hot keys do nothing; standard error says so once, the first
    // time a configuration with hot keys is activated.
    void HotKeysUnavailable();

    DBusDataExchangeServer& Server() { return *server_; }
    DBusDataExchangeClient& Client() { return *client_; }

private:
    Application& app_;
    std::unique_ptr<DBusDataExchangeServer> server_;
    std::unique_ptr<DBusDataExchangeClient> client_;
    std::unique_ptr<HotKeyRegistrar> hotKeys_;
    bool hotKeysNoticeGiven_ = false;
    bool boxShown_ = false;
    bool printed_ = false;
};

}  // namespace tessaron
