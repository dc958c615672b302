#include "platform/dbus/dbus_client.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <atomic>

#include "platform/dbus/bus_names.h"
#include "platform/dbus/bus_text.h"

namespace tessaron {

namespace {

QString Path() { return QString::fromLatin1(DataExchangeObjectPath); }
QString Interface() { return QString::fromLatin1(DataExchangeInterface); }

bool HasOwner(QDBusConnection& bus, const QString& name) {
    QDBusConnectionInterface* iface = bus.interface();
    if (!iface) return false;
    const QDBusReply<bool> reply = iface->isServiceRegistered(name);
    return reply.isValid() && reply.value();
}

QString NextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("tessaron-dde-client-%1").arg(++counter);
}

}  // namespace

DBusItemLink::DBusItemLink(const QString& connectionName, const QString& busName, const QString& item,
                           LinkCallbacks callbacks)
    : connectionName_(connectionName),
      busName_(busName),
      item_(item),
      callbacks_(std::move(callbacks)),
      watcher_(busName, QDBusConnection(connectionName),
               QDBusServiceWatcher::WatchForUnregistration | QDBusServiceWatcher::WatchForOwnerChange) {
    connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, this, &DBusItemLink::OnOwnerGone);
}

DBusItemLink::~DBusItemLink() {
    if (subscribed_)
        QDBusConnection(connectionName_)
            .disconnect(busName_, Path(), Interface(), QStringLiteral("ItemChanged"), QStringList{item_},
                        QStringLiteral("ss"), this, SLOT(OnItemChanged(QString, QString)));
}

bool DBusItemLink::Subscribe() {
    // Matched on arg0 by the bus, so only this item's changes travel here.
    subscribed_ =
        QDBusConnection(connectionName_)
            .connect(busName_, Path(), Interface(), QStringLiteral("ItemChanged"), QStringList{item_},
                     QStringLiteral("ss"), this, SLOT(OnItemChanged(QString, QString)));
    return subscribed_;
}

void DBusItemLink::OnItemChanged(const QString& item, const QString& value) {
    // Changes that cross the first Request are already in the value it returned.
    if (!ready_ || broken_ || item != item_) return;
    if (callbacks_.Data) callbacks_.Data(FromBusText(value));
}

void DBusItemLink::OnOwnerGone() {
    if (broken_) return;
    broken_ = true;
    if (callbacks_.Error) callbacks_.Error();
}

DBusConversation::DBusConversation(const QString& connectionName, const QString& busName,
                                   std::function<void()> onDisconnect)
    : connectionName_(connectionName),
      busName_(busName),
      onDisconnect_(std::move(onDisconnect)),
      watcher_(busName, QDBusConnection(connectionName),
               QDBusServiceWatcher::WatchForUnregistration | QDBusServiceWatcher::WatchForOwnerChange) {
    connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, this, &DBusConversation::OnOwnerGone);
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString& oldOwner, const QString&) {
                if (!oldOwner.isEmpty()) OnOwnerGone();
            });
}

bool DBusConversation::Execute(const std::string& command, uint32_t timeoutMs) {
    if (closed_) return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(busName_, Path(), Interface(), QStringLiteral("Execute"));
    call << ToBusText(command);
    // Events keep flowing while the answer is awaited, so this program's own server can
    // answer even when it is the target.
    const QDBusMessage reply =
        QDBusConnection(connectionName_).call(call, QDBus::BlockWithGui, static_cast<int>(timeoutMs));
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().first().toBool();
}

void DBusConversation::OnOwnerGone() {
    if (closed_) return;
    closed_ = true;
    if (onDisconnect_) onDisconnect_();
}

DBusDataExchangeClient::DBusDataExchangeClient() : connectionName_(NextConnectionName()) {
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_);
}

DBusDataExchangeClient::~DBusDataExchangeClient() { QDBusConnection::disconnectFromBus(connectionName_); }

bool DBusDataExchangeClient::Available() const { return QDBusConnection(connectionName_).isConnected(); }

std::optional<EstablishedLink> DBusDataExchangeClient::Link(const std::string& application,
                                                            const std::string& topic, const std::string& item,
                                                            LinkCallbacks callbacks) {
    QDBusConnection bus(connectionName_);
    if (!bus.isConnected()) return std::nullopt;
    const QString name = QString::fromStdString(DataExchangeBusName(application, topic));
    if (!HasOwner(bus, name)) return std::nullopt;

    auto link = std::make_unique<DBusItemLink>(connectionName_, name, ToBusText(item), std::move(callbacks));
    if (!link->Subscribe()) return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(name, Path(), Interface(), QStringLiteral("Request"));
    call << ToBusText(item);
    const QDBusMessage reply = bus.call(call, QDBus::BlockWithGui, LinkRequestTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    link->SetReady();
    EstablishedLink established;
    established.CurrentValue = FromBusText(reply.arguments().first().toString());
    established.Link = std::move(link);
    return established;
}

std::unique_ptr<DataExchangeConversation> DBusDataExchangeClient::Connect(
    const std::string& application, const std::string& topic, std::function<void()> onDisconnect) {
    QDBusConnection bus(connectionName_);
    if (!bus.isConnected()) return nullptr;
    const QString name = QString::fromStdString(DataExchangeBusName(application, topic));
    if (!HasOwner(bus, name)) return nullptr;
    return std::make_unique<DBusConversation>(connectionName_, name, std::move(onDisconnect));
}

}  // namespace tessaron
