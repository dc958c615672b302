#include "transfer/database/held_rows.h"

#include <algorithm>

namespace tessaron {

HeldRows::HeldRows(size_t limit, size_t byteLimit)
    : limit_(std::max<size_t>(limit, 1)), byteLimit_(byteLimit) {}

bool HeldRows::Add(ReadingRow row) {
    waitingBytes_ += row.Bytes();
    rows_.push_back(std::move(row));
    const uint64_t before = dropped_;
    Trim();
    return dropped_ != before;
}

// The rows being written are the oldest; while they are out the next oldest go, never the
// row just added (while every other row is being written the bound is passed for a moment).
void HeldRows::Trim() {
    while ((Held() > limit_ || HeldBytes() > byteLimit_) && rows_.size() > 1) {
        waitingBytes_ -= rows_.front().Bytes();
        rows_.pop_front();
        ++dropped_;
    }
}

std::vector<ReadingRow> HeldRows::Take(size_t count) {
    std::vector<ReadingRow> batch;
    const size_t n = std::min(count, rows_.size());
    batch.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t bytes = rows_.front().Bytes();
        waitingBytes_ -= bytes;
        takenSizes_.push_back(bytes);
        takenBytes_ += bytes;
        batch.push_back(std::move(rows_.front()));
        rows_.pop_front();
    }
    return batch;
}

// The oldest `count` taken rows are no longer held as taken.
void HeldRows::Release(size_t count) {
    count = std::min(count, takenSizes_.size());
    for (size_t i = 0; i < count; ++i) {
        takenBytes_ -= takenSizes_.front();
        takenSizes_.pop_front();
    }
}

void HeldRows::Written(size_t count) { Release(count); }

void HeldRows::Returned(std::vector<ReadingRow> batch) {
    Release(batch.size());
    for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
        waitingBytes_ += it->Bytes();
        rows_.push_front(std::move(*it));
    }
    Trim();
}

}  // namespace tessaron
