#include "platform/wayland/kwin_window_system.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>

#include "config/text_codec.h"
#include "platform/qt/program_launch.h"

namespace tessaron {

namespace {

constexpr const char* KwinService = "org.kde.KWin";
constexpr const char* ReportsPath = "/org/tessaron/KWinWindows";
// A KWin that has just started takes some seconds to run its first script.
constexpr int WaitListMs = 10000;

// The script that reports the windows: KWin 5 (clientList, activeClient) and 6 (windowList,
// activeWindow) alike. SERVICE is our bus name.
const char* const WatcherScript = R"js(
const service = SERVICE, path = "/org/tessaron/KWinWindows", iface = "org.tessaron.KWinWindows";
const list = () => workspace.windowList ? workspace.windowList() : workspace.clientList();
const active = () => workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient;
function tell(w) {
    if (!w || !w.normalWindow) return;
    callDBus(service, path, iface, "Window", String(w.internalId), String(w.caption),
             String(w.resourceClass), Boolean(w.minimized), w === active());
}
function watch(w) {
    if (!w) return;
    w.captionChanged.connect(() => tell(w));
    if (w.minimizedChanged) w.minimizedChanged.connect(() => tell(w));
}
list().forEach(w => { tell(w); watch(w); });
(workspace.windowAdded || workspace.clientAdded).connect(w => { tell(w); watch(w); });
(workspace.windowRemoved || workspace.clientRemoved).connect(
    w => callDBus(service, path, iface, "Removed", String(w.internalId)));
(workspace.windowActivated || workspace.clientActivated).connect(
    w => callDBus(service, path, iface, "Activated", w ? String(w.internalId) : ""));
if (workspace.clientMinimized) workspace.clientMinimized.connect(w => tell(w));
if (workspace.clientUnminimized) workspace.clientUnminimized.connect(w => tell(w));
callDBus(service, path, iface, "ListDone");
)js";

// A statement run on the window with the given id (a checked UUID), bound to `w`.
QString OnWindowScript(const QString& kwinId, const QString& statement) {
    return "const wanted = \"" + kwinId +
           "\";\n"
           "const all = workspace.windowList ? workspace.windowList() : workspace.clientList();\n"
           "for (const w of all) if (String(w.internalId) === wanted) { " +
           statement + " }\n";
}

// KWin answers at once; a call that waits longer is taken as failed (the record transfer
// waits meanwhile).
constexpr int CallTimeoutMs = 2000;

std::unique_ptr<QDBusInterface> Scripting() {
    auto scripting = std::make_unique<QDBusInterface>(KwinService, "/Scripting", "org.kde.kwin.Scripting",
                                                      QDBusConnection::sessionBus());
    scripting->setTimeout(CallTimeoutMs);
    return scripting;
}

}  // namespace

bool IsKwinWindowId(const QString& id) {
    static const QRegularExpression uuid(
        "^\\{?[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\}?$");
    return uuid.match(id).hasMatch();
}

QString RunKwinScript(const QString& source, const QString& pluginName, std::string& error) {
    QTemporaryFile file(QDir::tempPath() + "/tessaron-kwin-XXXXXX.js");
    if (!file.open() || file.write(source.toUtf8()) < 0 || !file.flush()) {
        error = "cannot write a KWin script";
        return {};
    }
    const std::unique_ptr<QDBusInterface> scripting = Scripting();
    scripting->call("unloadScript", pluginName);
    const QDBusReply<int> id = scripting->call("loadScript", file.fileName(), pluginName);
    if (!id.isValid() || id.value() < 0) {
        error = "KWin does not load scripts: " + id.error().message().toStdString();
        return {};
    }
    // KWin 6 serves the script under /Scripting/Script<id>, KWin 5 under /<id>.
    for (const QString& path :
         {"/Scripting/Script" + QString::number(id.value()), "/" + QString::number(id.value())}) {
        QDBusInterface script(KwinService, path, "org.kde.kwin.Script", QDBusConnection::sessionBus());
        script.setTimeout(CallTimeoutMs);
        if (script.call("run").type() == QDBusMessage::ReplyMessage) return pluginName;
    }
    error = "KWin loaded the script but does not run it";
    scripting->call("unloadScript", pluginName);
    return {};
}

void UnloadKwinScript(const QString& pluginName) { Scripting()->call("unloadScript", pluginName); }

WindowId KwinWindowReports::IdOf(const QString& kwinId) {
    for (const auto& [id, w] : Windows)
        if (w.KwinId == kwinId) return id;
    return 0;
}

void KwinWindowReports::Window(const QString& kwinId, const QString& caption, const QString& appId,
                               bool minimized, bool active) {
    if (!IsKwinWindowId(kwinId)) return;
    WindowId id = IdOf(kwinId);
    if (!id) id = next_++;
    auto& w = Windows[id];
    w.KwinId = kwinId;
    w.Title = caption.toStdString();
    w.AppId = appId.toStdString();
    w.Minimized = minimized;
    if (active && Active != id) {
        Active = id;
        w.LastActive = ++activations_;
    }
}

void KwinWindowReports::Removed(const QString& kwinId) {
    const WindowId id = IdOf(kwinId);
    Windows.erase(id);
    if (Active == id) Active = 0;
}

void KwinWindowReports::Activated(const QString& kwinId) {
    Active = IdOf(kwinId);
    if (Active) Windows[Active].LastActive = ++activations_;
}

void KwinWindowReports::ListDone() { Listed = true; }

std::unique_ptr<KwinWindowSystem> KwinWindowSystem::Create(std::string& error) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        error = "KWin's window list needs the session bus, which cannot be reached";
        return nullptr;
    }
    std::unique_ptr<KwinWindowSystem> windows(new KwinWindowSystem());
    windows->reports_ = std::make_unique<KwinWindowReports>();
    windows->objectPath_ = ReportsPath;
    if (!bus.registerObject(windows->objectPath_, windows->reports_.get(), QDBusConnection::ExportAllSlots)) {
        error = "cannot serve KWin's reports on the session bus";
        return nullptr;
    }
    // Our unique name goes into the script as a string; it holds only ':', '.' and digits.
    const QString service = bus.baseService();
    static const QRegularExpression uniqueName("^:[0-9.]+$");
    if (!uniqueName.match(service).hasMatch()) {
        error = "the session bus gave an unexpected name";
        return nullptr;
    }
    QString script = WatcherScript;
    script.replace("SERVICE", "\"" + service + "\"");
    windows->watcherPlugin_ = RunKwinScript(
        script, "tessaron-windows-" + QString::number(QCoreApplication::applicationPid()), error);
    if (windows->watcherPlugin_.isEmpty()) return nullptr;
    for (int waited = 0; !windows->reports_->Listed && waited < WaitListMs; waited += 10) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
    if (!windows->reports_->Listed) {
        error = "KWin's script did not report the windows";
        return nullptr;
    }
    return windows;
}

KwinWindowSystem::~KwinWindowSystem() {
    if (!watcherPlugin_.isEmpty()) UnloadKwinScript(watcherPlugin_);
    QDBusConnection::sessionBus().unregisterObject(objectPath_);
}

void KwinWindowSystem::TakeReports() {
    // The bus's calls to the reports object wait as posted events: delivered here, between two
    // keys, without running the rest of the event loop.
    QCoreApplication::sendPostedEvents(reports_.get());
}

std::vector<WindowId> KwinWindowSystem::TopLevelWindows() {
    TakeReports();
    std::vector<std::pair<uint64_t, WindowId>> order;
    for (const auto& [id, w] : reports_->Windows)
        order.emplace_back(id == reports_->Active ? UINT64_MAX : w.LastActive, id);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a > b; });
    std::vector<WindowId> ids;
    ids.reserve(order.size());
    for (const auto& [rank, id] : order) ids.push_back(id);
    return ids;
}

std::string KwinWindowSystem::WindowTitle(WindowId window) {
    const auto found = reports_->Windows.find(window);
    return found == reports_->Windows.end() ? std::string() : Utf8ToCp1252(found->second.Title);
}

std::string KwinWindowSystem::AppId(WindowId window) {
    const auto found = reports_->Windows.find(window);
    return found == reports_->Windows.end() ? std::string() : found->second.AppId;
}

WindowId KwinWindowSystem::ForegroundWindow() {
    TakeReports();
    return reports_->Active;
}

bool KwinWindowSystem::HasKeyboardFocus(WindowId window) {
    return window != 0 && ForegroundWindow() == window;
}

bool KwinWindowSystem::RunOnWindow(WindowId window, const QString& statement) {
    const auto found = reports_->Windows.find(window);
    if (found == reports_->Windows.end() || !IsKwinWindowId(found->second.KwinId)) return false;
    std::string error;
    const QString plugin =
        RunKwinScript(OnWindowScript(found->second.KwinId, statement),
                      "tessaron-action-" + QString::number(QCoreApplication::applicationPid()), error);
    if (plugin.isEmpty()) return false;
    UnloadKwinScript(plugin);
    return true;
}

bool KwinWindowSystem::Activate(WindowId window) {
    return RunOnWindow(window,
                       "if (workspace.activeWindow !== undefined) workspace.activeWindow = w; "
                       "else workspace.activeClient = w;");
}

bool KwinWindowSystem::IsMinimized(WindowId window) {
    TakeReports();
    const auto found = reports_->Windows.find(window);
    return found != reports_->Windows.end() && found->second.Minimized;
}

void KwinWindowSystem::Restore(WindowId window) { RunOnWindow(window, "w.minimized = false;"); }

void KwinWindowSystem::Show(WindowId window) {
    if (IsMinimized(window)) Restore(window);
}

void KwinWindowSystem::Minimize(WindowId window) { RunOnWindow(window, "w.minimized = true;"); }

LaunchResult KwinWindowSystem::Launch(const std::string& commandLine) { return LaunchProgram(commandLine); }

}  // namespace tessaron
