#include "app/headless_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

#include "app/cli/start_line.h"
#include "app/kept_transfer_mode.h"
#include "app/station/keystroke_backend.h"
#include "app/station/platform_backends.h"
#include "app/station/station.h"
#include "config/config_file.h"
#include "config/configuration.h"
#include "config/load_or_reset.h"
#include "config/modes.h"
#include "platform/headless/headless_view.h"
#include "platform/headless/stderr_log.h"
#include "platform/headless/stderr_user_prompts.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_locale.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_tick_driver.h"
#include "platform/serial/qt_device_watch.h"
#include "platform/serial/qt_serial_device.h"
#include "platform/systemd/systemd_service_manager.h"
#include "runtime/application.h"
#include "runtime/runtime_session.h"
#include "runtime/service_status.h"
#include "serial/com_port_map.h"
#include "transfer/held_log.h"

namespace tessaron {

namespace {

// SIGINT and SIGTERM (end the run) and SIGHUP (read the configuration again) become a byte
// on this pipe, the signal's number, read by the event loop.
int signalPipe[2] = {-1, -1};
constexpr int CaughtSignals[] = {SIGINT, SIGTERM, SIGHUP};

void OnSignal(int number) {
    const int saved = errno;
    const char byte = static_cast<char>(number);
    (void)!::write(signalPipe[1], &byte, 1);
    errno = saved;
}

bool InstallSignalPipe() {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : CaughtSignals)
        if (::sigaction(number, &action, nullptr) != 0) return false;
    return true;
}

void RemoveSignalPipe() {
    for (int number : CaughtSignals) ::signal(number, SIG_DFL);
    for (int& fd : signalPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void PrintLine(const std::string& line) { HeadlessMessage(LogPriority::Warning, line); }

// The parts of a run without a display: the data exchange on the session bus in every transfer
// mode, as in the desktop program (without a bus the records are still read and counted, and
// stderr says so once), keystrokes into windows of the X display DISPLAY names in Send
// Keystrokes mode (refused without one), no hot keys.
StationBackends HeadlessBackends(Application& app, PlatformBackends& platform) {
    StationBackends backends;
    backends.ExchangeServer = platform.ExchangeServer();
    backends.ExchangeClient = platform.ExchangeClient();
    if (platform.BusServer())
        backends.ExchangeNotice = [](const std::string& notice) {
            HeadlessMessage(LogPriority::Warning, notice);
        };
    // Hot keys belong to the desktop; a configuration's hot keys are told about once.
    backends.HotKeysUnavailable = [] {
        HeadlessMessage(LogPriority::Warning,
                        "hot keys do nothing without the desktop program; this configuration's hot keys "
                        "are ignored");
    };
    backends.OpenKeystrokes = [&app, &platform](std::string& reason) {
        return platform.OpenKeystrokes(app, OwnWindows{}, reason);
    };
    return backends;
}

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
    static int argc = 1;
    static char name[] = "tessaron";
    static char* argv[] = {name, nullptr};
    QCoreApplication qapp(argc, argv);

    InitDefaultLogFileNameFromHome();

    StderrUserPrompts prompts;
    QtClock clock;
    QtSound sound;
    QtSettingsStore settings;
    QtEventPump pump;
    QtSerialDevice device;
    QtDeviceWatch watch;
    Application app(PlatformPorts{prompts, clock, sound, settings, pump}, device);
    app.SetDecimalSeparator(SystemDecimalSeparator());
    app.SetDeviceWatch(&watch);
    if (options.NoReconnect) app.DisableReconnectForRun();

    for (const std::string& text : options.PortOverrides) {
        const std::string problem = PortOverrideProblem(text);
        if (!problem.empty() || !app.PortMap().AddOverride(text)) {
            HeadlessMessage(LogPriority::Error,
                            problem.empty() ? "--port " + text + " cannot be used" : problem);
            return 2;
        }
    }

    Configuration& config = app.Config();
    config.ResetToDefaults();
    config.ConfigFileName = options.ConfigFile;
    bool commandLineStart = true;
    std::string loadProblem;
    LoadOrResetHooks loadHooks;
    loadHooks.Problem = &loadProblem;
    LoadOrReset(config, ConfigFileEnvironment{prompts, &sound, &commandLineStart}, loadHooks);
    if (!config.ConfigLoaded) {
        HeadlessMessage(LogPriority::Error, options.ConfigFile + " could not be loaded: " +
                                                (loadProblem.empty() ? "unknown reason" : loadProblem));
        return 2;
    }

    PlatformBackends platform(PlatformChoice{.DataExchange = true, .HotKeys = false});
    int exitStatus = 0;
    RuntimeSession* running = nullptr;
    HeldLog heldLog([](const std::string& line) { HeadlessMessage(LogPriority::Error, line); },
                    options.ExitOnLogError ? std::function<void()>([&] {
                        exitStatus = 1;
                        QTimer::singleShot(0, [&] {
                            if (running) running->Quit();
                        });
                    })
                                           : std::function<void()>());
    HeadlessView view;
    view.OnClose = [&exitStatus] { QCoreApplication::exit(exitStatus); };
    // Under systemd (Type=notify): readiness, the status line and the watchdog. Before the
    // station, so that it outlives the session.
    const std::unique_ptr<ServiceManager> serviceManager = SystemdServiceManager::FromEnvironment();
    std::optional<ServiceStatus> service;
    if (serviceManager)
        service.emplace(*serviceManager, clock, [&app] {
            const std::string portName = app.Serial().PortName();
            return portName + " (" + app.PortMap().DevicePath(portName) + ")";
        });
    StationOptions stationOptions;
    stationOptions.Held = &heldLog;
    stationOptions.MqttUrl = options.MqttUrl;
    stationOptions.DatabaseUrl = options.DatabaseUrl;
    stationOptions.Report = PrintLine;
    stationOptions.DatabaseStateChanged = [&service](const std::string& state) {
        if (service) service->DatabaseStateChanged(state);
    };
    Station station(app, view, HeadlessBackends(app, platform), stationOptions);
    RuntimeSession& session = station.Session();
    if (const std::string refusal = station.Prepare(); !refusal.empty()) {
        HeadlessMessage(LogPriority::Error, refusal);
        return 1;
    }

    app.SetMode(ActivationMode::Normal);
    if (!app.Serial().OpenPort()) return 1;

    if (!InstallSignalPipe()) {
        HeadlessMessage(LogPriority::Error, "cannot catch SIGINT, SIGTERM and SIGHUP");
        app.Serial().ClosePort();
        return 1;
    }

    KeepPreparedTransferMode keepMode(
        config.TransferMode, [](const std::string& line) { HeadlessMessage(LogPriority::Warning, line); });
    running = &session;
    session.AddParticipant(keepMode);
    if (service) session.AddOutlet(*service);
    station.Activate();
    auto reportStart = [&app, &platform, &service] {
        const std::string portName = app.Serial().PortName();
        HeadlessMessage(LogPriority::Information,
                        AcquisitionStartLine(
                            app.Config(), portName, app.PortMap().DevicePath(portName), platform.BusName(),
                            StoredAs<TransferMode>(app.Config().TransferMode) == TransferMode::SendKeystrokes
                                ? RunKeystrokeBackend().Name
                                : std::string()));
        if (service) service->Activated();
    };
    reportStart();
    // A reload tells the start line again once the new configuration is active.
    struct StartLineAfterReload : SessionParticipant {
        std::function<void()> Report;
        void Reloaded(RuntimeSession&) override { Report(); }
    } startLine;
    startLine.Report = reportStart;
    session.AddParticipant(startLine);

    QSocketNotifier signalNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, [&] {
        char buffer[16];
        bool quit = false, reload = false;
        for (ssize_t got; (got = ::read(signalPipe[0], buffer, sizeof buffer)) > 0;)
            for (ssize_t i = 0; i < got; ++i) (buffer[i] == SIGHUP ? reload : quit) = true;
        if (quit) {
            session.Quit();
            return;
        }
        if (!reload) return;
        // As the {CONFIG( command of the same file: the port closes, the file is read again
        // and the activation runs afresh.
        const std::string file =
            app.Config().ConfigFileName.empty() ? options.ConfigFile : app.Config().ConfigFileName;
        HeadlessMessage(LogPriority::Information, "SIGHUP: reading " + file + " again");
        if (service) service->Reloading();
        session.Reload(file);  // at a record boundary; the start line follows
    });

    // A lost device is told by the session through the view (one line on stderr).
    uint64_t droppedReported = 0;
    uint32_t lastDropReport = clock.TickCount();
    // Wakes a sleeping tick when the service manager is due to hear from it.
    QTimer serviceDue;
    serviceDue.setSingleShot(true);
    QtTickDriver ticks(session, clock, [&] {
        if (service) {
            const uint32_t within = service->Tick(!session.InTick());
            if (within > 0) serviceDue.start(static_cast<int>(std::min<uint32_t>(within, 1u << 30)));
        }
        // Input dropped beyond the input buffer's bound: said at most once per second.
        const uint64_t dropped = app.Serial().DroppedInput();
        if (dropped > droppedReported && clock.TickCount() - lastDropReport >= 1000) {
            HeadlessMessage(LogPriority::Warning,
                            app.Serial().PortName() + ": " + std::to_string(dropped - droppedReported) +
                                " received bytes dropped (input faster than it is processed)");
            droppedReported = dropped;
            lastDropReport = clock.TickCount();
        }
    });
    QObject::connect(&serviceDue, &QTimer::timeout, &ticks, [&ticks] { ticks.Wake(); });
    ticks.Start();

    const int status = qapp.exec();
    if (service) service->Stopping();
    ticks.Stop();
    session.Unload();
    if (heldLog.Holding())
        HeadlessMessage(LogPriority::Error, std::to_string(heldLog.HeldBytes()) +
                                                " bytes of records could not be written to " +
                                                config.LogFileName);
    RemoveSignalPipe();
    return status;
}

}  // namespace tessaron
