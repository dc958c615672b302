// The outlets of a session: each call is handed to every attached outlet in the order they
// were attached. An outlet may detach itself or another one while it is being told.
#pragma once

#include <vector>

#include "transfer/outlet.h"

namespace tessaron {

class OutletList : public RecordOutlet {
public:
    // Attaching twice attaches once. Outlets must outlive the list or be removed first.
    void Add(RecordOutlet& outlet);
    void Remove(RecordOutlet& outlet);
    bool Empty() const { return outlets_.empty(); }
    // True when an attached outlet hears the boxes (RecordOutlet::HearsBoxes), asked now.
    bool HearsBoxes() const override;

    void RecordDelivered(const DeliveredRecord& record) override;
    void EndOfBatch() override;
    void BoxShown(RecordBox box, int field, const std::string& text) override;
    void SuspendedChanged(bool suspended) override;
    void PortStateChanged(PortState state) override;
    void PortStatusTold(PortState state, const std::string& brief, const std::string& line) override;

private:
    template <typename Call>
    void Tell(const Call& call);

    std::vector<RecordOutlet*> outlets_;
    int telling_ = 0;  // calls of Tell under way (an outlet's call may tell the list again)
};

}  // namespace tessaron
