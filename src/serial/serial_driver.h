// The one serial port the program uses at a time: opening it with the configured settings,
// reading received bytes one at a time without waiting, the serial output queue flushed once
// per tick, the line signals (DTR, RTS, BREAK), and Virtual Instrument Mode, where the virtual
// instrument takes the port's place: the virtual device window's input and display.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/configuration.h"
#include "engine/engine_ports.h"
#include "serial/com_port_map.h"
#include "serial/serial_device.h"
#include "serial/virtual_device_display.h"
#include "serial/virtual_instrument_device.h"

namespace tessaron {

class Clock;
class UserPrompts;

enum class SerialLine : uint8_t { Dtr, Rts };

// Baud rate for a `BaudRate` index; 9600 for any index outside the table.
uint32_t BaudRateForIndex(int index);
// The packed control flags for a `FlowControl` value (None for anything unknown).
uint32_t FlowControlFlags(int flowControl);
// The comm state of `base` with the configured settings applied (the open sequence's step 7).
CommState ApplyPortSettings(CommState base, const Configuration& config);

class SerialDriver : public InputSource, public OutputQueue {
public:
    // All references must outlive the driver. `config` is read by OpenPort; `portMap` turns
    // the port name into a device path.
    SerialDriver(SerialDevice& device, UserPrompts& prompts, Clock& clock, const Configuration& config,
                 const ComPortMap& portMap);

    // Opens and configures the port named by `ComPort`. Failures are shown to the user here.
    bool OpenPort();
    // The open sequence again, at `devicePath` (where the adapter has come back), telling
    // failures through `prompts`. PortName stays.
    bool ReopenPort(const std::string& devicePath, UserPrompts& prompts);
    // Lowers DTR and RTS, then closes the device.
    void ClosePort();
    // The device has gone: it is released without line calls; bytes taken from it and not yet
    // handed out are dropped. PortLost stays true until the next open.
    void ReleaseLostPort();
    // Why the device's last call failed (the open of a reopen, for one).
    SerialError LastDeviceError() const { return port_.LastError(); }
    // The device path of the last open.
    const std::string& DevicePath() const { return devicePath_; }
    bool IsPortOpen() const;

    // InputSource: never waits. From the port, or the virtual input buffer in Virtual
    // Instrument Mode.
    std::string_view PeekInput() override;
    void ConsumeInput(size_t count) override;
    // True when bytes have been taken from the device and not yet handed out, or the device
    // holds bytes it has received (it is not asked: only what it already gathered counts).
    bool HasBufferedInput() const;
    // What can still be read: the bytes taken and not handed out, and while the device can be
    // read, what it has gathered (also after its node has gone, until a read says it is lost).
    bool HasUnreadInput() const;
    // Everything HasUnreadInput counts, taken out in order (the device is read until it has
    // nothing more gathered), so that it survives closing the port.
    std::string TakeUnreadInput();
    // Bytes to be read again before anything from the device (what TakeUnreadInput gave, and
    // what the engine had not framed, across a reopen).
    void PutBackInput(std::string bytes);
    // `arrived` runs whenever the port or the virtual instrument says bytes have arrived (see
    // SerialDevice::SetInputArrived); empty: nobody is told.
    void SetInputArrived(const std::function<void()>& arrived);
    // Bytes the device dropped because the program did not read them in time.
    uint64_t DroppedInput() const { return active_->IsOpen() ? active_->DroppedInputBytes() : 0; }

    // OutputQueue: appended now, transmitted on the next flush; refused whole when it would
    // take the queue past OutputLimit (an instrument that takes nothing, a flood of commands).
    bool QueueOutput(std::string_view text) override;
    static constexpr size_t DefaultOutputLimit = size_t{1} << 20;
    static constexpr size_t MinOutputLimit = 4096;
    static constexpr size_t MaxOutputLimit = size_t{256} << 20;
    void SetOutputLimit(size_t bytes) { outputLimit_ = bytes; }
    size_t OutputLimit() const { return outputLimit_; }
    // Texts refused so far because they did not fit.
    uint64_t RefusedOutputs() const { return refusedOutputs_; }
    // Writes the queue in one call (keeping what the device did not take), or in Virtual
    // Instrument Mode shows it on the virtual device display.
    void FlushOutputQueue();
    const std::string& PendingOutput() const { return outputQueue_; }
    void ClearOutputQueue() { outputQueue_.clear(); }

    // DTR low now, and high again from the first TickDtrPulse at least 155 ms later (nobody
    // waits for it). A pulse asked for during one starts its 155 ms again. Nothing in Virtual
    // Instrument Mode.
    void PulseDTR();
    void TickDtrPulse();
    bool DtrPulsing() const { return dtrPulsing_; }
    // BREAK on, lasting until the second TickBreak after it.
    void SendBreak();
    void TickBreak();
    int BreakCountdown() const { return breakCountdown_; }
    void SetLine(SerialLine line, bool on);
    // Discards the transmit and receive buffers. Nothing in Virtual Instrument Mode.
    void PurgePort();
    // The Modem*On bits of serial_device.h; 0 in Virtual Instrument Mode or without a port.
    uint32_t ReadModemStatus();

    // "COMn"; set by OpenPort, and by the activation in Virtual Instrument Mode.
    const std::string& PortName() const { return portName_; }
    void SetPortName(std::string name) { portName_ = std::move(name); }

    // Virtual Instrument Mode: set by the runtime on activation, cleared when it ends. Input,
    // output and the line calls go to the virtual instrument instead of the port meanwhile.
    void SetVirtualMode(bool on);
    bool VirtualMode() const { return active_ == &virtual_; }
    // Where flushed output goes in Virtual Instrument Mode (nullptr: it is dropped).
    void SetVirtualDisplay(VirtualDeviceDisplay* display) { virtual_.SetDisplay(display); }
    // What the virtual device window sends; read back through PeekInput.
    void AppendVirtualInput(std::string_view text) { virtual_.Send(text); }
    void ClearVirtualInput();
    std::string VirtualInput() const;

    // True once the device has gone away while open (a read or a write said so); reading
    // and writing then stop until the next open.
    bool InputLost() const { return inputLost_; }
    bool PortLost() const { return inputLost_; }

private:
    // The active device is open and has not been lost.
    bool Reachable() const;
    // Drops the bytes taken from the port and not yet handed out (none while the virtual
    // instrument is active: what it holds is the virtual device window's).
    void DropPortInput();
    bool OpenSequence(const std::string& devicePath, UserPrompts& prompts);
    bool FailOpen(UserPrompts& prompts, const std::string& text);
    // The lines under "Device COMn Not Available.": the device path and why it did not open.
    std::string OpenFailureDetail(const std::string& devicePath) const;

    // The port, and the device input, output and the lines go to now: the port or the
    // virtual instrument.
    SerialDevice& port_;
    VirtualInstrumentDevice virtual_;
    SerialDevice* active_ = &port_;
    UserPrompts& prompts_;
    Clock& clock_;
    const Configuration& config_;
    const ComPortMap& portMap_;

    std::string portName_;
    std::string devicePath_;
    std::string outputQueue_;
    size_t outputLimit_ = DefaultOutputLimit;
    uint64_t refusedOutputs_ = 0;
    int16_t breakCountdown_ = 0;
    bool dtrPulsing_ = false;
    uint32_t dtrPulseStart_ = 0;

    // Bytes already taken from the active device and not yet handed out.
    std::vector<char> inputBuffer_;
    size_t inputPos_ = 0;
    size_t inputEnd_ = 0;
    bool inputLost_ = false;
};

}  // namespace tessaron
