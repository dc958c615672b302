#include "platform/serial/qt_serial_device.h"

#include <QTimer>
#include <algorithm>
#include <cstring>

#include "platform/serial/port_descriptor.h"
#include "platform/serial/serial_lock_file.h"

namespace tessaron {

namespace {

constexpr const char* GoneReason = "the device went away";
constexpr qint64 QtHeldBytes = 4096;

// Why Qt could not open the device at `path`, in our terms.
SerialError OpenErrorOf(QSerialPort& port, const std::string& path) {
    const std::string reason = port.errorString().toStdString();
    switch (port.error()) {
        case QSerialPort::DeviceNotFoundError:
            return {SerialErrorKind::NotFound, reason};
        case QSerialPort::PermissionError: {
            // Qt reports a held lock and a refused exclusive open as permission errors too.
            SerialError access = AccessProblem(path);
            if (access.Kind == SerialErrorKind::PermissionDenied) return access;
            return {SerialErrorKind::Busy, reason};
        }
        default:
            return {SerialErrorKind::Other, reason};
    }
}

}  // namespace

QtSerialDevice::QtSerialDevice() = default;

QtSerialDevice::~QtSerialDevice() { Close(); }

bool QtSerialDevice::Fail(SerialErrorKind kind, std::string reason) {
    return Fail({kind, std::move(reason)});
}

bool QtSerialDevice::Fail(SerialError error) {
    error_ = std::move(error);
    return false;
}

bool QtSerialDevice::Open(const std::string& path) {
    Close();
    error_ = {};
    if (SerialError missing = MissingDevice(path); missing.Kind != SerialErrorKind::None)
        return Fail(missing);

    // Qt takes a lock file without its own PID line for a stale one; a live holder is respected here.
    if (const pid_t holder = LiveSerialLockHolder(path))
        return Fail(SerialErrorKind::Busy,
                    "locked by process " + std::to_string(holder) + " (" + SerialLockFilePath(path) + ")");

    auto port = std::make_unique<QSerialPort>();
    port->setPortName(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())));
    if (!port->open(QIODevice::ReadWrite)) return Fail(OpenErrorOf(*port, path));
    if (SerialError lock = LockExclusive(static_cast<int>(port->handle()));
        lock.Kind != SerialErrorKind::None) {
        port->close();
        return Fail(lock);
    }

    QObject::connect(port.get(), &QSerialPort::errorOccurred, port.get(),
                     [this](QSerialPort::SerialPortError e) { OnPortError(e); });
    QObject::connect(port.get(), &QSerialPort::readyRead, port.get(), [this] { GatherInput(); });
    // Qt reads whatever has arrived; GatherInput moves it on at once and applies the bound.
    port->setReadBufferSize(0);
    input_.clear();
    inputHead_ = 0;
    dropped_ = 0;
    flowControl_ = false;
    holding_ = false;
    inBufferSize_ = 0;
    pseudoTerminal_ = IsPseudoTerminal(static_cast<int>(port->handle()));
    port_ = std::move(port);
    path_ = path;
    open_ = true;
    lost_ = false;
    state_ = CommState{};
    timeouts_ = CommTimeouts{};
    return true;
}

void QtSerialDevice::Close() {
    input_.clear();
    inputHead_ = 0;
    holding_ = false;
    if (port_) {
        if (port_->isOpen()) port_->close();  // closing the descriptor also drops the flock
        port_.reset();
    }
    open_ = false;
    lost_ = false;
}

// Qt's own read notifier (when an event loop runs) may meet the vanished device first. The
// port cannot be closed from inside Qt's notification, so it is released on the next pass
// of the event loop; until then Read reports the loss.
void QtSerialDevice::OnPortError(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError) return;
    if (!port_ || !port_->isOpen() || !HungUp(static_cast<int>(port_->handle()))) return;
    lost_ = true;
    QTimer::singleShot(0, port_.get(), [this] { MarkLost(GoneReason); });
}

void QtSerialDevice::MarkLost(const std::string& reason) {
    lost_ = true;
    error_ = {SerialErrorKind::DeviceLost, reason};
    if (port_ && port_->isOpen()) port_->close();
}

bool QtSerialDevice::Usable() {
    if (!open_) return Fail(SerialErrorKind::NotOpen, "the port is not open");
    if (lost_) {
        MarkLost(GoneReason);
        return false;
    }
    return true;
}

bool QtSerialDevice::SetBufferSizes(int32_t inSize, int32_t outSize) {
    if (!Usable()) return false;
    // The system driver's buffers are fixed, and the bytes the system hands over are kept
    // whatever the size asked for (up to MaxInputBytes): losing them would be worse. With
    // flow control the receive size sets how much waits here before the sender is held back.
    inBufferSize_ = inSize;
    (void)outSize;
    return true;
}

size_t QtSerialDevice::HoldBackBytes() const {
    const size_t asked = inBufferSize_ > 0 ? size_t{4} * static_cast<size_t>(inBufferSize_) : 0;
    return std::clamp(asked, MinHoldBackBytes, MaxInputBytes / 2);
}

// Qt stops reading from the descriptor once its own buffer holds QtHeldBytes more, and the
// bytes stay with the system.
void QtSerialDevice::HoldBack() {
    holding_ = true;
    port_->setReadBufferSize(port_->bytesAvailable() + QtHeldBytes);
}

void QtSerialDevice::ResumeReading() {
    holding_ = false;
    if (!port_ || !port_->isOpen()) return;
    port_->setReadBufferSize(0);  // also lets Qt's read notifier go on
    GatherInput();
}

void QtSerialDevice::GatherInput() {
    if (!port_ || !port_->isOpen()) return;
    if (holding_) {
        if (inputArrived_) inputArrived_();
        return;
    }
    const qint64 available = port_->bytesAvailable();
    if (available <= 0) return;
    if (inputHead_ > 0 && inputHead_ >= input_.size() / 2) {
        input_.erase(0, inputHead_);
        inputHead_ = 0;
    }
    const size_t room = MaxInputBytes - std::min(MaxInputBytes, Buffered());
    const size_t take = std::min(room, static_cast<size_t>(available));
    const size_t at = input_.size();
    input_.resize(at + take);
    const qint64 got = take > 0 ? port_->read(input_.data() + at, static_cast<qint64>(take)) : 0;
    input_.resize(at + static_cast<size_t>(std::max<qint64>(got, 0)));
    // Beyond the bound the newest bytes go, as a receiver's overrun drops them.
    const qint64 rest = port_->bytesAvailable();
    if (rest > 0) {
        dropped_ += static_cast<uint64_t>(rest);
        port_->skip(rest);
    }
    if (flowControl_ && Buffered() >= HoldBackBytes()) HoldBack();
    if (inputArrived_) inputArrived_();
}

bool QtSerialDevice::HasBufferedInput() const {
    return Buffered() > 0 || (port_ && port_->isOpen() && port_->bytesAvailable() > 0);
}

bool QtSerialDevice::SetTimeouts(const CommTimeouts& timeouts) {
    if (!Usable()) return false;
    // Reads and writes never wait here, which is what the driver's time-outs ask for.
    timeouts_ = timeouts;
    return true;
}

bool QtSerialDevice::GetCommState(CommState& state) {
    if (!Usable()) return false;
    state = state_;
    state.BaudRate = static_cast<uint32_t>(port_->baudRate());
    state.ByteSize = static_cast<uint8_t>(port_->dataBits());
    switch (port_->parity()) {
        case QSerialPort::OddParity:
            state.Parity = SerialParity::Odd;
            break;
        case QSerialPort::EvenParity:
            state.Parity = SerialParity::Even;
            break;
        case QSerialPort::MarkParity:
            state.Parity = SerialParity::Mark;
            break;
        case QSerialPort::SpaceParity:
            state.Parity = SerialParity::Space;
            break;
        default:
            state.Parity = SerialParity::None;
            break;
    }
    state.StopBits = port_->stopBits() == QSerialPort::TwoStop ? SerialStopBits::Two : SerialStopBits::One;
    return true;
}

bool QtSerialDevice::SetCommState(const CommState& state) {
    if (!Usable()) return false;
    if (state.ByteSize < 5 || state.ByteSize > 8) return Fail(SerialErrorKind::Unsupported, "byte size");

    QSerialPort::Parity parity;
    switch (state.Parity) {
        case SerialParity::None:
            parity = QSerialPort::NoParity;
            break;
        case SerialParity::Odd:
            parity = QSerialPort::OddParity;
            break;
        case SerialParity::Even:
            parity = QSerialPort::EvenParity;
            break;
        case SerialParity::Mark:
            parity = QSerialPort::MarkParity;
            break;
        case SerialParity::Space:
            parity = QSerialPort::SpaceParity;
            break;
        default:
            return Fail(SerialErrorKind::Unsupported, "parity");
    }

    // POSIX has one or two stop bits; the two-stop setting is what a UART sends as 1.5 with
    // five data bits, and any receiver set for 1.5 accepts it.
    QSerialPort::StopBits stopBits;
    switch (state.StopBits) {
        case SerialStopBits::One:
            stopBits = QSerialPort::OneStop;
            break;
        case SerialStopBits::OneAndHalf:
        case SerialStopBits::Two:
            stopBits = QSerialPort::TwoStop;
            break;
        default:
            return Fail(SerialErrorKind::Unsupported, "stop bits");
    }

    QSerialPort::FlowControl flow = QSerialPort::NoFlowControl;
    if (state.OutxCtsFlow || state.Rts == RtsControl::Handshake)
        flow = QSerialPort::HardwareControl;
    else if (state.OutX || state.InX)
        flow = QSerialPort::SoftwareControl;

    // A pseudo terminal has no line: it always carries whole bytes without parity and refuses
    // to be told otherwise, so byte size and parity are left to it.
    const bool framing =
        pseudoTerminal_ ||
        (port_->setDataBits(static_cast<QSerialPort::DataBits>(state.ByteSize)) && port_->setParity(parity));
    if (!framing || !port_->setBaudRate(static_cast<qint32>(state.BaudRate)) ||
        !port_->setStopBits(stopBits) || !port_->setFlowControl(flow)) {
        return Fail(SerialErrorKind::Unsupported, port_->errorString().toStdString());
    }

    // Line states follow the control modes. Devices without modem lines (pseudo terminals)
    // refuse these; that does not make the state wrong.
    (void)port_->setDataTerminalReady(state.Dtr != DtrControl::Disable);
    if (state.Rts != RtsControl::Handshake) (void)port_->setRequestToSend(state.Rts != RtsControl::Disable);

    state_ = state;
    flowControl_ = flow != QSerialPort::NoFlowControl;
    if (holding_ && !flowControl_) ResumeReading();
    return true;
}

long QtSerialDevice::Read(char* buffer, size_t max) {
    if (max == 0) return 0;
    // What was gathered comes first, so bytes stay in order (also the last bytes before the
    // device went away).
    if (open_ && Buffered() == 0) GatherInput();
    if (open_ && Buffered() > 0) {
        const size_t n = std::min(max, Buffered());
        std::memcpy(buffer, input_.data() + inputHead_, n);
        inputHead_ += n;
        if (inputHead_ == input_.size()) {
            input_.clear();
            inputHead_ = 0;
        }
        if (holding_ && Buffered() <= HoldBackBytes() / 2) ResumeReading();
        return static_cast<long>(n);
    }
    if (!Usable()) return -1;
    return Transferred(ReadAvailable(static_cast<int>(port_->handle()), buffer, max));
}

long QtSerialDevice::Write(const char* data, size_t size) {
    if (!Usable()) return -1;
    return Transferred(WriteSome(static_cast<int>(port_->handle()), data, size));
}

// A device gone is released at once; another failure is only told.
long QtSerialDevice::Transferred(const DescriptorTransfer& transfer) {
    if (transfer.Count >= 0) return transfer.Count;
    if (transfer.Error.Kind == SerialErrorKind::DeviceLost)
        MarkLost(transfer.Error.Reason);
    else
        Fail(transfer.Error);
    return -1;
}

bool QtSerialDevice::Escape(EscapeFunction function) {
    if (!Usable()) return false;
    switch (function) {
        case EscapeFunction::SetDtr:
            return port_->setDataTerminalReady(true);
        case EscapeFunction::ClrDtr:
            return port_->setDataTerminalReady(false);
        case EscapeFunction::SetRts:
            return port_->setRequestToSend(true);
        case EscapeFunction::ClrRts:
            return port_->setRequestToSend(false);
    }
    return false;
}

bool QtSerialDevice::SetBreak() { return Usable() && port_->setBreakEnabled(true); }

bool QtSerialDevice::ClearBreak() { return Usable() && port_->setBreakEnabled(false); }

bool QtSerialDevice::Purge(uint32_t flags) {
    if (!Usable()) return false;
    QSerialPort::Directions directions;
    if (flags & (PurgeTxClear | PurgeTxAbort)) directions |= QSerialPort::Output;
    if (flags & (PurgeRxClear | PurgeRxAbort)) {
        directions |= QSerialPort::Input;
        input_.clear();
        inputHead_ = 0;
    }
    const bool cleared = directions == QSerialPort::Directions() || port_->clear(directions);
    if (holding_ && Buffered() == 0) ResumeReading();
    return cleared;
}

uint32_t QtSerialDevice::ModemStatus() {
    if (!Usable()) return 0;
    const QSerialPort::PinoutSignals pins = port_->pinoutSignals();
    uint32_t bits = 0;
    if (pins & QSerialPort::ClearToSendSignal) bits |= ModemCtsOn;
    if (pins & QSerialPort::DataSetReadySignal) bits |= ModemDsrOn;
    if (pins & QSerialPort::RingIndicatorSignal) bits |= ModemRingOn;
    if (pins & QSerialPort::DataCarrierDetectSignal) bits |= ModemRlsdOn;
    return bits;
}

}  // namespace tessaron
