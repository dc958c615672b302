// The port analyzer's own 50 ms tick, without widgets: the Opto-RS prompt, the BREAK
// countdown, the output flush, and reading every received byte for the input box (through
// the pre-input translations when the user asks for them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "config/configuration.h"
#include "serial/serial_driver.h"

namespace tessaron {

class PortAnalyzerPoll {
public:
    PortAnalyzerPoll(SerialDriver& serial, const Configuration& config) : serial_(serial), config_(config) {}

    // The steps before the displays are refreshed: with Opto-RS flow control one "?" CR
    // prompt per rise of DSR with every other input low; the BREAK countdown; the flush.
    // `sent` gets the bytes the device took.
    void BeforeDisplays(std::string* sent = nullptr);
    // Reads until no byte is left, or `budget` bytes have been read (the rest stays for the
    // next call). `received` gets the raw bytes; the result is what the input box shows for
    // them.
    std::string ReadInput(bool preInput, std::string* received = nullptr,
                          size_t budget = std::numeric_limits<size_t>::max());

private:
    SerialDriver& serial_;
    const Configuration& config_;
    uint32_t optoStatus_ = 0;
};

}  // namespace tessaron
