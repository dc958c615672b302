#include "app/station/platform_backends.h"

#include "app/station/keystroke_backend.h"
#include "platform/dbus/dbus_client.h"
#include "platform/dbus/dbus_server.h"

namespace tessaron {

PlatformBackends::PlatformBackends(const PlatformChoice& choice) {
    if (choice.DataExchange) {
        busServer_ = std::make_unique<DBusDataExchangeServer>();
        busClient_ = std::make_unique<DBusDataExchangeClient>();
    }
    if (choice.HotKeys) hotKeys_ = OpenHotKeyRegistrar(hotKeysProblem_);
}

PlatformBackends::~PlatformBackends() = default;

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
