#include "transfer/deliver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/modes.h"
#include "transfer/record_macro.h"

namespace tessaron {

namespace {

// Without a clock the placeholders are filled from a fixed date.
class NoClock : public Clock {
public:
    uint32_t TickCount() override { return 0; }
    LocalDateTime Now() override { return {}; }
};

}  // namespace

namespace {

// Adds 1 to plain decimal digits.
void CountOnInPlace(std::string& digits) {
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[i - 1];
}

// Short plain decimal digits without a leading zero: counted on digit by digit.
bool IsPlainCount(const std::string& text) {
    return !text.empty() && text.size() < 16 && text[0] != '0' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string NextRecordNumber(const std::string& text) {
    // The box normally holds the plain digits written here: count on in place.
    if (IsPlainCount(text)) {
        std::string next = text;
        CountOnInPlace(next);
        return next;
    }
    const double next = std::floor(LeadingNumberValue(text) + 0.5) + 1;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", next);
    return buffer;
}

Dispatcher::Dispatcher(const Configuration& config, FieldTable& fields, const Ports& ports)
    : config_(config), fields_(fields), ports_(ports) {}

void Dispatcher::Activate() {
    ddeCommandEnabled_ = config_.TransferMode == TransferMode::DdeServer && !config_.DdeCommand.empty();
    if (ports_.Keys) ports_.Keys->Activate();
}

void Dispatcher::ShowFields(bool emptySlots, bool watched) {
    const int numFields = std::clamp<int>(config_.NumFields, 0, Configuration::MaxFields);
    // The first showing of a record is what the outlet hears, with the field texts as they
    // were before the transfer translation.
    const bool collect = collectFields_;
    collectFields_ = false;
    const bool show = watched && ports_.View;
    if (show || collect) {
        if (collect && delivered_.Fields.size() < static_cast<size_t>(numFields))
            delivered_.Fields.resize(static_cast<size_t>(numFields));
        const auto showField = [&](int i, const std::string& text) {
            if (show) ports_.View->SetFieldText(i, text);
            // Assigned in place, so the texts' room is kept from record to record.
            if (collect) delivered_.Fields[static_cast<size_t>(i - 1)] = fields_.UntranslatedText(i, text);
        };
        for (int i = 1; i <= numFields; ++i) {
            const Value& slot = fields_[i];
            if (slot.Kind() == ValueKind::String)
                showField(i, slot.AsString());
            else
                showField(i, slot.ToText());
        }
        if (collect) deliveredFields_ = static_cast<size_t>(numFields);
    }
    if (emptySlots) fields_.Empty(1, numFields + 1);
}

void Dispatcher::RecordNumberShown(const std::string& text) {
    if (text == recordNumber_) return;
    recordNumber_ = text;
    numberIsPlain_ = IsPlainCount(recordNumber_);
}

void Dispatcher::CountRecord(bool watched) {
    if (!ports_.View) return;
    const bool cameBack = watched && !wasWatched_;
    wasWatched_ = watched;
    if (!watched || cameBack) {
        // While nothing showed the box it was not written: it holds what was counted here or
        // shown by someone else, which RecordNumberShown keeps recordNumber_ told of.
        if (numberIsPlain_) {
            CountOnInPlace(recordNumber_);
            numberIsPlain_ = recordNumber_.size() < 16;
        } else {
            recordNumber_ = NextRecordNumber(recordNumber_);
            numberIsPlain_ = IsPlainCount(recordNumber_);
        }
        if (cameBack) ports_.View->SetRecordNumberText(recordNumber_);
        return;
    }
    // The box normally still holds the number written here last: count on from that without
    // reading the text again; anything else in the box is read as a number.
    const std::string shown = ports_.View->RecordNumberText();
    if (numberIsPlain_ && shown == recordNumber_) {
        CountOnInPlace(recordNumber_);
        numberIsPlain_ = recordNumber_.size() < 16;  // counting on keeps plain digits
    } else {
        recordNumber_ = NextRecordNumber(shown);
        numberIsPlain_ = IsPlainCount(recordNumber_);
    }
    ports_.View->SetRecordNumberText(recordNumber_);
}

void Dispatcher::AddToLog() {
    if (ports_.Held) {
        ++logBatchRecords_;
        return;
    }
    // The file is opened with the tick's first record, so that an error in opening it is
    // answered before anything more is read.
    if (!logOpen_) {
        const LogErrorPorts errorPorts{ports_.Beeper, ports_.Prompts, ports_.Session, ports_.Trouble};
        if (!OpenLog(config_, *ports_.Log, errorPorts)) {  // Cancel: the record is lost
            logBatch_.resize(logStart_);
            return;
        }
        logOpen_ = true;
    }
    ++logBatchRecords_;
    logRecordEnds_.push_back(logBatch_.size());
}

void Dispatcher::FlushLog() {
    if (!ports_.Log) return;
    if (ports_.Held) {
        const uint32_t now = ports_.Time ? ports_.Time->TickCount() : 0;
        ports_.Held->Write(*ports_.Log, config_.LogFileName, logBatch_, logBatchRecords_, now);
    } else if (logOpen_) {
        logOpen_ = false;
        size_t written = 0;
        const auto error = logBatch_.empty() ? std::nullopt : ports_.Log->Write(logBatch_, written);
        const bool whole = !error || WriteRestRecordByRecord(written, *error);
        ports_.Log->Close();
        if (whole && ports_.Trouble) ports_.Trouble->LogWritten(config_.LogFileName);
    }
    logBatch_.clear();
    logBatchRecords_ = 0;
    logRecordEnds_.clear();
}

// The tick's write broke off after `written` bytes: from the record it broke off in, the
// records are written as each on its own would have been.
bool Dispatcher::WriteRestRecordByRecord(size_t written, const std::string& error) {
    const LogErrorPorts errorPorts{ports_.Beeper, ports_.Prompts, ports_.Session, ports_.Trouble};
    size_t record = 0;
    while (record + 1 < logRecordEnds_.size() && logRecordEnds_[record] <= written) ++record;
    const size_t end = logRecordEnds_[record];
    written = std::min(written, end);
    if (!AskRetryLogError(config_, errorPorts, error)) return false;  // Cancel: the rest is lost
    if (!WriteToLog(config_, *ports_.Log, std::string_view(logBatch_).substr(written, end - written),
                    errorPorts))
        return false;
    ports_.Log->Close();
    for (size_t next = record + 1; next < logRecordEnds_.size(); ++next) {
        const size_t start = logRecordEnds_[next - 1];
        const std::string_view text = std::string_view(logBatch_).substr(start, logRecordEnds_[next] - start);
        if (!AppendToLog(config_, *ports_.Log, text, errorPorts)) return false;
    }
    return true;
}

void Dispatcher::TellOutlet() {
    if (!ports_.Outlet) return;
    // The texts of a record with fewer fields than the last one (a reload) go.
    delivered_.Fields.resize(deliveredFields_);
    delivered_.Number = recordNumber_;
    NoClock noClock;
    delivered_.Time = (ports_.Time ? *ports_.Time : noClock).Now();
    ports_.Outlet->RecordDelivered(delivered_);
}

bool Dispatcher::Deliver() {
    deliveredFields_ = 0;
    collectFields_ = ports_.Outlet != nullptr;
    const bool watched = ports_.View && ports_.View->BoxesWatched();
    switch (StoredAs<TransferMode>(config_.TransferMode)) {
        case TransferMode::SendKeystrokes:
            ShowFields(false, watched);
            CountRecord(watched);
            TellOutlet();
            if (ports_.Keys)
                ports_.Keys->TransferRecord(fields_);
            else
                ShowFields(true, watched);
            break;
        case TransferMode::DdeServer:
            if (ports_.Dde && ddeCommandEnabled_ && !ports_.Dde->IsConnected())
                ports_.Dde->Connect(config_.DdeCmdApp, config_.DdeCmdTopic);
            ShowFields(true, watched);
            CountRecord(watched);
            TellOutlet();
            if (ports_.Dde) ports_.Dde->Execute(config_.DdeCommand);
            break;
        default: {
            // The record's text goes straight into the tick's log records (taken back if the
            // file cannot be opened).
            logStart_ = logBatch_.size();
            if (ports_.Log) {
                NoClock noClock;
                AppendRecordMacro(config_, fields_, ports_.Time ? *ports_.Time : noClock, logBatch_);
            }
            ShowFields(true, watched);
            CountRecord(watched);
            TellOutlet();
            if (ports_.Log) AddToLog();
            break;
        }
    }

    if (!ports_.Session) return false;
    if (ports_.Session->SuspendAfterRecord()) {
        ports_.Session->SuspendToggle();
        ports_.Session->ClearSuspendAfterRecord();
        return true;
    }
    // Acquisition suspended during the delivery (the log error's Cancel, a hot key or a
    // command while typing): nothing more is read in this tick.
    return ports_.Session->IsSuspended();
}

}  // namespace tessaron
