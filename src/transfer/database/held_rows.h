// The rows waiting for the database, in order, up to a bound: beyond it the oldest waiting
// row is dropped and counted. The writer takes a batch from the front; written, it is gone;
// not written, it goes back to the front, ahead of what came meanwhile.
//
// Not thread-safe: the outlet guards it (the main thread adds, the writer's thread takes).
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "transfer/database/reading_row.h"

namespace tessaron {

class HeldRows {
public:
    explicit HeldRows(size_t limit);

    // Appends; true when a row had to be dropped for it.
    bool Add(ReadingRow row);
    // Up to `count` rows from the front; they count as held until Written or Returned.
    std::vector<ReadingRow> Take(size_t count);
    void Written(size_t count);
    void Returned(std::vector<ReadingRow> batch);

    // Waiting and taken rows.
    size_t Held() const { return rows_.size() + taken_; }
    size_t Waiting() const { return rows_.size(); }
    uint64_t Dropped() const { return dropped_; }

private:
    void Trim();

    size_t limit_;
    std::deque<ReadingRow> rows_;
    size_t taken_ = 0;
    uint64_t dropped_ = 0;
};

}  // namespace tessaron
