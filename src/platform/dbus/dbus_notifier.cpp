#include "platform/dbus/dbus_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include "platform/dbus/bus_text.h"

namespace tessaron {
namespace {

constexpr const char* AppName = "Tessaron";
// The icon and the desktop entry the program installs.
constexpr const char* DesktopEntry = "org.tessaron.Tessaron";
// The urgency levels of the desktop notification protocol.
constexpr uchar UrgencyNormal = 1;
constexpr uchar UrgencyCritical = 2;
// The server's own expiry.
constexpr int DefaultTimeout = -1;

}  // namespace

DBusDesktopNotifier::DBusDesktopNotifier(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {}

void DBusDesktopNotifier::Notify(const DesktopNotice& notice) {
    if (!bus_.isConnected()) return;
    QVariantMap hints;
    hints.insert(
        QStringLiteral("urgency"),
        QVariant::fromValue(notice.Urgency == NoticeUrgency::Critical ? UrgencyCritical : UrgencyNormal));
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(DesktopEntry));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(NotificationsService), QString::fromLatin1(NotificationsPath),
        QString::fromLatin1(NotificationsService), QStringLiteral("Notify"));
    const auto last = shown_.find(notice.Topic);
    call << QString::fromLatin1(AppName) << (last == shown_.end() ? 0u : last->second)
         << QString::fromLatin1(DesktopEntry) << ToBusMessageText(notice.Summary)
         << ToBusMessageText(notice.Body) << QStringList() << hints << DefaultTimeout;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    const NoticeTopic topic = notice.Topic;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, topic](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint32_t> reply = *w;
        if (!reply.isError()) {
            shown_[topic] = reply.value();
            ++answered_;
        }
        w->deleteLater();
    });
}

}  // namespace tessaron
