#include "monitor/plot_record_feed.h"

namespace tessaron {

PlotRecordFeed::PlotRecordFeed(RuntimeSession& session, Clock& clock, PlotRecordSink& sink)
    : session_(session), clock_(clock), sink_(sink), suspended_(session.IsSuspended()) {
    session_.AddRecordObserver(*this);
    session_.AddParticipant(*this);
}

PlotRecordFeed::~PlotRecordFeed() {
    session_.RemoveRecordObserver(*this);
    session_.RemoveParticipant(*this);
}

void PlotRecordFeed::SessionStateChanged() {
    if (session_.IsSuspended() == suspended_) return;
    suspended_ = session_.IsSuspended();
    sink_.SuspendChanged(suspended_);
}

void PlotRecordFeed::BoxShown(RecordBox box, int field, const std::string& text) {
    if (box == RecordBox::Field) {
        if (counted_ || field < 1) return;  // the record's own texts came before its number
        if (pending_.Fields.size() < static_cast<size_t>(field))
            pending_.Fields.resize(static_cast<size_t>(field));
        pending_.Fields[static_cast<size_t>(field) - 1] = text;
        return;
    }
    if (box != RecordBox::RecordNumber) return;
    if (text.empty()) {
        // Counting starts again: a reset or a fresh activation.
        pending_ = {};
        counted_ = false;
        sink_.SessionReset();
        return;
    }
    pending_.Number = text;
    counted_ = true;
}

void PlotRecordFeed::RecordDelivered() {
    if (!counted_) return;
    pending_.Time = clock_.Now();
    sink_.RecordArrived(pending_);
    pending_ = {};
    counted_ = false;
}

void PlotRecordFeed::ConfigurationRead(RuntimeSession&) {
    pending_ = {};
    counted_ = false;
    sink_.ConfigurationReloaded();
}

}  // namespace tessaron
