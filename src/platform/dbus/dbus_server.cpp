#include "platform/dbus/dbus_server.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <atomic>

#include "platform/dbus/bus_names.h"
#include "platform/dbus/bus_text.h"

namespace tessaron {

namespace {

// At most this much of a caller's name goes back in an error: a name of megabytes would
// otherwise come back whole.
constexpr qsizetype MaxQuotedName = 200;

QString QuotedName(const QString& name) {
    return name.size() <= MaxQuotedName ? name : name.left(MaxQuotedName) + QStringLiteral("...");
}

}  // namespace

QString DataExchangeObject::Request(const QString& item) {
    const auto value = provider_.RequestItem(FromBusText(item));
    if (!value) {
        sendErrorReply(QStringLiteral("org.tessaron.DataExchange1.Error.UnknownItem"),
                       QStringLiteral("No item named ") + QuotedName(item));
        return {};
    }
    return ToBusText(*value);
}

bool DataExchangeObject::Execute(const QString& command) {
    return provider_.ExecuteCommand(FromBusText(command));
}

bool DataExchangeObject::Poke(const QString&, const QString&) { return false; }

QStringList DataExchangeObject::Items() {
    QStringList names;
    for (const std::string& name : provider_.ItemNames()) names << ToBusText(name);
    return names;
}

namespace {

QString NextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("tessaron-dde-server-%1").arg(++counter);
}

}  // namespace

DBusDataExchangeServer::DBusDataExchangeServer() : connectionName_(NextConnectionName()) {}

DBusDataExchangeServer::~DBusDataExchangeServer() {
    Close();
    QDBusConnection::disconnectFromBus(connectionName_);
}

ExchangeOpenResult DBusDataExchangeServer::Open(const std::string& application, const std::string& topic,
                                                DataExchangeProvider& provider) {
    Close();
    // A connection of its own, so that several servers and clients can live in one program.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_);
    if (!bus.isConnected()) {
        const QString reason = bus.lastError().message();
        QDBusConnection::disconnectFromBus(connectionName_);
        return {false, "no D-Bus session bus is available" +
                           (reason.isEmpty() ? std::string() : " (" + reason.toStdString() + ")")};
    }
    const QString name = QString::fromStdString(DataExchangeBusName(application, topic));
    object_ = std::make_unique<DataExchangeObject>(provider);
    if (!bus.registerObject(QString::fromLatin1(DataExchangeObjectPath), object_.get(),
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)) {
        object_.reset();
        return {false, "cannot export " + std::string(DataExchangeObjectPath) + " on the session bus"};
    }
    if (!bus.registerService(name)) {
        bus.unregisterObject(QString::fromLatin1(DataExchangeObjectPath));
        object_.reset();
        return {false, "the bus name " + name.toStdString() +
                           " is taken (another program serves this application and topic)"};
    }
    busName_ = name;
    open_ = true;
    return {true, {}};
}

void DBusDataExchangeServer::Close() {
    if (!open_) return;
    QDBusConnection bus(connectionName_);
    bus.unregisterService(busName_);
    bus.unregisterObject(QString::fromLatin1(DataExchangeObjectPath));
    object_.reset();
    busName_.clear();
    open_ = false;
}

void DBusDataExchangeServer::NotifyItemChanged(const std::string& item, const std::string& value) {
    if (!open_) return;
    QDBusMessage signal =
        QDBusMessage::createSignal(QString::fromLatin1(DataExchangeObjectPath),
                                   QString::fromLatin1(DataExchangeInterface), QStringLiteral("ItemChanged"));
    signal << ToBusText(item) << ToBusText(value);
    QDBusConnection(connectionName_).send(signal);
}

}  // namespace tessaron
