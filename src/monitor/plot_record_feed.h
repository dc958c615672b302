// How the plot hears of the session: each delivered record (its number, its time and its field
// texts before the transfer translation), the reset, a {CONFIG( reload and suspend/resume.
// PlotRecordFeed is the one place that knows where these come from, so the plot never
// reaches into the session.
#pragma once

#include <string>

#include "runtime/runtime_session.h"
#include "transfer/outlet.h"

namespace tessaron {

class PlotRecordSink {
public:
    virtual ~PlotRecordSink() = default;
    virtual void RecordArrived(const DeliveredRecord& record) = 0;
    // "Reset" (and a fresh activation): the boxes were emptied and counting starts again.
    virtual void SessionReset() = 0;
    // "{CONFIG(" has read another configuration; its fields may differ.
    virtual void ConfigurationReloaded() = 0;
    virtual void SuspendChanged(bool suspended) = 0;
};

// An outlet of the session and a participant in it (for the reload), while it exists: a
// closed plot costs the session nothing.
class PlotRecordFeed : public RecordOutlet, public SessionParticipant {
public:
    PlotRecordFeed(RuntimeSession& session, PlotRecordSink& sink);
    ~PlotRecordFeed() override;
    PlotRecordFeed(const PlotRecordFeed&) = delete;
    PlotRecordFeed& operator=(const PlotRecordFeed&) = delete;

    // RecordOutlet
    void RecordDelivered(const DeliveredRecord& record) override;
    void BoxShown(RecordBox box, int field, const std::string& text) override;
    void SuspendedChanged(bool suspended) override;
    // SessionParticipant
    void ConfigurationRead(RuntimeSession& session) override;

private:
    RuntimeSession& session_;
    PlotRecordSink& sink_;
};

}  // namespace tessaron
