// The device of Virtual Instrument Mode: no port behind it. What the virtual device window
// sends is its input, what the program transmits is shown on the virtual device display, and
// it has no line signals or buffers of its own, so DTR, RTS, BREAK and purges do nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "serial/serial_device.h"
#include "serial/virtual_device_display.h"

namespace tessaron {

class VirtualInstrumentDevice : public SerialDevice {
public:
    // Where written bytes are shown, in display notation (nullptr: they are dropped).
    void SetDisplay(VirtualDeviceDisplay* display) { display_ = display; }
    // What the virtual device window sends: read back through Read.
    void Send(std::string_view text);
    void ClearInput();
    // What has been sent and not yet read.
    std::string PendingInput() const { return input_.substr(inputPos_); }

    bool Open(const std::string&) override { return true; }
    bool IsOpen() const override { return true; }
    void Close() override {}
    bool SetBufferSizes(int32_t, int32_t) override { return true; }
    bool SetTimeouts(const CommTimeouts&) override { return true; }
    bool GetCommState(CommState&) override { return true; }
    bool SetCommState(const CommState&) override { return true; }
    long Read(char* buffer, size_t max) override;
    long Write(const char* data, size_t size) override;
    bool Escape(EscapeFunction) override { return true; }
    bool SetBreak() override { return true; }
    bool ClearBreak() override { return true; }
    bool Purge(uint32_t) override { return true; }
    uint32_t ModemStatus() override { return 0; }
    SerialError LastError() const override { return {}; }
    bool HasBufferedInput() const override { return inputPos_ < input_.size(); }
    void SetInputArrived(std::function<void()> arrived) override { arrived_ = std::move(arrived); }
    bool HasLines() const override { return false; }

private:
    VirtualDeviceDisplay* display_ = nullptr;
    std::string input_;
    size_t inputPos_ = 0;
    std::function<void()> arrived_;
};

}  // namespace tessaron
