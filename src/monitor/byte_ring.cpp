#include "monitor/byte_ring.h"

#include <algorithm>
#include <cstring>

namespace tessaron {

ByteRing::ByteRing(size_t capacity) : capacity_(std::max<size_t>(capacity, 1)), data_(new char[capacity_]) {}

void ByteRing::Append(std::string_view bytes) {
    // Of a piece longer than the ring only its tail can stay.
    if (bytes.size() > capacity_) {
        end_ += bytes.size() - capacity_;
        bytes.remove_prefix(bytes.size() - capacity_);
    }
    while (!bytes.empty()) {
        const size_t at = static_cast<size_t>(end_ % capacity_);
        const size_t n = std::min(bytes.size(), capacity_ - at);
        std::memcpy(data_.get() + at, bytes.data(), n);
        bytes.remove_prefix(n);
        end_ += n;
    }
    if (end_ - begin_ > capacity_) begin_ = end_ - capacity_;
}

void ByteRing::Clear() { begin_ = end_ = 0; }

void ByteRing::DropBefore(uint64_t offset) { begin_ = std::clamp(offset, begin_, end_); }

std::pair<std::string_view, std::string_view> ByteRing::Pieces(uint64_t from, uint64_t to) const {
    from = std::clamp(from, begin_, end_);
    to = std::clamp(to, from, end_);
    if (from == to) return {};
    const size_t at = static_cast<size_t>(from % capacity_);
    const size_t n = static_cast<size_t>(to - from);
    const size_t first = std::min(n, capacity_ - at);
    return {std::string_view(data_.get() + at, first), std::string_view(data_.get(), n - first)};
}

std::string ByteRing::Copy(uint64_t from, uint64_t to) const {
    const auto [a, b] = Pieces(from, to);
    std::string out;
    out.reserve(a.size() + b.size());
    out.append(a).append(b);
    return out;
}

}  // namespace tessaron
