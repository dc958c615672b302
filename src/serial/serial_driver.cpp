#include "serial/serial_driver.h"

#include <algorithm>
#include <array>

#include "config/fill_in.h"
#include "config/name_tables.h"
#include "ports/clock.h"
#include "ports/text_translator.h"
#include "ports/user_prompts.h"

namespace tessaron {

namespace {

constexpr std::array<uint32_t, 14> BaudTable = {110,   300,   600,   1200,  2400,   4800,   9600,
                                                14400, 19200, 38400, 57600, 115200, 128000, 256000};

// None, Xon/Xoff, Hardware, Opto-RS (DTR high, RTS held low).
constexpr std::array<uint32_t, 4> FlowControlTable = {0x1011, 0x1311, 0x2015, 0x0011};

constexpr const char* InitialSettings = "9600,E,7,1";
constexpr size_t ReadChunk = size_t{64} * 1024;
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
    : port_(device),
      prompts_(prompts),
      clock_(clock),
      config_(config),
      portMap_(portMap),
      inputBuffer_(ReadChunk) {}

bool SerialDriver::FailOpen(UserPrompts& prompts, const std::string& text) {
    Message message;
    message.Text = text;
    prompts.ShowMessage(message);
    port_.Close();
    return false;
}

std::string SerialDriver::OpenFailureDetail(const std::string& path) const {
    if (path.empty()) {
        return FillIn(TranslateText("Serial",
                                    "No device is assigned to %1. Assign one in the port settings, or "
                                    "start with --port %1=/dev/..."),
                      {portName_});
    }
    const SerialError error = port_.LastError();
    std::string detail;
    switch (error.Kind) {
        case SerialErrorKind::NotFound:
            detail = FillIn(TranslateText("Serial", "%1 does not exist."), {path});
            break;
        case SerialErrorKind::PermissionDenied:
            detail = FillIn(TranslateText("Serial",
                                          "Permission denied for %1. Serial devices belong to the "
                                          "dialout group: add your user to it (sudo usermod -aG "
                                          "dialout $USER), then log out and in again."),
                            {path});
            break;
        case SerialErrorKind::Busy:
            detail = FillIn(TranslateText("Serial", "%1 is in use by another program."), {path});
            break;
        default:
            detail = FillIn(TranslateText("Serial", "%1 could not be opened."), {path});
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
    if (!port_.BuildCommState(InitialSettings, state, timeouts)) {
        Message message;
        message.Text = TranslateText("Serial", "BuildComDCB failed");
        prompts.ShowMessage(message);
        return false;
    }

    if (port_.IsOpen()) port_.Close();
    DropPortInput();
    inputLost_ = false;
    devicePath_ = path;

    if (path.empty() || !port_.Open(path)) {
        Message message;
        // The device and the system's reason are in the text itself, not behind a details button.
        message.Text = FillIn(TranslateText("Serial", "Device %1 Not Available.\r%2"),
                              {portName_, OpenFailureDetail(path)});
        message.Title = TranslateText("Serial", "Device Error");
        message.Icon = MessageIcon::Exclamation;
        prompts.ShowMessage(message);
        return false;
    }

    (void)port_.SetBufferSizes(config_.InBufferSize, config_.OutBufferSize);

    timeouts = CommTimeouts{};
    timeouts.ReadIntervalTimeout = MaxDword;
    if (!port_.SetTimeouts(timeouts))
        return FailOpen(prompts, TranslateText("Serial", "SetComTimeouts failed"));

    if (!port_.GetCommState(state)) return FailOpen(prompts, TranslateText("Serial", "GetComState failed"));
    if (!port_.SetCommState(ApplyPortSettings(state, config_)))
        return FailOpen(prompts, TranslateText("Serial", "SetComState failed"));
    return true;
}

void SerialDriver::ReleaseLostPort() {
    DropPortInput();
    port_.Close();
}

void SerialDriver::ClosePort() {
    DropPortInput();
    inputLost_ = false;
    if (!port_.IsOpen()) return;
    (void)port_.Escape(EscapeFunction::ClrDtr);
    (void)port_.Escape(EscapeFunction::ClrRts);
    port_.Close();
}

bool SerialDriver::IsPortOpen() const { return port_.IsOpen(); }

void SerialDriver::DropPortInput() {
    if (active_ == &port_) inputPos_ = inputEnd_ = 0;
}

bool SerialDriver::Reachable() const { return active_->IsOpen() && !(active_ == &port_ && inputLost_); }

void SerialDriver::SetVirtualMode(bool on) {
    SerialDevice* next = on ? static_cast<SerialDevice*>(&virtual_) : &port_;
    if (next == active_) return;
    if (breakCountdown_ != 0) (void)active_->ClearBreak();
    breakCountdown_ = 0;
    inputPos_ = inputEnd_ = 0;
    active_ = next;
}

std::string_view SerialDriver::PeekInput() {
    if (inputPos_ < inputEnd_) return {inputBuffer_.data() + inputPos_, inputEnd_ - inputPos_};
    inputPos_ = inputEnd_ = 0;
    if (!Reachable()) return {};
    const long got = active_->Read(inputBuffer_.data(), inputBuffer_.size());
    if (got <= 0) {
        if (got < 0 && active_->LastError().Kind == SerialErrorKind::DeviceLost) inputLost_ = true;
        return {};
    }
    inputEnd_ = static_cast<size_t>(got);
    return {inputBuffer_.data(), inputEnd_};
}

void SerialDriver::ConsumeInput(size_t count) { inputPos_ = std::min(inputEnd_, inputPos_ + count); }

bool SerialDriver::HasBufferedInput() const {
    return inputPos_ < inputEnd_ || (active_->IsOpen() && active_->HasBufferedInput());
}

void SerialDriver::QueueOutput(std::string_view text) { outputQueue_.append(text); }

void SerialDriver::FlushOutputQueue() {
    if (outputQueue_.empty()) return;
    if (!Reachable()) return;  // kept for the device's return
    const long written = active_->Write(outputQueue_.data(), outputQueue_.size());
    if (written < 0 && active_->LastError().Kind == SerialErrorKind::DeviceLost) inputLost_ = true;
    if (written <= 0) return;
    if (static_cast<size_t>(written) < outputQueue_.size()) {
        outputQueue_.erase(0, static_cast<size_t>(written));
    } else {
        outputQueue_.clear();
    }
}

void SerialDriver::PulseDTR() {
    if (!active_->HasLines()) return;
    (void)active_->Escape(EscapeFunction::ClrDtr);
    const uint32_t start = clock_.TickCount();
    // Unsigned difference: correct across the wrap of the tick count.
    while (clock_.TickCount() - start < DtrPulseMs) {
    }
    (void)active_->Escape(EscapeFunction::SetDtr);
}

void SerialDriver::SendBreak() {
    if (!active_->HasLines()) return;
    (void)active_->SetBreak();
    breakCountdown_ = 2;
}

void SerialDriver::TickBreak() {
    if (breakCountdown_ == 0) return;
    if (--breakCountdown_ == 0) (void)active_->ClearBreak();
}

void SerialDriver::SetLine(SerialLine line, bool on) {
    if (!active_->HasLines()) return;
    const EscapeFunction function = line == SerialLine::Dtr
                                        ? (on ? EscapeFunction::SetDtr : EscapeFunction::ClrDtr)
                                        : (on ? EscapeFunction::SetRts : EscapeFunction::ClrRts);
    (void)active_->Escape(function);
}

void SerialDriver::PurgePort() {
    if (!active_->HasLines()) return;
    inputPos_ = inputEnd_ = 0;
    (void)active_->Purge(PurgeTxClear | PurgeRxClear);
}

uint32_t SerialDriver::ReadModemStatus() {
    if (!active_->HasLines() || !active_->IsOpen()) return 0;
    return active_->ModemStatus();
}

void SerialDriver::ClearVirtualInput() {
    virtual_.ClearInput();
    if (VirtualMode()) inputPos_ = inputEnd_ = 0;
}

std::string SerialDriver::VirtualInput() const {
    std::string pending =
        VirtualMode() ? std::string(inputBuffer_.data() + inputPos_, inputEnd_ - inputPos_) : "";
    return pending + virtual_.PendingInput();
}

}  // namespace tessaron
