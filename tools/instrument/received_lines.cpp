#include "received_lines.h"

namespace instrument {

std::vector<std::string> ReceivedLines::Add(const std::string& bytes, int64_t nowMs) {
    std::vector<std::string> lines;
    pending_ += bytes;
    lastMs_ = nowMs;
    size_t start = 0;
    for (size_t i = 0; i < pending_.size(); ++i) {
        const char c = pending_[i];
        if (c == '\n' || (c == '\r' && i + 1 < pending_.size() && pending_[i + 1] != '\n')) {
            lines.push_back(pending_.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    pending_.erase(0, start);
    return lines;
}

std::vector<std::string> ReceivedLines::Expire(int64_t nowMs) {
    if (pending_.empty() || nowMs - lastMs_ < WaitMs) return {};
    return Flush();
}

std::vector<std::string> ReceivedLines::Flush() {
    if (pending_.empty()) return {};
    std::vector<std::string> lines{pending_};
    pending_.clear();
    return lines;
}

int64_t ReceivedLines::DeadlineMs() const { return pending_.empty() ? -1 : lastMs_ + WaitMs; }

}  // namespace instrument
