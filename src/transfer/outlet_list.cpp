#include "transfer/outlet_list.h"

#include <algorithm>

namespace tessaron {

void OutletList::Add(RecordOutlet& outlet) {
    if (std::find(outlets_.begin(), outlets_.end(), &outlet) == outlets_.end()) outlets_.push_back(&outlet);
}

bool OutletList::HearsBoxes() const {
    return std::any_of(outlets_.begin(), outlets_.end(),
                       [](RecordOutlet* o) { return o && o->HearsBoxes(); });
}

// While the list is being told, a removed outlet's place is only emptied, so that the others
// are still told and the removed one never again.
void OutletList::Remove(RecordOutlet& outlet) {
    if (telling_ > 0)
        std::replace(outlets_.begin(), outlets_.end(), &outlet, static_cast<RecordOutlet*>(nullptr));
    else
        outlets_.erase(std::remove(outlets_.begin(), outlets_.end(), &outlet), outlets_.end());
}

template <typename Call>
void OutletList::Tell(const Call& call) {
    ++telling_;
    for (size_t i = 0; i < outlets_.size(); ++i)
        if (outlets_[i]) call(*outlets_[i]);
    if (--telling_ == 0)
        outlets_.erase(std::remove(outlets_.begin(), outlets_.end(), nullptr), outlets_.end());
}

void OutletList::RecordDelivered(const DeliveredRecord& record) {
    Tell([&](RecordOutlet& o) { o.RecordDelivered(record); });
}

void OutletList::EndOfBatch() {
    Tell([](RecordOutlet& o) { o.EndOfBatch(); });
}

void OutletList::BoxShown(RecordBox box, int field, const std::string& text) {
    Tell([&](RecordOutlet& o) { o.BoxShown(box, field, text); });
}

void OutletList::SuspendedChanged(bool suspended) {
    Tell([&](RecordOutlet& o) { o.SuspendedChanged(suspended); });
}

void OutletList::PortStateChanged(PortState state) {
    Tell([&](RecordOutlet& o) { o.PortStateChanged(state); });
}

void OutletList::PortStatusTold(PortState state, const std::string& brief, const std::string& line) {
    Tell([&](RecordOutlet& o) { o.PortStatusTold(state, brief, line); });
}

}  // namespace tessaron
