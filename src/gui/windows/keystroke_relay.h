// The keystroke transfer the runtime session holds for its whole life. The transfer that
// really types is opened at an activation in Send Keystrokes mode and may come later than the
// session (a reload into that mode); until then a record is shown and its slots are emptied,
// as when nothing types at all.
#pragma once

#include <memory>

#include "config/configuration.h"
#include "transfer/delivery_ports.h"

namespace tessaron {

class KeystrokeRelay : public KeystrokeTransfer {
public:
    explicit KeystrokeRelay(const Configuration& config) : config_(config) {}

    void SetTarget(std::shared_ptr<KeystrokeTransfer> target);
    bool HasTarget() const { return target_ != nullptr; }

    void TransferRecord(FieldTable& fields) override;
    void Activate() override;
    // Kept for a target that comes later.
    void SetNotice(Notice notice) override;

private:
    const Configuration& config_;
    std::shared_ptr<KeystrokeTransfer> target_;
    Notice notice_;
};

}  // namespace tessaron
