// The client side of data exchange on the session bus: hot links to another server's item
// (current value by Request, then its ItemChanged signals) and execute conversations, both
// watching the owner of the server's bus name.
#pragma once

#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>
#include <memory>

#include "transfer/dde/data_exchange.h"

namespace tessaron {

// Timeout of the Request that starts a link.
inline constexpr int LinkRequestTimeoutMs = 1000;

class DBusItemLink : public QObject, public DataExchangeLink {
    Q_OBJECT

public:
    DBusItemLink(const QString& connectionName, const QString& busName, const QString& item,
                 LinkCallbacks callbacks);
    ~DBusItemLink() override;

    bool Subscribe();
    void SetReady() { ready_ = true; }

private Q_SLOTS:
    void OnItemChanged(const QString& item, const QString& value);
    void OnOwnerGone();

private:
    QString connectionName_, busName_, item_;
    LinkCallbacks callbacks_;
    QDBusServiceWatcher watcher_;
    bool subscribed_ = false;
    bool ready_ = false;
    bool broken_ = false;
};

class DBusConversation : public QObject, public DataExchangeConversation {
    Q_OBJECT

public:
    DBusConversation(const QString& connectionName, const QString& busName,
                     std::function<void()> onDisconnect);

    bool Execute(const std::string& command, uint32_t timeoutMs) override;

private Q_SLOTS:
    void OnOwnerGone();

private:
    QString connectionName_, busName_;
    std::function<void()> onDisconnect_;
    QDBusServiceWatcher watcher_;
    bool closed_ = false;
};

class DBusDataExchangeClient : public DataExchangeClient {
public:
    DBusDataExchangeClient();
    ~DBusDataExchangeClient() override;

    // False when there is no session bus.
    bool Available() const;

    std::optional<EstablishedLink> Link(const std::string& application, const std::string& topic,
                                        const std::string& item, LinkCallbacks callbacks) override;
    std::unique_ptr<DataExchangeConversation> Connect(const std::string& application,
                                                      const std::string& topic,
                                                      std::function<void()> onDisconnect) override;

private:
    QString connectionName_;
};

}  // namespace tessaron
