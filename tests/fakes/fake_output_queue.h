// OutputQueue that keeps everything queued, in order.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine_ports.h"

namespace tessaron {

class FakeOutputQueue : public OutputQueue {
public:
    std::string Queued;
    bool QueueOutput(std::string_view text) override {
        Queued.append(text);
        return true;
    }
};

}  // namespace tessaron
