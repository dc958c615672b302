#include "serial/serial_driver.h"

#include <algorithm>
#include <array>

#include "config/name_tables.h"
#include "ports/clock.h"
#include "ports/user_prompts.h"

namespace tessaron {

namespace {

constexpr std::array<uint32_t, 14> BaudTable = {110,   300,   600,   1200,  2400,   4800,   9600,
                                                14400, 19200, 38400, 57600, 115200, 128000, 256000};

// None, Xon/Xoff, Hardware, Opto-RS (DTR high, RTS held low).
constexpr std::array<uint32_t, 4> FlowControlTable = {0x1011, 0x1311, 0x2015, 0x0011};

constexpr const char* InitialSettings = "9600,E,7,1";
constexpr size_t ReadChunk = 64 * 1024;
constexpr uint32_t DtrPulseMs = 155;

}  // namespace

uint32_t BaudRateForIndex(int index) {
    if (index < 0 || index >= static_cast<int>(BaudTable.size())) return 9600;
    return BaudTable[static_cast<size_t>(index)];
}

uint32_t FlowControlFlags(int flowControl) {
    if (flowControl < 0 || flowControl >= static_cast<int>(FlowControlTable.size()))
        return FlowControlTable[0];
    return FlowControlTable[static_cast<size_t>(flowControl)];
}

CommState ApplyPortSettings(CommState state, const Configuration& config) {
    state.BaudRate = BaudRateForIndex(config.BaudRate);
    state.ByteSize = static_cast<uint8_t>(config.DataBits + 5);
    // Out-of-range values are passed on as they are; the device refuses them.
    state.Parity = static_cast<SerialParity>(config.Parity);
    state.StopBits = static_cast<SerialStopBits>(config.StopBits);
    SetDcbFlags(state, FlowControlFlags(config.FlowControl));
    state.XonLimit = 128;
    state.XoffLimit = 128;
    return state;
}

SerialDriver::SerialDriver(SerialDevice& device, UserPrompts& prompts, Clock& clock,
                           const Configuration& config, const ComPortMap& portMap)
    : device_(device),
      prompts_(prompts),
      clock_(clock),
      config_(config),
      portMap_(portMap),
      inputBuffer_(ReadChunk) {}

bool SerialDriver::FailOpen(UserPrompts& prompts, const std::string& text) {
    Message message;
    message.Text = text;
    prompts.ShowMessage(message);
    device_.Close();
    return false;
}

std::string SerialDriver::OpenFailureDetail(const std::string& path) const {
    if (path.empty()) {
        return "No device is assigned to " + portName_ +
               ". Assign one in the port settings, or start with --port " + portName_ + "=/dev/...";
    }
    const SerialError error = device_.LastError();
    std::string detail;
    switch (error.Kind) {
        case SerialErrorKind::NotFound:
            detail = path + " does not exist.";
            break;
        case SerialErrorKind::PermissionDenied:
            detail = "Permission denied for " + path +
                     ". Serial devices belong to the dialout group: add your user to it "
                     "(sudo usermod -aG dialout $USER), then log out and in again.";
            break;
        case SerialErrorKind::Busy:
            detail = path + " is in use by another program.";
            break;
        default:
            detail = path + " could not be opened.";
            break;
    }
    if (!error.Reason.empty()) detail += "\r(" + error.Reason + ")";
    return detail;
}

bool SerialDriver::OpenPort() {
    portName_ = PortNameFor(config_.ComPort);
    return OpenSequence(portMap_.DevicePath(portName_), prompts_);
}

bool SerialDriver::ReopenPort(const std::string& devicePath, UserPrompts& prompts) {
    return OpenSequence(devicePath, prompts);
}

bool SerialDriver::OpenSequence(const std::string& path, UserPrompts& prompts) {
    CommState state;
    CommTimeouts timeouts;
    if (!device_.BuildCommState(InitialSettings, state, timeouts)) {
        Message message;
        message.Text = "BuildComDCB failed";
        prompts.ShowMessage(message);
        return false;
    }

    if (device_.IsOpen()) device_.Close();
    inputPos_ = inputEnd_ = 0;
    inputLost_ = false;
    devicePath_ = path;

    if (path.empty() || !device_.Open(path)) {
        Message message;
        // The device and the system's reason are in the text itself, not behind a details button.
        message.Text = "Device " + portName_ + " Not Available.\r" + OpenFailureDetail(path);
        message.Title = "Device Error";
        message.Icon = MessageIcon::Exclamation;
        prompts.ShowMessage(message);
        return false;
    }

    (void)device_.SetBufferSizes(config_.InBufferSize, config_.OutBufferSize);

    timeouts = CommTimeouts{};
    timeouts.ReadIntervalTimeout = MaxDword;
    if (!device_.SetTimeouts(timeouts)) return FailOpen(prompts, "SetComTimeouts failed");

    if (!device_.GetCommState(state)) return FailOpen(prompts, "GetComState failed");
    if (!device_.SetCommState(ApplyPortSettings(state, config_)))
        return FailOpen(prompts, "SetComState failed");
    return true;
}

void SerialDriver::ReleaseLostPort() {
    inputPos_ = inputEnd_ = 0;
    device_.Close();
}

void SerialDriver::ClosePort() {
    inputPos_ = inputEnd_ = 0;
    inputLost_ = false;
    if (!device_.IsOpen()) return;
    (void)device_.Escape(EscapeFunction::ClrDtr);
    (void)device_.Escape(EscapeFunction::ClrRts);
    device_.Close();
}

bool SerialDriver::IsPortOpen() const { return device_.IsOpen(); }

std::string_view SerialDriver::PeekInput() {
    if (virtualMode_) return std::string_view(virtualInput_).substr(virtualInputPos_);
    if (inputPos_ < inputEnd_) return {inputBuffer_.data() + inputPos_, inputEnd_ - inputPos_};
    inputPos_ = inputEnd_ = 0;
    if (inputLost_ || !device_.IsOpen()) return {};
    const long got = device_.Read(inputBuffer_.data(), inputBuffer_.size());
    if (got <= 0) {
        if (got < 0 && device_.LastError().Kind == SerialErrorKind::DeviceLost) inputLost_ = true;
        return {};
    }
    inputEnd_ = static_cast<size_t>(got);
    return {inputBuffer_.data(), inputEnd_};
}

void SerialDriver::ConsumeInput(size_t count) {
    if (virtualMode_) {
        virtualInputPos_ = std::min(virtualInput_.size(), virtualInputPos_ + count);
        if (virtualInputPos_ == virtualInput_.size()) ClearVirtualInput();
        return;
    }
    inputPos_ = std::min(inputEnd_, inputPos_ + count);
}

bool SerialDriver::HasBufferedInput() const {
    if (virtualMode_) return virtualInputPos_ < virtualInput_.size();
    return inputPos_ < inputEnd_ || (device_.IsOpen() && device_.HasBufferedInput());
}

void SerialDriver::QueueOutput(std::string_view text) { outputQueue_.append(text); }

void SerialDriver::FlushOutputQueue() {
    if (outputQueue_.empty()) return;
    if (virtualMode_) {
        if (display_) display_->AppendDisplayText(DisplayNotation(outputQueue_));
        outputQueue_.clear();
        return;
    }
    if (inputLost_ || !device_.IsOpen()) return;  // kept for the device's return
    const long written = device_.Write(outputQueue_.data(), outputQueue_.size());
    if (written < 0 && device_.LastError().Kind == SerialErrorKind::DeviceLost) inputLost_ = true;
    if (written <= 0) return;
    if (static_cast<size_t>(written) < outputQueue_.size()) {
        outputQueue_.erase(0, static_cast<size_t>(written));
    } else {
        outputQueue_.clear();
    }
}

void SerialDriver::PulseDTR() {
    if (virtualMode_) return;
    (void)device_.Escape(EscapeFunction::ClrDtr);
    const uint32_t start = clock_.TickCount();
    // Unsigned difference: correct across the wrap of the tick count.
    while (clock_.TickCount() - start < DtrPulseMs) {
    }
    (void)device_.Escape(EscapeFunction::SetDtr);
}

void SerialDriver::SendBreak() {
    if (virtualMode_) return;
    (void)device_.SetBreak();
    breakCountdown_ = 2;
}

void SerialDriver::TickBreak() {
    if (breakCountdown_ == 0) return;
    if (--breakCountdown_ == 0) (void)device_.ClearBreak();
}

void SerialDriver::SetLine(SerialLine line, bool on) {
    if (virtualMode_) return;
    const EscapeFunction function = line == SerialLine::Dtr
                                        ? (on ? EscapeFunction::SetDtr : EscapeFunction::ClrDtr)
                                        : (on ? EscapeFunction::SetRts : EscapeFunction::ClrRts);
    (void)device_.Escape(function);
}

void SerialDriver::PurgePort() {
    if (virtualMode_) return;
    inputPos_ = inputEnd_ = 0;
    (void)device_.Purge(PurgeTxClear | PurgeRxClear);
}

uint32_t SerialDriver::ReadModemStatus() {
    if (virtualMode_ || !device_.IsOpen()) return 0;
    return device_.ModemStatus();
}

void SerialDriver::AppendVirtualInput(std::string_view text) { virtualInput_.append(text); }

void SerialDriver::ClearVirtualInput() {
    virtualInput_.clear();
    virtualInputPos_ = 0;
}

std::string SerialDriver::VirtualInput() const { return virtualInput_.substr(virtualInputPos_); }

}  // namespace tessaron
