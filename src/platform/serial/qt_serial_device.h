// SerialDevice on Qt SerialPort. Qt opens the device (exclusive: lock file and TIOCEXCL;
// we add an flock so a second Tessaron is refused even where those are not honoured) and
// sets the line parameters. Whenever the system says bytes have arrived (Qt's read
// notifier), they are moved into the device's own input buffer, so nothing the kernel hands
// over is lost between ticks; that buffer is bounded (MaxInputBytes) and counts what it had
// to drop. Writes are plain non-blocking writes on the descriptor, taking only what the
// driver can accept (platform/serial/port_descriptor.h holds what is done on the descriptor
// itself, and the one mapping of errno to an error kind).
#pragma once

#include <QSerialPort>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/serial/port_descriptor.h"
#include "serial/serial_device.h"

namespace tessaron {

class QtSerialDevice : public SerialDevice {
public:
    QtSerialDevice();
    ~QtSerialDevice() override;

    bool Open(const std::string& devicePath) override;
    bool IsOpen() const override { return open_; }
    void Close() override;

    bool SetBufferSizes(int32_t inSize, int32_t outSize) override;
    bool SetTimeouts(const CommTimeouts& timeouts) override;
    bool GetCommState(CommState& state) override;
    bool SetCommState(const CommState& state) override;

    long Read(char* buffer, size_t max) override;
    long Write(const char* data, size_t size) override;

    bool Escape(EscapeFunction function) override;
    bool SetBreak() override;
    bool ClearBreak() override;
    bool Purge(uint32_t flags) override;
    uint32_t ModemStatus() override;

    SerialError LastError() const override { return error_; }
    bool HasBufferedInput() const override;
    uint64_t DroppedInputBytes() const override { return dropped_; }

    static constexpr size_t MaxInputBytes = size_t{64} << 20;
    // With flow control on, reading from the system stops while more than this is waiting
    // here (4 x the receive size set, at least 64 KiB), so that the system's buffer fills and
    // its flow control holds the sender back; reading goes on below half of it.
    static constexpr size_t MinHoldBackBytes = size_t{64} << 10;
    size_t HoldBackBytes() const;
    // True while reading from the system is stopped for flow control.
    bool HoldingBack() const { return holding_; }

    // Called after bytes have arrived and been gathered (from inside the event loop).
    void SetInputArrived(std::function<void()> callback) override { inputArrived_ = std::move(callback); }

    // True once the device went away while open (it is then released at once).
    bool Lost() const { return lost_; }

private:
    bool Fail(SerialErrorKind kind, std::string reason);
    bool Fail(SerialError error);
    long Transferred(const DescriptorTransfer& transfer);
    bool Usable();
    void MarkLost(const std::string& reason);
    void OnPortError(QSerialPort::SerialPortError error);
    void GatherInput();
    void HoldBack();
    void ResumeReading();
    size_t Buffered() const { return input_.size() - inputHead_; }

    std::unique_ptr<QSerialPort> port_;
    std::string path_;
    bool open_ = false;  // opened by the caller and not yet closed by it
    bool lost_ = false;
    bool pseudoTerminal_ = false;
    CommState state_{};
    CommTimeouts timeouts_{};
    SerialError error_{};
    std::string input_;  // gathered bytes; the first inputHead_ of them are handed out
    size_t inputHead_ = 0;
    uint64_t dropped_ = 0;
    bool flowControl_ = false;  // RTS/CTS or XON/XOFF is set on the line
    bool holding_ = false;
    int32_t inBufferSize_ = 0;
    std::function<void()> inputArrived_;
};

}  // namespace tessaron
