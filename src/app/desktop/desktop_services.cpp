#include "app/desktop/desktop_services.h"

#include <QApplication>
#include <QWidget>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "config/modes.h"
#include "platform/dbus/dbus_client.h"
#include "platform/dbus/dbus_notifier.h"
#include "platform/dbus/dbus_server.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_hot_keys.h"
#include "platform/x11/x11_keystrokes.h"
#include "platform/x11/x11_window_system.h"
#include "runtime/trouble_notices.h"

namespace tessaron {

DesktopRuntimeServices::DesktopRuntimeServices(Application& app)
    : app_(app),
      server_(std::make_unique<DBusDataExchangeServer>()),
      client_(std::make_unique<DBusDataExchangeClient>()) {
    std::string error;
    hotKeys_ = X11HotKeyRegistrar::Open(error);
    if (DesktopNotificationsEnabled(app_.Settings())) {
        notifier_ = std::make_unique<DBusDesktopNotifier>();
        notices_ = std::make_unique<TroubleNotices>(*notifier_);
    }
    windowsConnection_ = X11Connection::Open(error);
    if (windowsConnection_) {
        windows_ = std::make_unique<X11WindowSystem>(*windowsConnection_);
        app_.SetDesktopWindows(windows_.get());
    }
}

DesktopRuntimeServices::~DesktopRuntimeServices() {
    notices_.reset();
    notifier_.reset();
    app_.SetDesktopWindows(nullptr);
    windows_.reset();
    windowsConnection_.reset();
}

RuntimeWindowServices DesktopRuntimeServices::Services(RuntimeWindowServices base) {
    base.ExchangeServer = server_.get();
    base.ExchangeClient = client_.get();
    base.ExchangeNotice = [this](const std::string& notice) { Notice(notice); };
    base.HotKeys = hotKeys_.get();
    base.HotKeysUnavailable = [this] { HotKeysUnavailable(); };
    // The notices hear of the log file through delivery, of the device through the session.
    TroubleNotices* notices = notices_.get();
    base.Transfer.Trouble = notices;
    if (notices) {
        base.Extend = [notices, extend = std::move(base.Extend)](RuntimeWindow& window) {
            if (extend) extend(window);
            window.Session().AddRecordObserver(*notices);
        };
    }
    Application* app = &app_;
    base.OpenKeystrokes = [app, notices](RuntimeWindow& window,
                                         std::string& reason) -> std::shared_ptr<KeystrokeTransfer> {
        std::shared_ptr<X11KeystrokeTransfer> keys =
            MakeX11KeystrokeTransfer(app->Config(), app->Time(), app->Pump(), &app->Prompts(), reason);
        if (!keys) return nullptr;
        // Nothing is typed while the runtime window itself is in front.
        keys->SetRuntimeWindow(static_cast<WindowId>(window.winId()));
        keys->Core().SetTrouble(notices);
        keys->Core().SetOwnWindowTest([](WindowId front) {
            for (const QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && static_cast<WindowId>(widget->winId()) == front) return true;
            return false;
        });
        return keys;
    };
    return base;
}

void DesktopRuntimeServices::HotKeysUnavailable() {
    if (hotKeysNoticeGiven_) return;
    hotKeysNoticeGiven_ = true;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && wayland && *wayland)
        std::fprintf(stderr,
                     "tessaron: system-wide hot keys need an X11 session; this Wayland session has no X "
                     "display, so the hot keys of this configuration do nothing\n");
    else
        std::fprintf(stderr,
                     "tessaron: system-wide hot keys need an X display, which cannot be opened; the hot keys "
                     "of this configuration do nothing\n");
}

void DesktopRuntimeServices::Notice(const std::string& notice) {
    if (app_.Config().TransferMode != TransferMode::DdeServer) {
        if (!printed_) std::fprintf(stderr, "tessaron: %s\n", notice.c_str());
        printed_ = true;
        return;
    }
    if (boxShown_) return;
    boxShown_ = true;
    std::string text = notice;
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    Message message;
    message.Text = text;
    message.Icon = MessageIcon::Information;
    message.Detail = "The records are still shown and counted. This message is shown once per run.";
    app_.Prompts().ShowMessage(message);
}

}  // namespace tessaron
