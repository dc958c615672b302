// The rows waiting for the database, in order, up to a bound in records and one in bytes
// (large records reach that first: a row of forty 250-character fields takes some 22 KB):
// beyond either the oldest waiting row is dropped and counted. The writer takes a batch from
// the front; written, it is gone; not written, it goes back to the front, ahead of what came
// meanwhile.
//
// Not thread-safe: the outlet guards it (the main thread adds, the writer's thread takes).
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "transfer/database/reading_row.h"

namespace tessaron {

inline constexpr size_t DefaultHeldRowBytes = size_t{256} << 20;

class HeldRows {
public:
    explicit HeldRows(size_t limit, size_t byteLimit = DefaultHeldRowBytes);

    // Appends; true when a row had to be dropped for it.
    bool Add(ReadingRow row);
    // Up to `count` rows from the front; they count as held until Written or Returned.
    std::vector<ReadingRow> Take(size_t count);
    void Written(size_t count);
    void Returned(std::vector<ReadingRow> batch);

    // Waiting and taken rows.
    size_t Held() const { return rows_.size() + takenSizes_.size(); }
    size_t Waiting() const { return rows_.size(); }
    // What the waiting and taken rows take (ReadingRow::Bytes).
    size_t HeldBytes() const { return waitingBytes_ + takenBytes_; }
    uint64_t Dropped() const { return dropped_; }

private:
    void Trim();
    void Release(size_t count);

    size_t limit_;
    size_t byteLimit_;
    std::deque<ReadingRow> rows_;
    size_t waitingBytes_ = 0;
    std::deque<size_t> takenSizes_;  // the bytes of each taken row, oldest first
    size_t takenBytes_ = 0;
    uint64_t dropped_ = 0;
};

}  // namespace tessaron
