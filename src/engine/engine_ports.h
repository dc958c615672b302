// What the record engine needs from the serial side: received bytes and the output queue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessaron {

// Received bytes, never waiting. The engine reads them in blocks: it looks at what is there
// and then says how much of it it has taken; the rest stays for the next look.
class InputSource {
public:
    virtual ~InputSource() = default;
    // The bytes that can be taken now (empty when nothing has arrived). The view stays valid
    // until the next call on the source.
    virtual std::string_view PeekInput() = 0;
    // Takes the first count bytes of the last PeekInput.
    virtual void ConsumeInput(size_t count) = 0;

    // 1 and the byte when one is available, 0 otherwise.
    int ReadInputByte(uint8_t& byte) {
        const std::string_view available = PeekInput();
        if (available.empty()) return 0;
        byte = static_cast<uint8_t>(available.front());
        ConsumeInput(1);
        return 1;
    }
};

// The serial output queue: appended text is transmitted on the next flush.
class OutputQueue {
public:
    virtual ~OutputQueue() = default;
    // False when the text was refused whole (the queue is full); nothing of it is queued then.
    virtual bool QueueOutput(std::string_view text) = 0;
};

}  // namespace tessaron
