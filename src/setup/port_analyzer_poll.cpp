#include "setup/port_analyzer_poll.h"
#include "config/modes.h"

namespace tessaron {

namespace {
constexpr uint32_t DsrOnly = 32;
}  // namespace

std::string AnalyzerByteText(uint8_t byte, const Configuration& config, bool preInput) {
    const char shown = byte == 0 ? static_cast<char>(255) : static_cast<char>(byte);
    if (!preInput) return std::string(1, shown);
    const std::string& entry = config.PreInputTable[byte];
    if (entry == std::string(1, '\0')) return std::string(1, static_cast<char>(255));
    if (entry == "Ignore") return {};
    if (entry == "Void Record") return std::string(1, static_cast<char>(byte));
    return entry;
}

void PortAnalyzerPoll::BeforeDisplays() {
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
    serial_.FlushOutputQueue();
}

std::string PortAnalyzerPoll::ReadInput(bool preInput, std::string* received) {
    std::string shown;
    uint8_t byte = 0;
    while (serial_.ReadInputByte(byte) == 1) {
        if (received) received->push_back(static_cast<char>(byte));
        shown += AnalyzerByteText(byte, config_, preInput);
    }
    return shown;
}

}  // namespace tessaron
