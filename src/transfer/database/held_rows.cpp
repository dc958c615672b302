#include "transfer/database/held_rows.h"

#include <algorithm>

namespace tessaron {

HeldRows::HeldRows(size_t limit) : limit_(std::max<size_t>(limit, 1)) {}

bool HeldRows::Add(ReadingRow row) {
    rows_.push_back(std::move(row));
    const uint64_t before = dropped_;
    Trim();
    return dropped_ != before;
}

// The rows being written are the oldest; while they are out the next oldest go, never the
// row just added (while every other row is being written the bound is passed for a moment).
void HeldRows::Trim() {
    while (Held() > limit_ && rows_.size() > 1) {
        rows_.pop_front();
        ++dropped_;
    }
}

std::vector<ReadingRow> HeldRows::Take(size_t count) {
    std::vector<ReadingRow> batch;
    const size_t n = std::min(count, rows_.size());
    batch.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        batch.push_back(std::move(rows_.front()));
        rows_.pop_front();
    }
    taken_ += n;
    return batch;
}

void HeldRows::Written(size_t count) { taken_ -= std::min(count, taken_); }

void HeldRows::Returned(std::vector<ReadingRow> batch) {
    taken_ -= std::min(batch.size(), taken_);
    for (auto it = batch.rbegin(); it != batch.rend(); ++it) rows_.push_front(std::move(*it));
    Trim();
}

}  // namespace tessaron
