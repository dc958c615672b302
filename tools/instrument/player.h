// What the instrument sends and when: balance readings or a fixed text every interval, or
// the bytes of a file at a steady rate.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "options.h"

namespace instrument {

class Player {
public:
    // `fileData` is the content of --file (unused otherwise).
    Player(const Options& options, std::string fileData);

    // Starts (or continues after a pause) with the first bytes due at `nowMs`.
    void Resume(int64_t nowMs);
    // Bytes due by `nowMs`.
    std::string Due(int64_t nowMs);
    // When the next bytes are due (at most a few ms ahead for a file); -1 when finished.
    int64_t NextDueMs() const;
    bool Finished() const { return finished_; }

private:
    std::string NextReading();
    void CountOne();

    Options options_;
    std::string fileData_;
    std::mt19937 random_{std::random_device{}()};
    int64_t nextMs_ = 0;
    bool inPass_ = false;  // a file pass is under way
    int64_t passStartMs_ = 0;
    size_t passSent_ = 0;
    long done_ = 0;
    bool finished_ = false;
};

// Balance reading: weight in grams, eight characters wide with two decimals, CR LF.
std::string BalanceReading(double grams);

}  // namespace instrument
