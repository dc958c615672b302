// InputSource fed by the test: bytes pushed with Push are read one at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/engine_ports.h"

namespace tessaron {

class FakeInputSource : public InputSource {
public:
    std::deque<uint8_t> Pending;

    void Push(std::string_view bytes) {
        for (char c : bytes) Pending.push_back(static_cast<uint8_t>(c));
    }
    int ReadInputByte(uint8_t& byte) override {
        if (Pending.empty()) return 0;
        byte = Pending.front();
        Pending.pop_front();
        return 1;
    }
};

}  // namespace tessaron
