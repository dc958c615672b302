// What the user hears about the database, each once: that it is away (with the first
// reason), that it is back, how many records were dropped meanwhile; and when to try again
// (1 s after the first failure, a second longer each time, at most 5 s).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaron {

// The data-exchange item DatabaseState: "off" without a database, then these.
inline constexpr const char* DatabaseConnecting = "connecting";
inline constexpr const char* DatabaseConnected = "connected";
inline constexpr const char* DatabaseAway = "away";
inline constexpr const char* DatabaseOff = "off";

struct RetryPolicy {
    int FirstMs = 1000;
    int StepMs = 1000;
    int MostMs = 5000;
};

class DatabaseHealth {
public:
    explicit DatabaseHealth(std::string where, RetryPolicy policy = {});

    // A batch was written (or the database opened); `dropped` is every record dropped so
    // far, `drained` whether nothing more waits.
    std::vector<std::string> Written(uint64_t dropped, bool drained);
    // A batch was not written.
    std::vector<std::string> Failed(const std::string& reason);
    // A record was dropped for want of room (the queue is full); `waiting` records are held.
    std::vector<std::string> Dropping(size_t waiting);

    const char* State() const { return state_; }
    bool Away() const { return away_; }
    int RetryDelayMs() const { return retryMs_; }

private:
    std::string where_;
    RetryPolicy policy_;
    const char* state_ = DatabaseConnecting;
    bool away_ = false;
    bool droppingTold_ = false;
    uint64_t droppedTold_ = 0;
    int retryMs_ = 0;
};

}  // namespace tessaron
