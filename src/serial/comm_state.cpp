#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "serial/serial_device.h"

namespace tessaron {

namespace {

constexpr uint32_t Bit(int n) { return 1u << n; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<uint32_t> ParseUnsigned(std::string_view s) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

}  // namespace

uint32_t DcbFlags(const CommState& s) {
    uint32_t flags = 0;
    if (s.Binary) flags |= Bit(0);
    if (s.ParityCheck) flags |= Bit(1);
    if (s.OutxCtsFlow) flags |= Bit(2);
    if (s.OutxDsrFlow) flags |= Bit(3);
    flags |= (static_cast<uint32_t>(s.Dtr) & 3u) << 4;
    if (s.DsrSensitivity) flags |= Bit(6);
    if (s.TxContinueOnXoff) flags |= Bit(7);
    if (s.OutX) flags |= Bit(8);
    if (s.InX) flags |= Bit(9);
    if (s.ErrorReplacement) flags |= Bit(10);
    if (s.NullStripping) flags |= Bit(11);
    flags |= (static_cast<uint32_t>(s.Rts) & 3u) << 12;
    if (s.AbortOnError) flags |= Bit(14);
    return flags;
}

void SetDcbFlags(CommState& s, uint32_t flags) {
    s.Binary = flags & Bit(0);
    s.ParityCheck = flags & Bit(1);
    s.OutxCtsFlow = flags & Bit(2);
    s.OutxDsrFlow = flags & Bit(3);
    const uint32_t dtr = (flags >> 4) & 3u;
    s.Dtr = dtr == 3 ? DtrControl::Enable : static_cast<DtrControl>(dtr);
    s.DsrSensitivity = flags & Bit(6);
    s.TxContinueOnXoff = flags & Bit(7);
    s.OutX = flags & Bit(8);
    s.InX = flags & Bit(9);
    s.ErrorReplacement = flags & Bit(10);
    s.NullStripping = flags & Bit(11);
    s.Rts = static_cast<RtsControl>((flags >> 12) & 3u);
    s.AbortOnError = flags & Bit(14);
}

bool BuildCommStateFromText(std::string_view settings, CommState& state, CommTimeouts& timeouts) {
    std::vector<std::string_view> parts;
    while (true) {
        const size_t comma = settings.find(',');
        parts.push_back(Trim(settings.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        settings.remove_prefix(comma + 1);
    }
    if (parts.size() != 4) return false;

    const auto baud = ParseUnsigned(parts[0]);
    if (!baud || *baud == 0) return false;

    SerialParity parity;
    if (parts[1].size() != 1) return false;
    switch (parts[1][0]) {
        case 'N':
        case 'n':
            parity = SerialParity::None;
            break;
        case 'O':
        case 'o':
            parity = SerialParity::Odd;
            break;
        case 'E':
        case 'e':
            parity = SerialParity::Even;
            break;
        case 'M':
        case 'm':
            parity = SerialParity::Mark;
            break;
        case 'S':
        case 's':
            parity = SerialParity::Space;
            break;
        default:
            return false;
    }

    const auto bits = ParseUnsigned(parts[2]);
    if (!bits || *bits < 5 || *bits > 8) return false;

    SerialStopBits stop;
    if (parts[3] == "1")
        stop = SerialStopBits::One;
    else if (parts[3] == "1.5")
        stop = SerialStopBits::OneAndHalf;
    else if (parts[3] == "2")
        stop = SerialStopBits::Two;
    else
        return false;

    state.BaudRate = *baud;
    state.Parity = parity;
    state.ParityCheck = parity != SerialParity::None;
    state.ByteSize = static_cast<uint8_t>(*bits);
    state.StopBits = stop;
    state.Binary = true;
    (void)timeouts;  // the text carries no time-outs; the record keeps its values
    return true;
}

}  // namespace tessaron
