// How the plot hears of the session: each delivered record whole (its number, its time and
// its field texts), the reset, a {CONFIG( reload and suspend/resume. PlotRecordFeed is the one
// place that knows where these come from, so the plot never reaches into the session.
#pragma once

#include <string>

#include "ports/clock.h"
#include "runtime/record_observer.h"
#include "runtime/runtime_session.h"
#include "transfer/publish/record_publisher.h"

namespace tessaron {

class PlotRecordSink {
public:
    virtual ~PlotRecordSink() = default;
    virtual void RecordArrived(const PublishedRecord& record) = 0;
    // "Reset" (and a fresh activation): the boxes were emptied and counting starts again.
    virtual void SessionReset() = 0;
    // "{CONFIG(" has read another configuration; its fields may differ.
    virtual void ConfigurationReloaded() = 0;
    virtual void SuspendChanged(bool suspended) = 0;
};

// The session's record observer and participant hooks, turned into whole records: the field
// texts a record shows before its record number is counted (what the runtime window shows of
// it, before any keystroke transfer empties the boxes), with the time it was delivered. Joins
// the session while it exists, so a closed plot costs the session nothing.
class PlotRecordFeed : public RecordObserver, public SessionParticipant {
public:
    PlotRecordFeed(RuntimeSession& session, Clock& clock, PlotRecordSink& sink);
    ~PlotRecordFeed() override;
    PlotRecordFeed(const PlotRecordFeed&) = delete;
    PlotRecordFeed& operator=(const PlotRecordFeed&) = delete;

    // The runtime window tells when its caption changed (suspend and resume do that).
    void SessionStateChanged();

    // RecordObserver
    void BoxShown(RecordBox box, int field, const std::string& text) override;
    void RecordDelivered() override;
    // SessionParticipant
    void ConfigurationRead(RuntimeSession& session) override;

private:
    RuntimeSession& session_;
    Clock& clock_;
    PlotRecordSink& sink_;
    PublishedRecord pending_;
    bool counted_ = false;  // the record number of the pending record has been shown
    bool suspended_ = false;
};

}  // namespace tessaron
