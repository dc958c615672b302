#include "app/station/station.h"

#include "app/station/database_start.h"
#include "app/station/mqtt_start.h"
#include "config/modes.h"
#include "ports/text_translator.h"
#include "transfer/dde/dde_names.h"

namespace tessaron {

namespace {

TransferPorts TransferOf(KeystrokeRelay& keys, DataExchangeSession& exchange, const StationOptions& options,
                         DeliveryTrouble* trouble) {
    TransferPorts ports;
    ports.Keys = &keys;
    ports.Dde = &exchange.ExecuteClient();
    ports.Log = options.Log;
    ports.Held = options.Held;
    ports.Trouble = trouble;
    return ports;
}

DataExchangeSession::Ports ExchangePorts(const StationBackends& backends) {
    DataExchangeSession::Ports ports;
    ports.Server = backends.ExchangeServer;
    ports.Client = backends.ExchangeClient;
    ports.Clip = backends.Clip;
    ports.Notice = backends.ExchangeNotice;
    return ports;
}

}  // namespace

Station::Station(Application& app, RuntimeView& view, const StationBackends& backends,
                 const StationOptions& options)
    : app_(app),
      options_(options),
      keys_(app.Config(), backends.OpenKeystrokes,
            [this](const std::string& reason) { KeystrokesCannotOpen(reason); }),
      hotKeys_(backends.HotKeys, backends.HotKeysUnavailable),
      exchange_(std::make_unique<DataExchangeSession>(app, ExchangePorts(backends))),
      notices_(backends.Notifier ? std::make_unique<TroubleNotices>(*backends.Notifier) : nullptr),
      session_(app, view, TransferOf(keys_, *exchange_, options, notices_.get())) {
    if (backends.ExchangeInEveryMode || app.Config().TransferMode == TransferMode::DdeServer) {
        exchange_->Attach(session_);
        exchangeAttached_ = true;
    }
    session_.AddParticipant(hotKeys_);
    if (notices_) {
        session_.AddOutlet(*notices_);
        keys_.SetTrouble(notices_.get());
    }
}

Station::~Station() {
    if (notices_) session_.RemoveOutlet(*notices_);
    for (const auto& outlet : outlets_) session_.RemoveOutlet(*outlet);
    exchange_.reset();
}

void Station::Activate() {
    if (!started_) StartOutlets();
    started_ = true;
    session_.Activate();
}

// Every outlet of a run, one line each. They start with the first activation, once the
// port has its name.
void Station::StartOutlets() {
    Attach(StartBroker());
    Attach(StartReadingsDatabase());
}

void Station::Attach(std::unique_ptr<RecordOutlet> outlet) {
    if (!outlet) return;
    session_.AddOutlet(*outlet);
    outlets_.push_back(std::move(outlet));
}

// The MQTT broker the settings (or --mqtt) name.
std::unique_ptr<RecordOutlet> Station::StartBroker() {
    StartedMqtt mqtt = StartMqtt(app_, options_.MqttUrl, ServerTopic(app_.Config(), app_.Serial().PortName()),
                                 options_.Report);
    if (mqtt.Publisher && mqtt.AcceptCommands) {
        // The broker's commands run on the session like the data exchange's.
        if (!exchangeAttached_) exchange_->Attach(session_);
        exchangeAttached_ = true;
        mqtt.Publisher->SetCommandHandler(
            [this](const std::string& command) { return exchange_->Execute(command); });
    }
    return std::move(mqtt.Publisher);
}

// The readings database the settings (or --db) name; its state is the data-exchange item
// DatabaseState.
std::unique_ptr<RecordOutlet> Station::StartReadingsDatabase() {
    DatabaseStartPorts ports;
    ports.Report = options_.Report;
    ports.ReportAtEnd = options_.ReportAtEnd;
    ports.StateChanged = [this](const std::string& state) {
        exchange_->Server().SetDatabaseState(state);
        if (options_.DatabaseStateChanged) options_.DatabaseStateChanged(state);
    };
    return StartDatabase(app_, options_.DatabaseUrl, ServerTopic(app_.Config(), app_.Serial().PortName()),
                         ports);
}

// A reload into Send Keystrokes mode where keystrokes cannot be typed.
void Station::KeystrokesCannotOpen(const std::string& reason) {
    Message message;
    message.Text = reason;
    message.Title = TranslateText("Keystrokes", "Tessaron Error");
    message.Icon = MessageIcon::Exclamation;
    message.Detail = TranslateText("Keystrokes", "Records of this configuration are shown but not typed.");
    app_.Prompts().ShowMessage(message);
}

}  // namespace tessaron
