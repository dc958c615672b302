// InputSource fed by the test: bytes pushed with Push are handed out in blocks of at most
// BlockLimit bytes (so a test can cut the input anywhere).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine_ports.h"

namespace tessaron {

class FakeInputSource : public InputSource {
public:
    // Bytes not read yet.
    std::string Pending;
    size_t BlockLimit = SIZE_MAX;
    int Peeks = 0;

    void Push(std::string_view bytes) { Pending.append(bytes); }
    std::string_view PeekInput() override {
        ++Peeks;
        return std::string_view(Pending).substr(0, BlockLimit);
    }
    void ConsumeInput(size_t count) override { Pending.erase(0, count); }
};

}  // namespace tessaron
