#include "transfer/database/database_health.h"

#include <algorithm>

namespace tessaron {

DatabaseHealth::DatabaseHealth(std::string where, RetryPolicy policy)
    : where_(std::move(where)), policy_(policy) {}

std::vector<std::string> DatabaseHealth::Written(uint64_t dropped, bool drained) {
    std::vector<std::string> lines;
    if (away_) lines.push_back("Database: writing to " + where_ + " again");
    // Told when the database is back, or has caught up with a backlog it was slow to take.
    if (away_ || drained) {
        if (dropped > droppedTold_)
            lines.push_back("Database: " + std::to_string(dropped - droppedTold_) +
                            " records were dropped before " + where_ + " could take them");
        droppedTold_ = dropped;
        droppingTold_ = false;
    }
    away_ = false;
    retryMs_ = 0;
    state_ = DatabaseConnected;
    return lines;
}

std::vector<std::string> DatabaseHealth::Failed(const std::string& reason) {
    std::vector<std::string> lines;
    if (!away_)
        lines.push_back("Database: cannot write to " + where_ + ": " + reason +
                        "; the records are held and written when it is back");
    away_ = true;
    state_ = DatabaseAway;
    retryMs_ = retryMs_ == 0 ? policy_.FirstMs : std::min(retryMs_ + policy_.StepMs, policy_.MostMs);
    return lines;
}

std::vector<std::string> DatabaseHealth::Dropping(size_t waiting) {
    if (droppingTold_) return {};
    droppingTold_ = true;
    return {"Database: " + std::to_string(waiting) + " records are waiting for " + where_ +
            "; the oldest are being dropped"};
}

}  // namespace tessaron
