// DesktopNotifier that keeps every notification.
#pragma once

#include <vector>

#include "runtime/trouble_notices.h"

namespace tessaron {

class FakeDesktopNotifier : public DesktopNotifier {
public:
    std::vector<DesktopNotice> Notices;
    void Notify(const DesktopNotice& notice) override { Notices.push_back(notice); }
};

}  // namespace tessaron
