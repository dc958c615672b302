// SerialDevice on Qt SerialPort. Qt opens the device (exclusive: lock file and TIOCEXCL;
// we add an flock so a second Tessaron is refused even where those are not honoured) and
// sets the line parameters; data moves with plain non-blocking read/write on the descriptor
// so that a read never waits and a write takes only what the driver can accept.
#pragma once

#include <QSerialPort>
#include <memory>
#include <string>
#include <vector>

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

    // True once the device went away while open (it is then released at once).
    bool Lost() const { return lost_; }

private:
    bool Fail(SerialErrorKind kind, std::string reason);
    bool Usable();
    void MarkLost(const std::string& reason);
    void OnPortError(QSerialPort::SerialPortError error);

    std::unique_ptr<QSerialPort> port_;
    std::string path_;
    bool open_ = false;  // opened by the caller and not yet closed by it
    bool lost_ = false;
    bool pseudoTerminal_ = false;
    CommState state_{};
    CommTimeouts timeouts_{};
    SerialError error_{};
};

}  // namespace tessaron
