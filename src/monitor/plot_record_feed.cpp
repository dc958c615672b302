#include "monitor/plot_record_feed.h"

namespace tessaron {

PlotRecordFeed::PlotRecordFeed(RuntimeSession& session, PlotRecordSink& sink)
    : session_(session), sink_(sink) {
    session_.AddParticipant(*this);
    session_.AddOutlet(*this);
}

PlotRecordFeed::~PlotRecordFeed() {
    session_.RemoveOutlet(*this);
    session_.RemoveParticipant(*this);
}

void PlotRecordFeed::RecordDelivered(const DeliveredRecord& record) { sink_.RecordArrived(record); }

void PlotRecordFeed::BoxShown(RecordBox box, int, const std::string& text) {
    // An emptied record number: counting starts again (a reset or a fresh activation).
    if (box == RecordBox::RecordNumber && text.empty()) sink_.SessionReset();
}

void PlotRecordFeed::SuspendedChanged(bool suspended) { sink_.SuspendChanged(suspended); }

void PlotRecordFeed::ConfigurationRead(RuntimeSession&) { sink_.ConfigurationReloaded(); }

}  // namespace tessaron
