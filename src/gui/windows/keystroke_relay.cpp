#include "gui/windows/keystroke_relay.h"

#include <algorithm>

namespace tessaron {

void KeystrokeRelay::TransferRecord(FieldTable& fields) {
    if (target_) {
        target_->TransferRecord(fields);
        return;
    }
    // The fields append byte by byte: a slot left full would grow into the next record.
    const int numFields = std::clamp<int>(config_.NumFields, 0, Configuration::MaxFields);
    fields.Empty(1, numFields + 1);
}

void KeystrokeRelay::SetTarget(std::shared_ptr<KeystrokeTransfer> target) {
    target_ = std::move(target);
    if (target_) target_->SetNotice(notice_);
}

void KeystrokeRelay::SetNotice(Notice notice) {
    notice_ = std::move(notice);
    if (target_) target_->SetNotice(notice_);
}

void KeystrokeRelay::Activate() {
    if (target_) target_->Activate();
}

}  // namespace tessaron
