#include "platform/wayland/kglobalaccel_hot_keys.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QList>
#include <QStringList>
#include <cerrno>

namespace tessaron {

namespace {

constexpr const char* Service = "org.kde.kglobalaccel";
constexpr const char* Component = "tessaron";
// setShortcut flags: set now, and not the stored one from an earlier run.
constexpr uint SetPresent = 2, NoAutoloading = 4;

// One action per hot key and program run: two Tessarons (two ports) each hold their own.
QString ActionName(qint64 pid, int id) {
    return "hot-key-" + QString::number(pid) + "-" + QString::number(id);
}

QStringList ActionId(int id) {
    return {Component, ActionName(QCoreApplication::applicationPid(), id), "Tessaron",
            "Hot key " + QString::number(id + 1)};
}

// The program run an action name belongs to; 0 when it is none of ours.
qint64 RunOfAction(const QString& name) {
    const QStringList parts = name.split('-');
    if (parts.size() != 4 || parts[0] != "hot" || parts[1] != "key") return 0;
    return parts[2].toLongLong();
}

// A service that does not answer in this time is taken as gone: registering runs at activation.
constexpr int CallTimeoutMs = 2000;

std::unique_ptr<QDBusInterface> Accel() {
    auto accel = std::make_unique<QDBusInterface>(Service, "/kglobalaccel", "org.kde.KGlobalAccel",
                                                  QDBusConnection::sessionBus());
    accel->setTimeout(CallTimeoutMs);
    return accel;
}

int QtKey(int vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
    if (vk >= 112 && vk <= 135) return Qt::Key_F1 + (vk - 112);
    if (vk >= 96 && vk <= 105) return Qt::Key_0 + (vk - 96);  // with Qt::KeypadModifier below
    switch (vk) {
        case 8:
            return Qt::Key_Backspace;
        case 9:
            return Qt::Key_Tab;
        case 13:
            return Qt::Key_Return;
        case 19:
            return Qt::Key_Pause;
        case 27:
            return Qt::Key_Escape;
        case 32:
            return Qt::Key_Space;
        case 33:
            return Qt::Key_PageUp;
        case 34:
            return Qt::Key_PageDown;
        case 35:
            return Qt::Key_End;
        case 36:
            return Qt::Key_Home;
        case 37:
            return Qt::Key_Left;
        case 38:
            return Qt::Key_Up;
        case 39:
            return Qt::Key_Right;
        case 40:
            return Qt::Key_Down;
        case 42:
        case 44:
            return Qt::Key_Print;
        case 45:
            return Qt::Key_Insert;
        case 46:
            return Qt::Key_Delete;
        case 106:
            return Qt::Key_Asterisk;
        case 107:
            return Qt::Key_Plus;
        case 109:
            return Qt::Key_Minus;
        case 110:
            return Qt::Key_Period;
        case 111:
            return Qt::Key_Slash;
        case 186:
            return Qt::Key_Semicolon;
        case 187:
            return Qt::Key_Equal;
        case 188:
            return Qt::Key_Comma;
        case 189:
            return Qt::Key_Minus;
        case 190:
            return Qt::Key_Period;
        case 191:
            return Qt::Key_Slash;
        case 192:
            return Qt::Key_QuoteLeft;
        case 219:
            return Qt::Key_BracketLeft;
        case 220:
            return Qt::Key_Backslash;
        case 221:
            return Qt::Key_BracketRight;
        case 222:
            return Qt::Key_Apostrophe;
        default:
            return 0;
    }
}

}  // namespace

int QtKeyCombination(uint32_t modifiers, int virtualKey) {
    const int key = QtKey(virtualKey);
    if (!key) return 0;
    int combination = key;
    if (virtualKey >= 96 && virtualKey <= 111) combination |= Qt::KeypadModifier;
    if (modifiers & HotKeyModShift) combination |= Qt::ShiftModifier;
    if (modifiers & HotKeyModControl) combination |= Qt::ControlModifier;
    if (modifiers & HotKeyModAlt) combination |= Qt::AltModifier;
    return combination;
}

std::unique_ptr<KGlobalAccelHotKeys> KGlobalAccelHotKeys::Open(std::string& error) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(Service).value()) {
        error = "KDE's global shortcut service (org.kde.kglobalaccel) is not on the session bus";
        return nullptr;
    }
    qDBusRegisterMetaType<QList<int>>();
    std::unique_ptr<KGlobalAccelHotKeys> hotKeys(new KGlobalAccelHotKeys());
    // The component's object exists once it has an action; its signal is matched by name.
    bus.connect(Service, QString("/component/") + Component, "org.kde.kglobalaccel.Component",
                "globalShortcutPressed", hotKeys.get(), SLOT(OnPressed(QString, QString, qlonglong)));
    hotKeys->ForgetEndedRuns();
    return hotKeys;
}

KGlobalAccelHotKeys::~KGlobalAccelHotKeys() {
    while (!keys_.empty()) Unregister(keys_.begin()->first);
}

bool KGlobalAccelHotKeys::Register(int id, uint32_t modifiers, int virtualKey) {
    const int combination = QtKeyCombination(modifiers, virtualKey);
    if (!combination || keys_.count(id)) return false;
    for (const auto& [other, held] : keys_)
        if (held == combination) return false;
    const std::unique_ptr<QDBusInterface> accel = Accel();
    accel->call("doRegister", ActionId(id));
    const QDBusReply<QList<int>> given =
        accel->call("setShortcut", ActionId(id), QVariant::fromValue(QList<int>{combination}),
                    SetPresent | NoAutoloading);
    if (!given.isValid() || given.value().isEmpty() || given.value().first() != combination) {
        // Taken by another action: ours goes again.
        accel->call("unRegister", ActionId(id));
        return false;
    }
    keys_[id] = combination;
    return true;
}

void KGlobalAccelHotKeys::Unregister(int id) {
    if (!keys_.erase(id)) return;
    Accel()->call("unRegister", ActionId(id));
}

void KGlobalAccelHotKeys::SetCallback(Callback callback) { callback_ = std::move(callback); }

void KGlobalAccelHotKeys::ForgetEndedRuns() {
    // A run that ended without unregistering (killed, crashed) left its shortcuts behind,
    // holding their combinations for nobody.
    QDBusInterface component(Service, QString("/component/") + Component, "org.kde.kglobalaccel.Component",
                             QDBusConnection::sessionBus());
    component.setTimeout(CallTimeoutMs);
    const QDBusReply<QStringList> names = component.call("shortcutNames");
    if (!names.isValid()) return;
    for (const QString& name : names.value()) {
        const qint64 pid = RunOfAction(name);
        // Only runs that are gone: kill(pid, 0) finds no such process.
        if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        Accel()->call("unRegister", QStringList{Component, name, "Tessaron", ""});
    }
}

void KGlobalAccelHotKeys::OnPressed(const QString& component, const QString& action, qlonglong) {
    if (component != Component || RunOfAction(action) != QCoreApplication::applicationPid()) return;
    bool ok = false;
    const int id = action.section('-', 3).toInt(&ok);
    if (ok && keys_.count(id) && callback_) callback_(id);
}

}  // namespace tessaron
