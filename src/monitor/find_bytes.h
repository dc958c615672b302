// Find in the port analyzer: what a find text stands for, and where it occurs in a stream.
// Matches are found in the bytes themselves, so one that runs across the end of a row (a CR
// LF, a 16-byte row of hex) is found like any other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "monitor/byte_ring.h"

namespace tessaron {

// With `hexAllowed`, a text of hex digit pairs ("0d 0a", "0D0A", blanks between bytes
// allowed) stands for those bytes; any other text for its own bytes.
std::string FindPattern(std::string_view text, bool hexAllowed);

// The first match that starts at or after `from` and ends by `end`.
std::optional<uint64_t> FindForward(const ByteRing& ring, std::string_view pattern, uint64_t from,
                                    uint64_t end);
// The last match that starts before `before` and ends by `end`.
std::optional<uint64_t> FindBackward(const ByteRing& ring, std::string_view pattern, uint64_t before,
                                     uint64_t end);

}  // namespace tessaron
