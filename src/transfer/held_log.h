// The log file when nobody is there to answer Retry/Cancel: records the file did not take
// are held in memory, in order, and written as soon as it takes them again; the file is tried
// again once per RetryMs. One line is reported when writing starts failing and one when it
// works again. Beyond MaxHeldBytes new records are dropped and counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "transfer/disk_log.h"

namespace tessaron {

class HeldLog {
public:
    static constexpr size_t DefaultMaxHeldBytes = size_t{16} << 20;
    static constexpr uint32_t RetryMs = 1000;

    // report gets each line to show; giveUp, when set, is called once on the first failure
    // instead of holding records (the program is to end).
    HeldLog(std::function<void(const std::string&)> report, std::function<void()> giveUp = {},
            size_t maxHeldBytes = DefaultMaxHeldBytes);

    // Appends the records (records of them, in one text) to fileName through sink, after
    // whatever is held; now is the tick count in ms. With nothing new, tries the held records
    // again when RetryMs has passed since the last try.
    void Write(LogSink& sink, const std::string& fileName, std::string_view text, size_t records,
               uint32_t now);

    bool Holding() const { return !held_.empty(); }
    size_t HeldBytes() const { return held_.size(); }
    uint64_t DroppedRecords() const { return dropped_; }

private:
    std::optional<std::string> WriteHeld(LogSink& sink, const std::string& fileName);

    std::function<void(const std::string&)> report_;
    std::function<void()> giveUp_;
    size_t maxHeld_;
    std::string held_;
    uint64_t dropped_ = 0;
    uint64_t droppedReported_ = 0;
    bool failing_ = false;
    bool gaveUp_ = false;
    uint32_t lastTry_ = 0;
};

}  // namespace tessaron
