#include "serial/virtual_instrument_device.h"

#include <algorithm>
#include <cstring>

#include "config/name_tables.h"

namespace tessaron {

void VirtualInstrumentDevice::Send(std::string_view text) {
    input_.append(text);
    if (arrived_ && !text.empty()) arrived_();
}

void VirtualInstrumentDevice::ClearInput() {
    input_.clear();
    inputPos_ = 0;
}

long VirtualInstrumentDevice::Read(char* buffer, size_t max) {
    const size_t count = std::min(max, input_.size() - inputPos_);
    std::memcpy(buffer, input_.data() + inputPos_, count);
    inputPos_ += count;
    if (inputPos_ == input_.size()) ClearInput();
    return static_cast<long>(count);
}

long VirtualInstrumentDevice::Write(const char* data, size_t size) {
    if (display_) display_->AppendDisplayText(DisplayNotation(std::string_view(data, size)));
    return static_cast<long>(size);
}

}  // namespace tessaron
