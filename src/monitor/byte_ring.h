// A bounded window on a byte stream: appending past the capacity drops the oldest bytes.
// Every byte keeps the offset it has in the whole stream (counted from the last Clear), so a
// view that points into the stream can tell when what it points at has gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tessaron {

class ByteRing {
public:
    // The storage is reserved at once but the system backs only what gets written.
    explicit ByteRing(size_t capacity);

    void Append(std::string_view bytes);
    // Empties the ring; offsets start at 0 again.
    void Clear();
    // Drops the bytes before `offset` (nothing when it is at or before Begin()).
    void DropBefore(uint64_t offset);

    uint64_t Begin() const { return begin_; }  // the oldest byte held
    uint64_t End() const { return end_; }      // one past the newest: every byte ever appended
    size_t Size() const { return static_cast<size_t>(end_ - begin_); }
    size_t Capacity() const { return capacity_; }
    bool Holds(uint64_t offset) const { return offset >= begin_ && offset < end_; }

    // Begin() <= offset < End().
    unsigned char At(uint64_t offset) const {
        return static_cast<unsigned char>(data_[static_cast<size_t>(offset % capacity_)]);
    }
    // The bytes of [from, to), clamped to what is held, as at most two contiguous pieces.
    std::pair<std::string_view, std::string_view> Pieces(uint64_t from, uint64_t to) const;
    std::string Copy(uint64_t from, uint64_t to) const;

private:
    size_t capacity_;
    std::unique_ptr<char[]> data_;
    uint64_t begin_ = 0;
    uint64_t end_ = 0;
};

}  // namespace tessaron
