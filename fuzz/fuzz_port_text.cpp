// The small text parsers at the edges: the port settings text ("9600,E,7,1"), "COMn" names
// and "COMn=PATH" overrides, and the instrument's escapes, which must give back what
// Escape wrote.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "../tools/instrument/text_escapes.h"
#include "serial/com_port_map.h"
#include "serial/serial_device.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CommState state;
    CommTimeouts timeouts;
    if (BuildCommStateFromText(text, state, timeouts) &&
        (state.BaudRate == 0 || state.ByteSize < 5 || state.ByteSize > 8)) {
        std::fprintf(stderr, "accepted settings out of range\n");
        std::abort();
    }
    if (const auto number = ComNumber(text); number && ComNumber(PortNameFor(*number - 1)) != number) {
        std::fprintf(stderr, "COM name does not read back\n");
        std::abort();
    }
    ComPortMap map;
    if (map.AddOverride(text)) {
        const auto parsed = ParsePortOverride(text);
        if (!parsed || map.DevicePath(PortNameFor(parsed->first - 1)) != parsed->second) {
            std::fprintf(stderr, "override not found again\n");
            std::abort();
        }
    }
    (void)instrument::Unescape(text);
    const auto back = instrument::Unescape(instrument::Escape(text));
    if (!back || *back != text) {
        std::fprintf(stderr, "escapes do not round-trip\n");
        std::abort();
    }
    return 0;
}
