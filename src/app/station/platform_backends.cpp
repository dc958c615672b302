#include "app/station/platform_backends.h"

#include "app/station/keystroke_backend.h"
#include "platform/dbus/dbus_client.h"
#include "platform/dbus/dbus_notifier.h"
#include "platform/dbus/dbus_server.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wlr_window_system.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_window_system.h"

namespace tessaron {

PlatformBackends::PlatformBackends(const PlatformChoice& choice) {
    if (choice.DataExchange) {
        busServer_ = std::make_unique<DBusDataExchangeServer>();
        busClient_ = std::make_unique<DBusDataExchangeClient>();
    }
    if (choice.HotKeys) hotKeys_ = OpenHotKeyRegistrar(hotKeysProblem_);
    if (choice.Desktop) {
        notifier_ = std::make_unique<DBusDesktopNotifier>();
        std::string unavailable;
        // Where the keystrokes go to a wlroots compositor, its window list also sees the X11
        // programs of XWayland.
        if (RunKeystrokeBackend().Backend == KeystrokeBackend::Wlroots) {
            waylandWindowsConnection_ = WaylandConnection::Open(unavailable);
            if (waylandWindowsConnection_)
                windows_ = WlrWindowSystem::Create(*waylandWindowsConnection_, unavailable);
        }
        if (!windows_) {
            windowsConnection_ = X11Connection::Open(unavailable);
            if (windowsConnection_) windows_ = std::make_unique<X11WindowSystem>(*windowsConnection_);
        }
    }
}

PlatformBackends::~PlatformBackends() {
    windows_.reset();
    windowsConnection_.reset();
    waylandWindowsConnection_.reset();
}

DesktopNotifier* PlatformBackends::Notifier() { return notifier_.get(); }
WindowSystem* PlatformBackends::DesktopWindows() { return windows_.get(); }

DataExchangeServer* PlatformBackends::ExchangeServer() { return busServer_.get(); }
DataExchangeClient* PlatformBackends::ExchangeClient() { return busClient_.get(); }

std::string PlatformBackends::BusName() const {
    return busServer_ ? busServer_->BusName().toStdString() : std::string();
}

std::shared_ptr<KeystrokeTransfer> PlatformBackends::OpenKeystrokes(Application& app, const OwnWindows& own,
                                                                    std::string& reason) {
    return OpenKeystrokeTransfer(app.Config(), app.Time(), app.Pump(), &app.Prompts(), own, reason);
}

}  // namespace tessaron
