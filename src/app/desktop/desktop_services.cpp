#include "app/desktop/desktop_services.h"

#include <QApplication>
#include <QWidget>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "app/desktop/keystroke_backend.h"
#include "config/modes.h"
#include "config/text_codec.h"
#include "platform/dbus/dbus_client.h"
#include "platform/dbus/dbus_server.h"

namespace tessaron {

DesktopRuntimeServices::DesktopRuntimeServices(Application& app)
    : app_(app),
      server_(std::make_unique<DBusDataExchangeServer>()),
      client_(std::make_unique<DBusDataExchangeClient>()) {
    std::string error;
    hotKeys_ = OpenHotKeyRegistrar(error);
}

namespace {

std::string Cp1252Title(const QWidget* widget) {
    return Utf16ToCp1252(widget->windowTitle().toStdU16String());
}

// On Wayland the program knows its windows by title and app id: the desktop entry's name when
// the windows are Wayland's own, the program's name as the X11 class on XWayland.
bool IsOurAppId(const std::string& appId) {
    return QString::fromStdString(appId).compare("org.tessaron.Tessaron", Qt::CaseInsensitive) == 0 ||
           QString::fromStdString(appId).compare("tessaron", Qt::CaseInsensitive) == 0;
}

}  // namespace

DesktopRuntimeServices::~DesktopRuntimeServices() = default;

RuntimeWindowServices DesktopRuntimeServices::Services(RuntimeWindowServices base) {
    base.ExchangeServer = server_.get();
    base.ExchangeClient = client_.get();
    base.ExchangeNotice = [this](const std::string& notice) { Notice(notice); };
    base.HotKeys = hotKeys_.get();
    base.HotKeysUnavailable = [this] { HotKeysUnavailable(); };
    Application* app = &app_;
    base.OpenKeystrokes = [app](RuntimeWindow& window,
                                std::string& reason) -> std::shared_ptr<KeystrokeTransfer> {
        OwnWindows own;
        own.RuntimeWindowId = static_cast<WindowId>(window.winId());
        own.RuntimeTitle = [&window] { return Cp1252Title(&window); };
        own.IsOwnWindowId = [](WindowId front) {
            for (const QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && static_cast<WindowId>(widget->winId()) == front) return true;
            return false;
        };
        own.IsOwnWindowTitled = [](const std::string& title, const std::string& appId) {
            if (!IsOurAppId(appId)) return false;
            for (const QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && Cp1252Title(widget) == title) return true;
            return false;
        };
        return OpenKeystrokeTransfer(app->Config(), app->Time(), app->Pump(), &app->Prompts(), &own, reason);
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
                     "tessaron: system-wide hot keys need an X11 session, sway or KDE Plasma; this Wayland "
                     "session offers none of them, so the hot keys of this configuration do nothing\n");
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
