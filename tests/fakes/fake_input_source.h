// InputSource fed by the test: bytes pushed with Push are handed out in blocks of at most
// BlockLimit bytes (so a test can cut the input anywhere).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine_ports.h"

namespace tessaron {

class FakeInputSource : public InputSource {
public:
    size_t BlockLimit = SIZE_MAX;

    void Push(std::string_view bytes) { pending_.append(bytes); }
    // Bytes not read yet.
    std::string_view Unread() const { return std::string_view(pending_).substr(head_); }
    std::string_view PeekInput() override { return Unread().substr(0, BlockLimit); }
    void ConsumeInput(size_t count) override {
        head_ = std::min(pending_.size(), head_ + count);
        if (head_ > pending_.size() / 2) {  // dropped in one go, so small blocks stay cheap
            pending_.erase(0, head_);
            head_ = 0;
        }
    }

private:
    std::string pending_;
    size_t head_ = 0;
};

}  // namespace tessaron
