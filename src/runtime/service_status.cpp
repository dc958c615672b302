#include "runtime/service_status.h"

#include <algorithm>
#include <cstdio>

#include "transfer/database/database_health.h"

namespace tessaron {

void ServiceStatus::Activated() {
    readyDue_ = true;
    changed_ = true;
}

void ServiceStatus::Reloading() {
    reloading_ = true;
    manager_.Reloading();
}

void ServiceStatus::Stopping() { manager_.Stopping(); }

void ServiceStatus::RecordDelivered(const DeliveredRecord& record) {
    ++records_;
    last_ = record.Time;
    changed_ = true;
}

void ServiceStatus::PortStateChanged(PortState state) {
    if (PortStateText(state) == std::string(PortStateText(state_))) {
        state_ = state;
        return;
    }
    state_ = state;
    changed_ = portChanged_ = true;
}

void ServiceStatus::DatabaseStateChanged(const std::string& state) {
    const std::string shown = state == DatabaseOff ? std::string() : state;
    if (shown == database_) return;
    database_ = shown;
    changed_ = portChanged_ = true;  // a database away (or back) is told at once, as the port is
}

std::string ServiceStatus::Text() const {
    std::string text = (port_ ? port_() : std::string()) + " " + PortStateText(state_) + "; ";
    if (records_ == 0) {
        text += "no record yet";
    } else {
        text += std::to_string(records_) + (records_ == 1 ? " record" : " records");
        if (last_) {
            char when[32];
            std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", last_->Year, last_->Month,
                          last_->Day, last_->Hour, last_->Minute, last_->Second);
            text += std::string(", the last at ") + when;
        }
    }
    if (!database_.empty()) text += "; database " + database_;
    return text;
}

uint32_t ServiceStatus::Tick(bool tickRan) {
    const uint32_t now = clock_.TickCount();
    // Ready once the port is open; a reload ends with READY=1 whatever became of the port, so
    // that the manager does not wait for it.
    if (readyDue_ && (state_ == PortState::Open || reloading_)) {
        readyDue_ = reloading_ = false;
        readySent_ = true;
        manager_.Ready(Text());
        changed_ = portChanged_ = false;
        statusSentAt_ = now;
    }
    // Between READY=1s the status line follows the records and the port.
    const bool following = readySent_ && !readyDue_ && statusSentAt_;
    if (following && changed_ && (portChanged_ || now - *statusSentAt_ >= StatusIntervalMs)) {
        manager_.Status(Text());
        changed_ = portChanged_ = false;
        statusSentAt_ = now;
    }

    uint32_t wait = 0;
    auto within = [&wait](uint32_t ms) { wait = wait == 0 ? ms : std::min(wait, ms); };
    const uint32_t period = manager_.WatchdogPeriodMs();
    if (period > 0) {
        // Told at half the period, as the manager advises; the run has the other half.
        const uint32_t half = std::max<uint32_t>(period / 2, 1);
        if (tickRan && (!aliveSentAt_ || now - *aliveSentAt_ >= half)) {
            manager_.WatchdogAlive();
            aliveSentAt_ = now;
        }
        within(aliveSentAt_ ? half - std::min(half, now - *aliveSentAt_) : 1);
    }
    if (following && changed_) within(std::max<uint32_t>(1, StatusIntervalMs - (now - *statusSentAt_)));
    return wait;
}

}  // namespace tessaron
