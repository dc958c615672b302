// AcquisitionControl with plain flags; counts the calls.
#pragma once

#include "transfer/delivery_ports.h"

namespace tessaron {

class FakeAcquisitionControl : public AcquisitionControl {
public:
    bool Suspended = false;
    bool SuspendAfter = false;
    int Toggles = 0;
    int Resets = 0;

    bool IsSuspended() override { return Suspended; }
    void SuspendToggle() override {
        Suspended = !Suspended;
        ++Toggles;
    }
    void Reset() override { ++Resets; }
    bool SuspendAfterRecord() override { return SuspendAfter; }
    void ClearSuspendAfterRecord() override { SuspendAfter = false; }
};

}  // namespace tessaron
