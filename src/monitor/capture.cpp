#include "monitor/capture.h"

#include <algorithm>

namespace tessaron {

Capture::Capture(size_t bytes, size_t arrivals)
    : bytes_(bytes), maxArrivals_(std::max<size_t>(arrivals, 2)) {}

void Capture::Append(Direction dir, std::string_view bytes, uint32_t tick, uint32_t dayMs) {
    if (bytes.empty()) return;
    // Pieces of one direction within the same millisecond are one arrival to every gap.
    const bool joins = !arrivals_.empty() && arrivals_.back().Dir == dir && arrivals_.back().Tick == tick;
    if (!joins) arrivals_.push_back({bytes_.End(), tick, dayMs, dir});
    bytes_.Append(bytes);
    total_[static_cast<size_t>(dir)] += bytes.size();
    Trim();
}

void Capture::Trim() {
    // Arrivals whose bytes have all gone, then the count bound.
    const uint64_t begin = bytes_.Begin();
    while (!arrivals_.empty() && ArrivalEnd(0) <= begin) {
        dropped_[static_cast<size_t>(arrivals_.front().Dir)] += ArrivalEnd(0) - arrivals_.front().Start;
        arrivals_.pop_front();
    }
    if (!arrivals_.empty() && arrivals_.front().Start < begin) {
        dropped_[static_cast<size_t>(arrivals_.front().Dir)] += begin - arrivals_.front().Start;
        arrivals_.front().Start = begin;
    }
    while (arrivals_.size() > maxArrivals_) {
        const Arrival oldest = arrivals_.front();
        arrivals_.pop_front();
        if (arrivals_.front().Dir == oldest.Dir) {
            Arrival& next = arrivals_.front();
            next.Start = oldest.Start;
            next.Tick = oldest.Tick;
            next.DayMs = oldest.DayMs;
        } else {
            // Nothing to join with: the oldest bytes go.
            dropped_[static_cast<size_t>(oldest.Dir)] += arrivals_.front().Start - oldest.Start;
            bytes_.DropBefore(arrivals_.front().Start);
        }
    }
}

void Capture::Clear() {
    bytes_.Clear();
    arrivals_.clear();
    dropped_[0] = dropped_[1] = 0;
    total_[0] = total_[1] = 0;
}

std::string Capture::ReceivedBytes() const {
    std::string out;
    out.reserve(bytes_.Size());
    for (size_t i = 0; i < arrivals_.size(); ++i) {
        if (arrivals_[i].Dir != Direction::Received) continue;
        const auto [a, b] = bytes_.Pieces(arrivals_[i].Start, ArrivalEnd(i));
        out.append(a).append(b);
    }
    return out;
}

}  // namespace tessaron
