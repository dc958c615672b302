// Cuts what Tessaron sends into lines for printing: a line ends after LF, after CR LF, or
// after a CR that no LF follows within a short while.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace instrument {

class ReceivedLines {
public:
    // Complete lines among the bytes received so far.
    std::vector<std::string> Add(const std::string& bytes, int64_t nowMs);
    // Lines that waited long enough (a lone CR, or text without an end after a pause).
    std::vector<std::string> Expire(int64_t nowMs);
    // Everything left, at the end.
    std::vector<std::string> Flush();
    // When Expire should next be called; -1 when nothing waits.
    int64_t DeadlineMs() const;

    static constexpr int64_t WaitMs = 100;

private:
    std::string pending_;
    int64_t lastMs_ = 0;
};

}  // namespace instrument
