#include "monitor/find_bytes.h"

#include <algorithm>
#include <cstring>

namespace tessaron {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> HexBytes(std::string_view text) {
    std::string bytes;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (i + 1 >= text.size() || HexValue(text[i]) < 0 || HexValue(text[i + 1]) < 0) return std::nullopt;
        bytes += static_cast<char>(HexValue(text[i]) * 16 + HexValue(text[i + 1]));
        i += 2;
    }
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

bool MatchesAt(const ByteRing& ring, std::string_view pattern, uint64_t at) {
    for (size_t k = 0; k < pattern.size(); ++k)
        if (ring.At(at + k) != static_cast<unsigned char>(pattern[k])) return false;
    return true;
}

}  // namespace

std::string FindPattern(std::string_view text, bool hexAllowed) {
    if (hexAllowed)
        if (auto bytes = HexBytes(text)) return *bytes;
    return std::string(text);
}

std::optional<uint64_t> FindForward(const ByteRing& ring, std::string_view pattern, uint64_t from,
                                    uint64_t end) {
    if (pattern.empty()) return std::nullopt;
    from = std::max(from, ring.Begin());
    end = std::min(end, ring.End());
    if (end < pattern.size() || from > end - pattern.size()) return std::nullopt;
    const uint64_t last = end - pattern.size();
    const auto first = static_cast<unsigned char>(pattern[0]);
    // The first byte is looked for with memchr in each contiguous piece.
    uint64_t at = from;
    while (at <= last) {
        const auto [piece, rest] = ring.Pieces(at, last + 1);
        (void)rest;
        const void* hit = std::memchr(piece.data(), first, piece.size());
        if (!hit) {
            at += piece.size();
            continue;
        }
        at += static_cast<uint64_t>(static_cast<const char*>(hit) - piece.data());
        if (MatchesAt(ring, pattern, at)) return at;
        ++at;
    }
    return std::nullopt;
}

std::optional<uint64_t> FindBackward(const ByteRing& ring, std::string_view pattern, uint64_t before,
                                     uint64_t end) {
    if (pattern.empty()) return std::nullopt;
    end = std::min(end, ring.End());
    if (end < ring.Begin() + pattern.size()) return std::nullopt;
    uint64_t at = std::min(before, end - pattern.size() + 1);
    while (at > ring.Begin()) {
        --at;
        if (MatchesAt(ring, pattern, at)) return at;
    }
    return std::nullopt;
}

}  // namespace tessaron
