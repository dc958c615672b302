#include "app/desktop/desktop_services.h"

#include <QApplication>
#include <QWidget>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "config/modes.h"
#include "config/text_codec.h"

namespace tessaron {

RuntimeRun& StartWindowStation(RuntimeWindow& window, StationBackends backends,
                               const StationOptions& options) {
    backends.Clip = &window.Clip();
    auto station = std::make_unique<Station>(window.App(), window, backends, options);
    RuntimeRun& run = *station;
    // Deleted when the window is: after its destructor has unloaded the session and its
    // children (the tick) are gone.
    auto kept = std::make_shared<std::unique_ptr<Station>>(std::move(station));
    QObject::connect(&window, &QObject::destroyed, [kept] { kept->reset(); });
    return run;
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

DesktopRuntimeServices::DesktopRuntimeServices(Application& app)
    : app_(app), platform_(PlatformChoice{.Desktop = true}) {
    backends_.ExchangeServer = platform_.ExchangeServer();
    backends_.ExchangeClient = platform_.ExchangeClient();
    backends_.ExchangeNotice = [this](const std::string& notice) { Notice(notice); };
    backends_.HotKeys = platform_.HotKeys();
    backends_.HotKeysUnavailable = [this] { HotKeysUnavailable(); };
    if (DesktopNotificationsEnabled(app_.Settings())) backends_.Notifier = platform_.Notifier();
    app_.SetDesktopWindows(platform_.DesktopWindows());
}

DesktopRuntimeServices::~DesktopRuntimeServices() { app_.SetDesktopWindows(nullptr); }

RuntimeWindowServices DesktopRuntimeServices::Services(RuntimeWindowServices base) {
    base.StartRun = [this](RuntimeWindow& window) -> RuntimeRun& { return StartRun(window); };
    return base;
}

RuntimeRun& DesktopRuntimeServices::StartRun(RuntimeWindow& window) {
    StationBackends backends = backends_;
    if (!backends.OpenKeystrokes)
        backends.OpenKeystrokes = [this, &window](std::string& reason) {
            OwnWindows own;
            // Nothing is typed while the runtime window itself is in front, nor into the
            // program's other windows.
            own.Runtime = static_cast<WindowId>(window.winId());
            own.IsOwn = [](WindowId front) {
                for (const QWidget* widget : QApplication::topLevelWidgets())
                    if (widget->isVisible() && static_cast<WindowId>(widget->winId()) == front) return true;
                return false;
            };
            // On Wayland other programs' window ids mean nothing: the windows go by title.
            own.RuntimeTitle = [&window] { return Cp1252Title(&window); };
            own.IsOwnTitled = [](const std::string& title, const std::string& appId) {
                if (!IsOurAppId(appId)) return false;
                for (const QWidget* widget : QApplication::topLevelWidgets())
                    if (widget->isVisible() && Cp1252Title(widget) == title) return true;
                return false;
            };
            return platform_.OpenKeystrokes(app_, own, reason);
        };
    StationOptions options;
    options.MqttUrl = mqttUrl_;
    options.DatabaseUrl = databaseUrl_;
    options.Report = [&window](const std::string& line) {
        std::fprintf(stderr, "tessaron: %s\n", line.c_str());
        window.ShowStatusLine(line, line);
    };
    // The window is gone by then.
    options.ReportAtEnd = [](const std::string& line) {
        std::fprintf(stderr, "tessaron: %s\n", line.c_str());
    };
    return StartWindowStation(window, backends, options);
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
    message.Detail =
        QCoreApplication::translate(
            "DesktopServices", "The records are still shown and counted. This message is shown once per run.")
            .toStdString();
    app_.Prompts().ShowMessage(message);
}

}  // namespace tessaron
