#include "app/headless_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <functional>

#include "app/headless_transfer.h"
#include "config/config_file.h"
#include "config/configuration.h"
#include "config/load_or_reset.h"
#include "platform/headless/headless_view.h"
#include "platform/headless/stderr_user_prompts.h"
#include "platform/mqtt/mqtt_publisher.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_locale.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_tick_driver.h"
#include "platform/serial/qt_device_watch.h"
#include "platform/serial/qt_serial_device.h"
#include "runtime/application.h"
#include "runtime/dde_command_host.h"
#include "runtime/hot_keys.h"
#include "runtime/runtime_session.h"
#include "serial/com_port_map.h"
#include "transfer/dde/dde_names.h"
#include "transfer/held_log.h"
#include "transfer/publish/mqtt_settings.h"

namespace tessaron {

namespace {

// SIGINT and SIGTERM become a byte on this pipe, read by the event loop.
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    (void)!::write(signalPipe[1], &byte, 1);
    errno = saved;
}

bool InstallSignalPipe() {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

void RemoveSignalPipe() {
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    for (int& fd : signalPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void PrintLine(const std::string& line) { std::fprintf(stderr, "tessaron: %s\n", line.c_str()); }

// The broker named by the settings (or --mqtt), with commands through the run's command
// language; a run without its own (Log To Disk, Send Keystrokes) gets one without a bus.
std::unique_ptr<MqttPublisher> OpenMqtt(Application& app, const HeadlessOptions& options,
                                        HeadlessTransfer& transfer) {
    MqttSettings settings = LoadMqttSettings(app.Settings());
    if (!options.MqttUrl.empty()) settings.Url = options.MqttUrl;
    if (settings.Url.empty()) return nullptr;
    MqttPublisherPorts ports;
    ports.PostToMainThread = [](std::function<void()> work) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    };
    ports.Report = PrintLine;
    std::string error;
    std::unique_ptr<MqttPublisher> publisher =
        MqttPublisher::Open(settings, QSysInfo::machineHostName().toStdString(),
                            ServerTopic(app.Config(), app.Serial().PortName()), ports, error);
    if (!publisher) {
        PrintLine("MQTT: " + error + "; records are not published");
        return nullptr;
    }
    if (settings.AcceptCommands) {
        if (!transfer.Execute) {
            auto host = std::make_shared<DataExchangeSession>(app, DataExchangeSession::Ports{});
            transfer.Participants.push_back(host.get());
            transfer.Owned.push_back(host);
            transfer.Execute = [commands = host.get()](const std::string& command) {
                return commands->Execute(command);
            };
        }
        publisher->SetCommandHandler(transfer.Execute);
    }
    return publisher;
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
            std::fprintf(stderr, "tessaron: %s\n", problem.c_str());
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
        std::fprintf(stderr, "tessaron: %s could not be loaded: %s\n", options.ConfigFile.c_str(),
                     loadProblem.empty() ? "unknown reason" : loadProblem.c_str());
        return 2;
    }

    HeadlessTransfer transfer;
    const std::string refusal = PrepareHeadlessTransfer(app, transfer);
    if (!refusal.empty()) {
        std::fprintf(stderr, "tessaron: %s\n", refusal.c_str());
        return 1;
    }
    int exitStatus = 0;
    RuntimeSession* running = nullptr;
    HeldLog heldLog([](const std::string& line) { std::fprintf(stderr, "tessaron: %s\n", line.c_str()); },
                    options.ExitOnLogError ? std::function<void()>([&] {
                        exitStatus = 1;
                        QTimer::singleShot(0, [&] {
                            if (running) running->Quit();
                        });
                    })
                                           : std::function<void()>());
    transfer.Ports.Held = &heldLog;

    app.SetMode(ActivationMode::Normal);
    if (!app.Serial().OpenPort()) return 1;

    if (!InstallSignalPipe()) {
        std::fprintf(stderr, "tessaron: cannot catch SIGINT and SIGTERM\n");
        app.Serial().ClosePort();
        return 1;
    }

    // Before the session, so that it outlives it.
    std::unique_ptr<MqttPublisher> publisher = OpenMqtt(app, options, transfer);
    transfer.Ports.Publisher = publisher.get();

    HeadlessView view;
    view.OnClose = [&exitStatus] { QCoreApplication::exit(exitStatus); };
    RuntimeSession session(app, view, transfer.Ports);
    running = &session;
    session.SetDateTimeShown(false);
    for (SessionParticipant* p : transfer.Participants) session.AddParticipant(*p);
    for (RecordObserver* o : transfer.Observers) session.AddRecordObserver(*o);
    // Hot keys belong to the desktop; a configuration's hot keys are told about once.
    HotKeyRegistration hotKeys(nullptr, [] {
        std::fprintf(stderr,
                     "tessaron: hot keys do nothing without the desktop program; this configuration's hot "
                     "keys are ignored\n");
    });
    session.AddParticipant(hotKeys);
    session.Activate();

    QSocketNotifier signalNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, [&session] {
        char buffer[16];
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        session.Quit();
    });

    // A lost device is told by the session through the view (one line on stderr).
    uint64_t droppedReported = 0;
    uint32_t lastDropReport = clock.TickCount();
    QtTickDriver ticks(session, clock, [&] {
        // Input dropped beyond the input buffer's bound: said at most once per second.
        const uint64_t dropped = app.Serial().DroppedInput();
        if (dropped > droppedReported && clock.TickCount() - lastDropReport >= 1000) {
            std::fprintf(
                stderr, "tessaron: %s: %llu received bytes dropped (input faster than it is processed)\n",
                app.Serial().PortName().c_str(), static_cast<unsigned long long>(dropped - droppedReported));
            droppedReported = dropped;
            lastDropReport = clock.TickCount();
        }
    });
    device.SetInputArrived([&ticks] { ticks.Wake(); });
    ticks.Start();

    const int status = qapp.exec();
    ticks.Stop();
    device.SetInputArrived({});
    session.Unload();
    if (heldLog.Holding())
        std::fprintf(stderr, "tessaron: %zu bytes of records could not be written to %s\n",
                     heldLog.HeldBytes(), config.LogFileName.c_str());
    RemoveSignalPipe();
    return status;
}

}  // namespace tessaron
