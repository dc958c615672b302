// The data-exchange server on the session bus: owns the bus name of its application and
// topic, answers Request, Items and Execute, refuses Poke and signals ItemChanged.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "transfer/dde/data_exchange.h"

namespace tessaron {

class DataExchangeObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tessaron.DataExchange1")

public:
    explicit DataExchangeObject(DataExchangeProvider& provider) : provider_(provider) {}

public Q_SLOTS:
    QString Request(const QString& item);
    bool Execute(const QString& command);
    bool Poke(const QString& item, const QString& value);
    QStringList Items();

Q_SIGNALS:
    void ItemChanged(const QString& item, const QString& value);

private:
    DataExchangeProvider& provider_;
};

class DBusDataExchangeServer : public DataExchangeServer {
public:
    DBusDataExchangeServer();
    ~DBusDataExchangeServer() override;

    ExchangeOpenResult Open(const std::string& application, const std::string& topic,
                            DataExchangeProvider& provider) override;
    void Close() override;
    void NotifyItemChanged(const std::string& item, const std::string& value) override;

    // The bus name while open.
    const QString& BusName() const { return busName_; }

private:
    QString connectionName_;
    QString busName_;
    std::unique_ptr<DataExchangeObject> object_;
    bool open_ = false;
};

}  // namespace tessaron
