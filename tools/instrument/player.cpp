#include "player.h"

#include <algorithm>
#include <cstdio>

namespace instrument {

std::string BalanceReading(double grams) {
    char text[64];
    std::snprintf(text, sizeof text, "%8.2f g\r\n", grams);
    return text;
}

Player::Player(const Options& options, std::string fileData)
    : options_(options), fileData_(std::move(fileData)) {
    finished_ = options_.Mode == Play::File && fileData_.empty();
}

void Player::Resume(int64_t nowMs) {
    if (inPass_) {
        // Carry on at the same pace from where the pass stopped.
        passStartMs_ = nowMs - static_cast<int64_t>(passSent_) * 1000 / options_.Rate;
    } else {
        nextMs_ = nowMs;
    }
}

std::string Player::NextReading() {
    if (options_.Mode == Play::Text) return options_.Text;
    // A sample resting on the pan: 12.50 g, give or take a few hundredths.
    std::uniform_int_distribution<int> wobble(-3, 3);
    return BalanceReading(12.50 + wobble(random_) * 0.01);
}

void Player::CountOne() {
    ++done_;
    if (options_.Count > 0 && done_ >= options_.Count) finished_ = true;
}

std::string Player::Due(int64_t nowMs) {
    if (finished_) return {};
    if (options_.Mode != Play::File) {
        if (nowMs < nextMs_) return {};
        std::string reading = NextReading();
        CountOne();
        nextMs_ += options_.IntervalMs;
        if (nextMs_ <= nowMs) nextMs_ = nowMs + options_.IntervalMs;  // late: keep the interval, no burst
        return reading;
    }
    if (!inPass_) {
        if (nowMs < nextMs_) return {};
        inPass_ = true;
        passStartMs_ = nextMs_;
        passSent_ = 0;
    }
    const auto paced = static_cast<size_t>((nowMs - passStartMs_) * options_.Rate / 1000);
    const size_t allowed = std::min(fileData_.size(), paced);
    if (allowed <= passSent_) return {};
    std::string chunk = fileData_.substr(passSent_, allowed - passSent_);
    passSent_ = allowed;
    if (passSent_ == fileData_.size()) {
        inPass_ = false;
        CountOne();
        nextMs_ = nowMs + options_.IntervalMs;
    }
    return chunk;
}

int64_t Player::NextDueMs() const {
    if (finished_) return -1;
    if (!inPass_) return nextMs_;
    // When the next byte of this pass may go (rounded up to a whole millisecond).
    const int64_t bytes = static_cast<int64_t>(passSent_) + 1;
    return passStartMs_ + (bytes * 1000 + options_.Rate - 1) / options_.Rate;
}

}  // namespace instrument
