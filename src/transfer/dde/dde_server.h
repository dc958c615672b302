// The server side of data exchange: the items of the activated configuration (one per field,
// the record counter, the date/time display, the port's state, and how many records came and
// when the last did) served under "Tessaron" and the topic.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ports/clipboard.h"
#include "ports/clock.h"
#include "transfer/database/database_health.h"
#include "transfer/dde/data_exchange.h"

namespace tessaron {

class DdeServer : public DataExchangeProvider {
public:
    using ExecuteHandler = std::function<bool(const std::string& command)>;  // true: acknowledged

    // transport may be null: the items still exist, nobody outside can reach them.
    explicit DdeServer(DataExchangeServer* transport);
    ~DdeServer() override;

    // The topic is fixed by the first call; later calls keep it. Opens the transport; the
    // result tells whether other programs can reach the server.
    ExchangeOpenResult Start(const std::string& topic);
    void Stop();
    // True while other programs can reach the server.
    bool Serving() const { return serving_; }
    const std::string& Topic() const { return topic_; }

    void SetExecuteHandler(ExecuteHandler handler) { execute_ = std::move(handler); }

    // Items Field(1)..Field(count); new fields start empty.
    void SetFieldCount(int count);
    int FieldCount() const { return static_cast<int>(fields_.size()); }

    // Each update tells the hot links, even when the text is the same.
    void SetField(int field, const std::string& text);
    void SetRecordNumber(const std::string& text);
    void SetDateTime(const std::string& text);
    // The port's state ("open", "lost", "closed"); hot links hear of changes only.
    void SetPortState(const std::string& text);
    const std::string& PortState() const { return portState_; }
    // One more record was delivered at `time` (the text of LastRecordTime): RecordCount goes up
    // by one; hot links hear of both items.
    void CountRecord(const std::string& time);
    // The same for a record delivered at this local time; its text is written only when hot
    // links are told or the item is asked for, not for every record nobody can see.
    void CountRecord(const LocalDateTime& time);
    uint64_t RecordCount() const { return recordCount_; }
    const std::string& LastRecordTime() const;
    // The readings database's state (transfer/database/database_health.h); the same.
    void SetDatabaseState(const std::string& text);
    const std::string& DatabaseState() const { return databaseState_; }
    std::string Field(int field) const;
    const std::string& RecordNumber() const { return recordNumber_; }
    const std::string& DateTime() const { return dateTime_; }

    // Copy of one item: its paste-link and its text onto the clipboard. False for an unknown
    // item.
    bool CopyItem(const std::string& item, Clipboard& clipboard) const;

    std::optional<std::string> RequestItem(const std::string& item) override;
    std::vector<std::string> ItemNames() override;
    bool ExecuteCommand(const std::string& command) override;

private:
    std::optional<std::string> Lookup(const std::string& item) const;
    void Notify(const std::string& item, const std::string& value);

    DataExchangeServer* transport_;
    std::string topic_;
    bool topicFixed_ = false;
    bool serving_ = false;
    std::vector<std::string> fields_;
    std::string recordNumber_, dateTime_;
    std::string portState_ = "closed";
    uint64_t recordCount_ = 0;
    mutable std::string lastRecordTime_;
    mutable std::optional<LocalDateTime> unwrittenTime_;  // the last record's, not yet in lastRecordTime_
    std::string databaseState_ = DatabaseOff;
    ExecuteHandler execute_;
};

}  // namespace tessaron
