// Where the port of an activated configuration stands. While the device is away the session
// goes on (data exchange, keystrokes, the output queue); the port is looked for again when
// devices come and go.
#pragma once

#include <cstdint>

namespace tessaron {

enum class PortState : uint8_t {
    Closed,     // not opened, or closed by the session
    Open,       // open and in use
    Lost,       // the device went away; waiting for it to come back
    Reopening,  // a device that may be it has appeared; the open sequence is running
};

// The text other programs read (the data-exchange item `PortState`, the broker's port topic):
// "open", "lost" or "closed"; reopening still reads "lost".
inline const char* PortStateText(PortState state) {
    switch (state) {
        case PortState::Open:
            return "open";
        case PortState::Lost:
        case PortState::Reopening:
            return "lost";
        case PortState::Closed:
            break;
    }
    return "closed";
}

}  // namespace tessaron
