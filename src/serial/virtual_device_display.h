// Port: the display box of the virtual device window, which shows what Tessaron transmits
// in Virtual Instrument Mode.
#pragma once

#include <string>

namespace tessaron {

class VirtualDeviceDisplay {
public:
    virtual ~VirtualDeviceDisplay() = default;
    // Append text (already in display notation) to the box and move its caret to the end.
    virtual void AppendDisplayText(const std::string& text) = 0;
};

}  // namespace tessaron
