// A dry run of one activated configuration: no port, no windows, no bus, nothing typed and
// nothing written. Captured bytes arrive tick by tick; every delivered record and every
// non-empty flush of the serial output queue becomes one JSON line.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/cli/replay_clock.h"
#include "config/configuration.h"
#include "engine/engine.h"
#include "transfer/deliver.h"
#include "transfer/disk_log.h"

namespace tessaron {

class ReplaySession {
public:
    using LineSink = std::function<void(const std::string& line)>;

    // config must outlive the session. decimalSeparator is "." or ",".
    ReplaySession(const Configuration& config, const LocalDateTime& start, char decimalSeparator,
                  LineSink emit);
    ~ReplaySession();

    // One tick of 50 ms on which these bytes have arrived: the flush of the output queue,
    // then the framing of the bytes.
    void Tick(std::string_view arrived);
    // A burst: one tick with its bytes, then 256 silent ticks.
    void Burst(std::string_view bytes);
    // The flush that the next tick would make.
    void Finish();

private:
    class Parts;
    void Flush();

    const Configuration& config_;
    LineSink emit_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tessaron
