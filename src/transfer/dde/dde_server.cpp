#include "transfer/dde/dde_server.h"

#include "transfer/dde/dde_names.h"
#include "transfer/dde/execute_string.h"
#include "transfer/publish/record_json.h"

namespace tessaron {

DdeServer::DdeServer(DataExchangeServer* transport) : transport_(transport) {}

DdeServer::~DdeServer() { Stop(); }

ExchangeOpenResult DdeServer::Start(const std::string& topic) {
    if (!topicFixed_) {
        topic_ = topic;
        topicFixed_ = true;
    }
    if (serving_) return {true, {}};
    if (!transport_) return {false, "no data-exchange transport"};
    ExchangeOpenResult result = transport_->Open(DdeApplicationName, topic_, *this);
    serving_ = result.Ok;
    return result;
}

void DdeServer::Stop() {
    if (serving_ && transport_) transport_->Close();
    serving_ = false;
}

void DdeServer::SetFieldCount(int count) { fields_.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

void DdeServer::SetField(int field, const std::string& text) {
    if (field < 1 || field > FieldCount()) return;
    fields_[static_cast<std::size_t>(field - 1)] = text;
    // The item name is built only when someone can be told.
    if (serving_ && transport_) Notify(FieldItemName(field), text);
}

void DdeServer::SetRecordNumber(const std::string& text) {
    recordNumber_ = text;
    Notify(RecordNumberItem, text);
}

void DdeServer::SetDateTime(const std::string& text) {
    dateTime_ = text;
    Notify(DateTimeItem, text);
}

void DdeServer::SetPortState(const std::string& text) {
    if (text == portState_) return;
    portState_ = text;
    Notify(PortStateItem, text);
}

void DdeServer::CountRecord(const std::string& time) {
    ++recordCount_;
    unwrittenTime_.reset();
    lastRecordTime_ = time;
    Notify(RecordCountItem, std::to_string(recordCount_));
    Notify(LastRecordTimeItem, lastRecordTime_);
}

void DdeServer::CountRecord(const LocalDateTime& time) {
    if (serving_ && transport_) {
        CountRecord(IsoLocalTime(time));
        return;
    }
    ++recordCount_;
    unwrittenTime_ = time;
}

const std::string& DdeServer::LastRecordTime() const {
    if (unwrittenTime_) {
        lastRecordTime_ = IsoLocalTime(*unwrittenTime_);
        unwrittenTime_.reset();
    }
    return lastRecordTime_;
}

void DdeServer::SetDatabaseState(const std::string& text) {
    if (text == databaseState_) return;
    databaseState_ = text;
    Notify(DatabaseStateItem, text);
}

std::string DdeServer::Field(int field) const {
    if (field < 1 || field > FieldCount()) return {};
    return fields_[static_cast<std::size_t>(field - 1)];
}

bool DdeServer::CopyItem(const std::string& item, Clipboard& clipboard) const {
    const auto value = Lookup(item);
    if (!value) return false;
    clipboard.SetTextAndLink(*value, ServerLinkText(topic_, item));
    return true;
}

std::optional<std::string> DdeServer::RequestItem(const std::string& item) { return Lookup(item); }

std::vector<std::string> DdeServer::ItemNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= FieldCount(); ++i) names.push_back(FieldItemName(i));
    names.emplace_back(RecordNumberItem);
    names.emplace_back(DateTimeItem);
    names.emplace_back(PortStateItem);
    names.emplace_back(RecordCountItem);
    names.emplace_back(LastRecordTimeItem);
    names.emplace_back(DatabaseStateItem);
    return names;
}

bool DdeServer::ExecuteCommand(const std::string& command) { return execute_ ? execute_(command) : false; }

// Item names are matched without regard to case, as link names always were.
std::optional<std::string> DdeServer::Lookup(const std::string& item) const {
    const std::string wanted = UpperText(item);
    if (wanted == UpperText(RecordNumberItem)) return recordNumber_;
    if (wanted == UpperText(DateTimeItem)) return dateTime_;
    if (wanted == UpperText(PortStateItem)) return portState_;
    if (wanted == UpperText(RecordCountItem)) return std::to_string(recordCount_);
    if (wanted == UpperText(LastRecordTimeItem)) return LastRecordTime();
    if (wanted == UpperText(DatabaseStateItem)) return databaseState_;
    for (int i = 1; i <= FieldCount(); ++i)
        if (wanted == UpperText(FieldItemName(i))) return fields_[static_cast<std::size_t>(i - 1)];
    return std::nullopt;
}

void DdeServer::Notify(const std::string& item, const std::string& value) {
    if (serving_ && transport_) transport_->NotifyItemChanged(item, value);
}

}  // namespace tessaron
