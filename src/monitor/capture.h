// The port analyzer's record of a session: every byte received from the device and sent to
// it, in the order they passed, each piece with the time it arrived or left. Bounded: the
// newest bytes (16 MiB by default) stay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "monitor/byte_ring.h"

namespace tessaron {

enum class Direction : uint8_t { Received = 0, Sent = 1 };

// Bytes of one direction that passed at one time (one read from the device, one write).
struct Arrival {
    uint64_t Start = 0;  // capture offset of the first byte
    uint32_t Tick = 0;   // the clock's tick count (ms) when they passed
    uint32_t DayMs = 0;  // the local time of day then, in ms since midnight
    Direction Dir = Direction::Received;
};

class Capture {
public:
    static constexpr size_t DefaultBytes = size_t{16} << 20;
    // Each arrival takes 24 bytes of its own. Beyond this many, the two oldest of the same
    // direction become one (the oldest bytes keep coarser times), so a device that sends
    // byte by byte cannot make the record of times outgrow the bytes.
    static constexpr size_t DefaultArrivals = size_t{1} << 20;

    explicit Capture(size_t bytes = DefaultBytes, size_t arrivals = DefaultArrivals);

    void Append(Direction dir, std::string_view bytes, uint32_t tick, uint32_t dayMs);
    void Clear();

    const ByteRing& Bytes() const { return bytes_; }
    // The arrivals of the bytes held, oldest first; the first one may have lost bytes at its
    // start (they are before Bytes().Begin()).
    const std::deque<Arrival>& Arrivals() const { return arrivals_; }
    // One past the last byte of arrival i.
    uint64_t ArrivalEnd(size_t i) const {
        return i + 1 < arrivals_.size() ? arrivals_[i + 1].Start : bytes_.End();
    }
    // Bytes of a direction that came before the oldest byte held (for offsets counted per
    // direction).
    uint64_t DroppedBefore(Direction dir) const { return dropped_[static_cast<size_t>(dir)]; }
    uint64_t Total(Direction dir) const { return total_[static_cast<size_t>(dir)]; }

    // The received bytes held, in order, without what was sent: a recording of the device.
    std::string ReceivedBytes() const;

private:
    void Trim();

    ByteRing bytes_;
    size_t maxArrivals_;
    std::deque<Arrival> arrivals_;
    uint64_t dropped_[2] = {0, 0};
    uint64_t total_[2] = {0, 0};
};

}  // namespace tessaron
