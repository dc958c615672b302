#include "setup/port_analyzer_poll.h"
#include "config/modes.h"

namespace tessaron {

namespace {
constexpr uint32_t DsrOnly = 32;
}  // namespace

namespace {

// How one received byte shows in the analyzer's input box: with the pre-input table, an
// "Ignore" entry shows nothing, "Void Record" shows the byte itself, NUL shows as code 255;
// without it, the byte itself (NUL as code 255).
void AppendShown(std::string& out, uint8_t byte, const Configuration& config, bool preInput) {
    const char shown = byte == 0 ? static_cast<char>(255) : static_cast<char>(byte);
    if (!preInput) {
        out += shown;
        return;
    }
    const std::string& entry = config.PreInputTable[byte];
    if (entry == "Ignore") return;
    if (entry.size() == 1 && entry[0] == '\0') {
        out += static_cast<char>(255);
    } else if (entry == "Void Record") {
        out += static_cast<char>(byte);
    } else {
        out += entry;
    }
}

}  // namespace

void PortAnalyzerPoll::BeforeDisplays(std::string* sent) {
    if (config_.FlowControl == FlowControl::OptoRs) {
        const uint32_t status = serial_.ReadModemStatus();
        if (status == DsrOnly) {
            if (optoStatus_ == 0) {
                serial_.QueueOutput("?\r");
                optoStatus_ = DsrOnly;
            }
        } else {
            optoStatus_ = 0;
        }
    }
    serial_.TickBreak();
    serial_.TickDtrPulse();
    if (!sent) {
        serial_.FlushOutputQueue();
        return;
    }
    // The flush takes from the front of the queue what the device accepted.
    const std::string queued = serial_.PendingOutput();
    serial_.FlushOutputQueue();
    sent->append(queued, 0, queued.size() - serial_.PendingOutput().size());
}

std::string PortAnalyzerPoll::ReadInput(bool preInput, std::string* received, size_t budget) {
    std::string shown;
    while (budget > 0) {
        std::string_view available = serial_.PeekInput();
        if (available.empty()) break;
        available = available.substr(0, budget);
        budget -= available.size();
        if (received) received->append(available);
        shown.reserve(shown.size() + available.size());
        for (char c : available) AppendShown(shown, static_cast<uint8_t>(c), config_, preInput);
        serial_.ConsumeInput(available.size());
    }
    return shown;
}

}  // namespace tessaron
