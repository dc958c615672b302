// A dry run of one activated configuration: the runtime session as it runs in Normal Mode,
// over a port that replays captured bytes, with no windows, no bus, nothing typed and
// nothing written. Captured bytes arrive tick by tick; every delivered record and every
// non-empty flush of the serial output queue becomes one JSON line.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/configuration.h"
#include "ports/clock.h"

namespace tessaron {

class ReplaySession {
public:
    using LineSink = std::function<void(const std::string& line)>;

    // The session runs a copy of config. decimalSeparator is "." or ",".
    ReplaySession(const Configuration& config, const LocalDateTime& start, char decimalSeparator,
                  LineSink emit);
    ~ReplaySession();

    // One tick of 50 ms on which these bytes have arrived: the session's tick, which flushes
    // the output queue and then frames the bytes.
    void Tick(std::string_view arrived);
    // A burst: one tick with its bytes, then 256 silent ticks.
    void Burst(std::string_view bytes);
    // The flush that the next tick would make.
    void Finish();

private:
    class Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tessaron
