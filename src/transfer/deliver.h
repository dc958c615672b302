// The transfer dispatcher: shows each processed record in the runtime window, counts it and
// delivers it by TransferMode (keystrokes, data-exchange items and execute, or the log file).
#pragma once

#include <string>
#include <vector>

#include "config/configuration.h"
#include "engine/engine.h"
#include "engine/field_table.h"
#include "ports/clock.h"
#include "ports/sound.h"
#include "ports/user_prompts.h"
#include "transfer/delivery_ports.h"
#include "transfer/disk_log.h"
#include "transfer/held_log.h"
#include "transfer/outlet.h"

namespace tessaron {

class Dispatcher : public RecordDelivery {
public:
    // Any port may be null: the step that needs it is skipped.
    struct Ports {
        RecordView* View = nullptr;
        KeystrokeTransfer* Keys = nullptr;
        DdeCommandClient* Dde = nullptr;
        AcquisitionControl* Session = nullptr;
        LogSink* Log = nullptr;
        Clock* Time = nullptr;
        Sound* Beeper = nullptr;
        UserPrompts* Prompts = nullptr;
        // Set when nobody can answer a log error: failed records are held and retried.
        HeldLog* Held = nullptr;
        // Told of every record, in every transfer mode: the session's outlets.
        RecordOutlet* Outlet = nullptr;
        // Told when the log file cannot be written and when it can again.
        DeliveryTrouble* Trouble = nullptr;
    };

    Dispatcher(const Configuration& config, FieldTable& fields, const Ports& ports);

    void SetPorts(const Ports& ports) { ports_ = ports; }
    // Null while nobody listens: the record's texts are then not collected.
    void SetOutlet(RecordOutlet* outlet) { ports_.Outlet = outlet; }
    // At activation: the execute client is used only in DDE Server mode with a DdeCommand.
    void Activate();
    bool DdeCommandEnabled() const { return ddeCommandEnabled_; }

    // Log To Disk collects the records of a tick and FlushLog writes them: one open (at the
    // tick's first record), one write and one close per tick. Errors are answered record by
    // record as when each record had its own write: a failed open asks at once, and Cancel
    // stops reading for the tick; a failed write of the tick's records asks for the record
    // it broke off in, Retry writes only the rest of that record and the records after it
    // are written one by one, each asking again on failure; Cancel loses that record's rest
    // and the records after it (the reset discards the input they came from).
    bool Deliver() override;
    void FlushLog();
    // True while records wait for the log file (not yet flushed, or held after a failure).
    bool LogPending() const { return !logBatch_.empty() || (ports_.Held && ports_.Held->Holding()); }

    // The record number box was given this text by someone else (emptied by a reset); also
    // what counting goes on from while nothing watches the boxes (RecordView::BoxesWatched).
    void RecordNumberShown(const std::string& text);
    // The number of the last record, as the record number box shows it.
    const std::string& RecordNumber() const { return recordNumber_; }

private:
    // Gives the view the field texts (when it is watched), collects them for the outlet
    // (the first showing of a record) and empties the slots when asked.
    void ShowFields(bool emptySlots, bool watched);
    // The record's text appended to the tick's log records (from logStart_ on), kept when the
    // log file takes it.
    void AddToLog();
    // True when every record of the tick reached the file in the end.
    bool WriteRestRecordByRecord(size_t written, const std::string& error);
    void CountRecord(bool watched);
    void TellOutlet();

    const Configuration& config_;
    FieldTable& fields_;
    Ports ports_;
    bool ddeCommandEnabled_ = false;
    std::string logBatch_;  // records delivered to the log since the last flush
    size_t logStart_ = 0;   // where the record being delivered begins in logBatch_
    size_t logBatchRecords_ = 0;
    std::vector<size_t> logRecordEnds_;  // where each record of logBatch_ ends
    bool logOpen_ = false;               // the sink was opened for this tick's records
    std::string recordNumber_;           // the record number last written to the view
    bool numberIsPlain_ = false;         // recordNumber_ can be counted on digit by digit
    bool wasWatched_ = true;             // the view was watched at the last record
    DeliveredRecord delivered_;          // what the outlet is told, reused from record to record
    size_t deliveredFields_ = 0;         // fields of delivered_ filled for this record
    bool collectFields_ = false;         // the next showing of the fields is collected into delivered_
};

// The record number after text: its number (0 when empty) plus 1, as a plain integer.
std::string NextRecordNumber(const std::string& text);

}  // namespace tessaron
