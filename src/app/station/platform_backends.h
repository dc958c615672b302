// The platform every run of the program stands on, opened once at start: the session bus's
// data exchange, the desktop's keystrokes and hot keys, its notifications and its windows. This
// is the one place where a backend is chosen: for keystrokes and hot keys the X display or a
// Wayland compositor's protocols, as keystroke_backend.h decides for the run; the windows of
// the setup dialogs (Pick Window...) on the same desktop: a wlroots compositor's window list
// when the keystrokes go there, else the X display.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/application.h"
#include "runtime/hot_key_registrar.h"
#include "runtime/trouble_notices.h"
#include "transfer/dde/data_exchange.h"
#include "transfer/delivery_ports.h"
#include "transfer/keystrokes/window_system.h"

namespace tessaron {

class DBusDataExchangeClient;
class DBusDataExchangeServer;
class DBusDesktopNotifier;
class WaylandConnection;
class X11Connection;

struct PlatformChoice {
    bool DataExchange = true;  // items, executes and links on the session bus
    bool HotKeys = true;       // system-wide hot keys (the desktop program)
    // The desktop's notifications and its windows for the setup dialogs (Pick Window...).
    bool Desktop = false;
};

// The program's own windows, which keystrokes must never go into (0 / unset: none). X11 knows
// them by window id; on Wayland other programs' ids mean nothing, so they go by their title
// (Windows-1252) and application id there.
struct OwnWindows {
    WindowId Runtime = 0;  // nothing is typed while it is in front, nor is it returned to
    std::function<bool(WindowId)> IsOwn;
    std::function<std::string()> RuntimeTitle;
    std::function<bool(const std::string& title, const std::string& appId)> IsOwnTitled;
};

class PlatformBackends {
public:
    explicit PlatformBackends(const PlatformChoice& choice);
    ~PlatformBackends();
    PlatformBackends(const PlatformBackends&) = delete;
    PlatformBackends& operator=(const PlatformBackends&) = delete;

    // Null when not chosen.
    DBusDataExchangeServer* BusServer() { return busServer_.get(); }
    DataExchangeServer* ExchangeServer();
    DataExchangeClient* ExchangeClient();
    // Null when not chosen, or when the desktop offers none (the reason is then HotKeysProblem).
    HotKeyRegistrar* HotKeys() { return hotKeys_.get(); }
    const std::string& HotKeysProblem() const { return hotKeysProblem_; }
    // Null when not chosen. The notifications need a session bus (none: nothing is shown); the
    // windows a wlroots compositor or an X display (neither: null).
    DesktopNotifier* Notifier();
    WindowSystem* DesktopWindows();
    // The name the items are served under on the bus; empty when none.
    std::string BusName() const;

    // Send Keystrokes for an activation; null with `reason` when keystrokes cannot be typed
    // here ("Send Keystrokes needs an X display: ...", or why the Wayland desktop cannot).
    std::shared_ptr<KeystrokeTransfer> OpenKeystrokes(Application& app, const OwnWindows& own,
                                                      std::string& reason);

private:
    std::unique_ptr<DBusDataExchangeServer> busServer_;
    std::unique_ptr<DBusDataExchangeClient> busClient_;
    std::unique_ptr<HotKeyRegistrar> hotKeys_;
    std::string hotKeysProblem_;
    std::unique_ptr<DBusDesktopNotifier> notifier_;
    std::unique_ptr<WaylandConnection> waylandWindowsConnection_;
    std::unique_ptr<X11Connection> windowsConnection_;
    std::unique_ptr<WindowSystem> windows_;
};

}  // namespace tessaron
