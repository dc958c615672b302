// What the record engine needs from the serial side: received bytes and the output queue.
#pragma once

#include <cstdint>
#include <string_view>

namespace tessaron {

// Received bytes, one at a time, never waiting.
class InputSource {
public:
    virtual ~InputSource() = default;
    // 1 and the byte when one is available, 0 otherwise.
    virtual int ReadInputByte(uint8_t& byte) = 0;
};

// The serial output queue: appended text is transmitted on the next flush.
class OutputQueue {
public:
    virtual ~OutputQueue() = default;
    virtual void QueueOutput(std::string_view text) = 0;
};

}  // namespace tessaron
