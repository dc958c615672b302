// Port: one serial device, used the way the Win32 communications functions use a COM handle.
// The real implementation lives in platform/serial; tests use a fake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tessaron {

enum class SerialParity : uint8_t { None = 0, Odd = 1, Even = 2, Mark = 3, Space = 4 };
enum class SerialStopBits : uint8_t { One = 0, OneAndHalf = 1, Two = 2 };

// How the driver drives DTR and RTS while the port is open.
enum class DtrControl : uint8_t { Disable = 0, Enable = 1, Handshake = 2 };
enum class RtsControl : uint8_t { Disable = 0, Enable = 1, Handshake = 2, Toggle = 3 };

// The device control block: the comm state written to the port.
struct CommState {
    uint32_t BaudRate = 9600;
    uint8_t ByteSize = 8;
    SerialParity Parity = SerialParity::None;
    SerialStopBits StopBits = SerialStopBits::One;

    // The control flags (see DcbFlags/SetDcbFlags for the packed 32-bit word).
    bool Binary = true;
    bool ParityCheck = false;
    bool OutxCtsFlow = false;
    bool OutxDsrFlow = false;
    DtrControl Dtr = DtrControl::Enable;
    bool DsrSensitivity = false;
    bool TxContinueOnXoff = false;
    bool OutX = false;  // XON/XOFF output flow control
    bool InX = false;   // XON/XOFF input flow control
    bool ErrorReplacement = false;
    bool NullStripping = false;
    RtsControl Rts = RtsControl::Enable;
    bool AbortOnError = false;

    uint16_t XonLimit = 2048;
    uint16_t XoffLimit = 512;
    char XonChar = 0x11;
    char XoffChar = 0x13;
    char ErrorChar = 0;
    char EofChar = 0;
    char EvtChar = 0;

    bool operator==(const CommState&) const = default;
};

// The packed bit-field word of the control flags (fBinary = bit 0 ... fAbortOnError = bit 14).
uint32_t DcbFlags(const CommState& state);
void SetDcbFlags(CommState& state, uint32_t flags);

// The time-out record. All zero except ReadIntervalTimeout = MAXDWORD means "a read returns
// at once with what has been received".
struct CommTimeouts {
    uint32_t ReadIntervalTimeout = 0;
    uint32_t ReadTotalTimeoutMultiplier = 0;
    uint32_t ReadTotalTimeoutConstant = 0;
    uint32_t WriteTotalTimeoutMultiplier = 0;
    uint32_t WriteTotalTimeoutConstant = 0;

    bool operator==(const CommTimeouts&) const = default;
};

inline constexpr uint32_t MaxDword = 0xFFFFFFFFu;

// Escape functions of the line-control call.
enum class EscapeFunction : uint8_t { SetRts = 3, ClrRts = 4, SetDtr = 5, ClrDtr = 6 };

// Purge flags.
inline constexpr uint32_t PurgeTxAbort = 0x1;
inline constexpr uint32_t PurgeRxAbort = 0x2;
inline constexpr uint32_t PurgeTxClear = 0x4;
inline constexpr uint32_t PurgeRxClear = 0x8;

// Modem status bits.
inline constexpr uint32_t ModemCtsOn = 0x10;
inline constexpr uint32_t ModemDsrOn = 0x20;
inline constexpr uint32_t ModemRingOn = 0x40;
inline constexpr uint32_t ModemRlsdOn = 0x80;

// Why the last call failed.
enum class SerialErrorKind : uint8_t {
    None,
    NotFound,          // no such device
    PermissionDenied,  // no access (on Linux: not in the dialout group)
    Busy,              // another program holds the device
    Unsupported,       // the device cannot do what was asked
    DeviceLost,        // the device went away while open (adapter unplugged)
    NotOpen,
    Other,
};

struct SerialError {
    SerialErrorKind Kind = SerialErrorKind::None;
    std::string Reason;  // the system's own words, for the message's detail
};

// Fill both records from a settings text such as "9600,E,7,1" (baud, parity N/O/E/M/S, data
// bits 5..8, stop bits 1/1.5/2). Records keep their values for anything the text does not
// set. False on a malformed text.
bool BuildCommStateFromText(std::string_view settings, CommState& state, CommTimeouts& timeouts);

class SerialDevice {
public:
    virtual ~SerialDevice() = default;

    // The platform's DCB-building function. The default parses the text itself.
    virtual bool BuildCommState(std::string_view settings, CommState& state, CommTimeouts& timeouts) {
        return BuildCommStateFromText(settings, state, timeouts);
    }

    // Open the device for reading and writing, exclusively (no other opener at the same time).
    virtual bool Open(const std::string& devicePath) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;

    virtual bool SetBufferSizes(int32_t inSize, int32_t outSize) = 0;
    virtual bool SetTimeouts(const CommTimeouts& timeouts) = 0;
    virtual bool GetCommState(CommState& state) = 0;
    virtual bool SetCommState(const CommState& state) = 0;

    // Reads up to `max` bytes without waiting: the number read (0 when nothing has arrived),
    // or -1 on failure (see LastError; DeviceLost once the device has gone away).
    virtual long Read(char* buffer, size_t max) = 0;
    // Hands over up to `size` bytes without waiting for the line: the number accepted (may be
    // fewer than `size`, 0 when the transmit buffer is full), or -1 on failure.
    virtual long Write(const char* data, size_t size) = 0;

    virtual bool Escape(EscapeFunction function) = 0;
    virtual bool SetBreak() = 0;
    virtual bool ClearBreak() = 0;
    virtual bool Purge(uint32_t flags) = 0;
    // The Modem*On bits, 0 when they cannot be read.
    virtual uint32_t ModemStatus() = 0;

    // The reason of the last failed call.
    virtual SerialError LastError() const = 0;

    // A device that gathers received bytes by itself (when the system says they have
    // arrived) tells whether it holds some, and how many it had to drop because its bound
    // was reached before they were read.
    virtual bool HasBufferedInput() const { return false; }
    virtual uint64_t DroppedInputBytes() const { return 0; }
    // Such a device calls `callback` (on the thread that reads it) each time bytes have
    // arrived, so a reader can take them at once instead of at its next tick; empty: nobody.
    // A device that does not gather by itself never calls it.
    // By value: a device keeps the callback.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void SetInputArrived(std::function<void()> /*callback*/) {}
    // Whether the device has line signals (DTR, RTS, BREAK, the modem status) and buffers of
    // its own to purge. One without them ignores pulses, breaks and purges altogether.
    virtual bool HasLines() const { return true; }
};

}  // namespace tessaron
