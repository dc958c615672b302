// The desktop program: the setup window, and from it the runtime window.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/commands.h"
#include "app/desktop/desktop_services.h"
#include "app/desktop_mqtt.h"
#include "app/display_check.h"
#include "config/configuration.h"
#include "gui/app_icon.h"
#include "gui/windows/setup_dialog_table.h"
#include "gui/windows/setup_window.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_user_prompts.h"
#include "platform/serial/qt_serial_device.h"
#include "runtime/application.h"
#include "serial/com_port_map.h"

namespace tessaron {
namespace {

struct DesktopArguments {
    std::vector<std::string> PortOverrides;
    std::string MqttUrl;   // --mqtt: the broker for this run
    std::string FileName;  // the rest of the command line, taken whole
    std::string Error;
};

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

DesktopArguments ParseArguments(int argc, char** argv) {
    DesktopArguments parsed;
    std::string rest;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string value;
        if (arg == "--mqtt" || arg.rfind("--mqtt=", 0) == 0) {
            if (arg == "--mqtt" && i + 1 >= argc) {
                parsed.Error = "--mqtt needs a broker URL (mqtt://HOST[:PORT])";
                return parsed;
            }
            parsed.MqttUrl = arg == "--mqtt" ? argv[++i] : arg.substr(7);
            continue;
        }
        if (arg == "--port") {
            if (i + 1 >= argc) {
                parsed.Error = "--port needs COMn=PATH";
                return parsed;
            }
            value = argv[++i];
        } else if (arg.rfind("--port=", 0) == 0) {
            value = arg.substr(7);
        } else {
            rest += (rest.empty() ? "" : " ") + arg;
            continue;
        }
        parsed.Error = PortOverrideProblem(value);
        if (!parsed.Error.empty()) return parsed;
        parsed.PortOverrides.push_back(value);
    }
    parsed.FileName = Trimmed(rest);
    return parsed;
}

}  // namespace

int DesktopCommand(int argc, char** argv) {
    const DesktopArguments args = ParseArguments(argc, argv);
    if (!args.Error.empty()) {
        std::fprintf(stderr, "tessaron: %s\n", args.Error.c_str());
        return 2;
    }
    const std::string problem = DisplayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr,
                     "tessaron: %s; to run a configuration without windows use: tessaron --headless FILE\n",
                     problem.c_str());
        return 2;
    }

    QApplication qt(argc, argv);
    QApplication::setApplicationName("Tessaron");
    QApplication::setApplicationVersion(TESSARON_VERSION);
    // Ties the windows to the installed desktop entry (its name and icon in docks and switchers).
    QApplication::setDesktopFileName("org.tessaron.Tessaron");
    QApplication::setWindowIcon(TessaronIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    InitDefaultLogFileNameFromHome();

    QtUserPrompts prompts;
    QtClock clock;
    QtSound sound;
    QtSettingsStore settings;
    QtEventPump pump;
    QtSerialDevice device;
    Application app(PlatformPorts{prompts, clock, sound, settings, pump}, device);
    for (const std::string& mapping : args.PortOverrides) app.PortMap().AddOverride(mapping);

    // Data exchange on the session bus and keystrokes on the X display, for every runtime
    // window. A Normal Mode activation that is refused ends the program unsuccessfully.
    DesktopRuntimeServices desktop(app);
    bool refusedNormalMode = false;
    RuntimeWindowServices base;
    base.Extend = [&app, &refusedNormalMode, &args](RuntimeWindow& window) {
        AttachMqttPublisher(app, window, args.MqttUrl);
        QObject::connect(&window, &RuntimeWindow::activationRefused,
                         [&app, &refusedNormalMode](const QString& reason) {
                             std::fprintf(stderr, "tessaron: %s\n", reason.toLocal8Bit().constData());
                             if (app.Mode() == ActivationMode::Normal) refusedNormalMode = true;
                         });
    };
    SetupWindow form(app, desktop.Services(base));
    form.SetDialogs(SetupDialogTable());
    QObject::connect(
        &form, &SetupWindow::programEnded, &qt, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    if (form.Start(args.FileName) == SetupWindow::StartResult::EndProgram) return 1;
    const int status = QApplication::exec();
    return refusedNormalMode ? 1 : status;
}

}  // namespace tessaron
