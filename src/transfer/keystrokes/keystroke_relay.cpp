#include "transfer/keystrokes/keystroke_relay.h"

#include <algorithm>

#include "config/modes.h"

namespace tessaron {

std::string KeystrokeRelay::Open() {
    if (target_ || !open_ || StoredAs<TransferMode>(config_.TransferMode) != TransferMode::SendKeystrokes)
        return {};
    std::string reason;
    target_ = open_(reason);
    if (target_) {
        target_->SetTrouble(trouble_);
        target_->SetNotice(notice_);
    }
    return target_ ? std::string() : reason;
}

void KeystrokeRelay::SetNotice(Notice notice) {
    notice_ = std::move(notice);
    if (target_) target_->SetNotice(notice_);
}

void KeystrokeRelay::SetTrouble(DeliveryTrouble* trouble) {
    trouble_ = trouble;
    if (target_) target_->SetTrouble(trouble_);
}

void KeystrokeRelay::TransferRecord(FieldTable& fields) {
    if (target_) {
        target_->TransferRecord(fields);
        return;
    }
    // The fields append byte by byte: a slot left full would grow into the next record.
    const int numFields = std::clamp<int>(config_.NumFields, 0, Configuration::MaxFields);
    fields.Empty(1, numFields + 1);
}

void KeystrokeRelay::Activate() {
    if (const std::string reason = Open(); !reason.empty() && cannotOpen_) cannotOpen_(reason);
    if (target_) target_->Activate();
}

}  // namespace tessaron
