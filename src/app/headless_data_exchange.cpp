#include "app/headless_data_exchange.h"

#include "platform/dbus/dbus_client.h"
#include "platform/dbus/dbus_server.h"
#include "runtime/data_exchange_session.h"

namespace tessaron {

namespace {

struct Parts {
    DBusDataExchangeServer Server;
    DBusDataExchangeClient Client;
    std::unique_ptr<DataExchangeSession> Session;
};

}  // namespace

HeadlessDataExchange MakeHeadlessDataExchange(Application& app,
                                              std::function<void(const std::string&)> notice) {
    auto parts = std::make_shared<Parts>();
    DataExchangeSession::Ports ports;
    ports.Server = &parts->Server;
    ports.Client = &parts->Client;
    ports.Notice = std::move(notice);
    parts->Session = std::make_unique<DataExchangeSession>(app, ports);

    HeadlessDataExchange result;
    DataExchangeSession* session = parts->Session.get();
    result.ExecuteClient = &session->ExecuteClient();
    result.Participant = session;
    result.Outlet = session;
    result.BusName = [server = &parts->Server] { return server->BusName().toStdString(); };
    result.Execute = [session](const std::string& command) { return session->Execute(command); };
    result.Owner = parts;
    return result;
}

}  // namespace tessaron
