// The desktop program: the setup window, and from it the runtime window.
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/cli/load_problem.h"
#include "app/commands.h"
#include "app/desktop/desktop_services.h"
#include "app/display_check.h"
#include "app/station/keystroke_backend.h"
#include "config/configuration.h"
#include "config/text_trim.h"
#include "gui/app_icon.h"
#include "gui/dialogs/about_box.h"
#include "gui/windows/setup_dialog_table.h"
#include "gui/windows/setup_window.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/qt_user_prompts.h"
#include "platform/serial/qt_device_watch.h"
#include "platform/serial/qt_serial_device.h"
#include "runtime/application.h"
#include "serial/com_port_map.h"

namespace tessaron {
namespace {

// The file name is the rest of the command line, taken whole.
std::string FileName(const CommandLine& line) {
    std::string rest;
    for (const std::string& operand : line.Operands) rest += (rest.empty() ? "" : " ") + operand;
    return Trimmed(rest);
}

// The toolkit's Wayland platform (package qt6-wayland) is installed.
bool QtWaylandPlatformInstalled() {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             "/platforms/libqwayland-generic.so");
}

}  // namespace

int DesktopCommand(const CommandLine& line, const char* programName) {
    const std::string fileName = FileName(line);
    std::string chosenPlatform;
    for (size_t i = 0; i < line.ToolkitArguments.size(); ++i) {
        const std::string& a = line.ToolkitArguments[i];
        const bool withValue = i + 1 < line.ToolkitArguments.size();
        if (a == "-platform" && withValue)
            chosenPlatform = line.ToolkitArguments[++i];
        else if (a.rfind("-platform=", 0) == 0)
            chosenPlatform = a.substr(10);
        else if (a == "-display" && withValue)
            ::setenv("DISPLAY", line.ToolkitArguments[++i].c_str(), 1);  // the X display it names
    }
    const WindowSystemChoice windowSystem = ChooseWindowSystem(chosenPlatform, QtWaylandPlatformInstalled());
    if (!windowSystem.Problem.empty()) {
        std::fprintf(stderr,
                     "tessaron: %s; to run a configuration without windows use: tessaron --headless FILE\n",
                     windowSystem.Problem.c_str());
        return 2;
    }
    if (windowSystem.UseXcb) ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (windowSystem.UseWayland) ::setenv("QT_QPA_PLATFORM", "wayland", 1);
    if (const std::string line = KeystrokeStartLine(windowSystem.UseXcb); !line.empty())
        std::fprintf(stderr, "tessaron: %s\n", line.c_str());

    // The toolkit gets the program name and its own options, nothing of ours.
    std::vector<std::string> toolkitArgs{programName};
    toolkitArgs.insert(toolkitArgs.end(), line.ToolkitArguments.begin(), line.ToolkitArguments.end());
    std::vector<char*> argv;
    argv.reserve(toolkitArgs.size() + 1);
    for (std::string& a : toolkitArgs) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(argv.size()) - 1;
    QApplication qt(argc, argv.data());
    QApplication::setApplicationName("Tessaron");
    QApplication::setApplicationVersion(TESSARON_VERSION);
    // Ties the windows to the installed desktop entry (its name and icon in docks and switchers).
    QApplication::setDesktopFileName("org.tessaron.Tessaron");
    QApplication::setWindowIcon(TessaronIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    // The windows and the core's messages in the user's language (English without a
    // translation); what goes to files, the bus, MQTT and stderr stays English.
    const QtTranslations translations;
    InitDefaultLogFileNameFromHome();
    AboutBox::SetKeystrokeBackend(QString::fromStdString(RunKeystrokeBackend().Name));

    QtUserPrompts prompts;
    QtClock clock;
    QtSound sound;
    QtSettingsStore settings;
    QtEventPump pump;
    QtSerialDevice device;
    QtDeviceWatch watch;
    Application app(PlatformPorts{prompts, clock, sound, settings, pump}, device);
    app.SetDeviceWatch(&watch);
    if (line.NoReconnect) app.DisableReconnectForRun();
    for (const std::string& mapping : line.PortOverrides) app.PortMap().AddOverride(mapping);

    // Every runtime window shows a station on the program's backends (data exchange on the
    // session bus, keystrokes and hot keys on the X display) with the broker of --mqtt and the
    // database of --db. A
    // Normal Mode activation that is refused ends the program unsuccessfully.
    DesktopRuntimeServices desktop(app);
    desktop.SetMqttUrl(line.MqttUrl);
    desktop.SetDatabaseUrl(line.DatabaseUrl);
    bool refusedNormalMode = false;
    RuntimeWindowServices base;
    base.Extend = [&app, &refusedNormalMode](RuntimeWindow& window) {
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
    if (form.Start(fileName) == SetupWindow::StartResult::EndProgram) {
        // The program ends without a window, as asked; the terminal still learns why. A file
        // that cannot be loaded ends it with 2, as it ends --headless: a supervisor does not
        // try it again.
        const std::string problem = ConfigLoadProblem(fileName);
        std::fprintf(stderr, "tessaron: %s could not be loaded: %s\n", fileName.c_str(),
                     problem.empty() ? "it was read but not activated" : problem.c_str());
        return 2;
    }
    const int status = QApplication::exec();
    return refusedNormalMode ? 1 : status;
}

}  // namespace tessaron
