#include "serial/port_reconnect.h"

namespace tessaron {

// The open sequence's messages during a reopen: each told the second time it comes, once.
class PortReconnect::TellOnRepeat : public UserPrompts {
public:
    explicit TellOnRepeat(PortReconnect& owner) : owner_(owner) {}

    MessageAnswer ShowMessage(const Message& message) override {
        const SerialError error = owner_.serial_.LastDeviceError();
        if (error.Kind == SerialErrorKind::Busy) {
            owner_.busy_ = true;
            owner_.busyReason_ = error.Reason;
            return MessageAnswer::Ok;
        }
        const std::string key = message.Title + '\n' + message.Text + '\n' + message.Detail;
        if (owner_.told_.count(key) != 0) return MessageAnswer::Ok;
        if (owner_.seen_.insert(key).second) return MessageAnswer::Ok;
        owner_.told_.insert(key);
        return owner_.prompts_.ShowMessage(message);
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string FileDialog(const FileDialogRequest&) override { return {}; }

private:
    PortReconnect& owner_;
};

void PortReconnect::Opened() {
    state_ = PortState::Open;
    if (watch_) watch_->Follow(serial_.DevicePath());
}

void PortReconnect::Closed() {
    state_ = PortState::Closed;
    if (watch_) watch_->Stop();
}

PortReconnect::Change PortReconnect::Step() {
    switch (state_) {
        case PortState::Open:
            if (!serial_.PortLost() && !(watch_ && watch_->Vanished())) return Change::None;
            serial_.ReleaseLostPort();
            state_ = PortState::Lost;
            attempts_ = 0;
            seen_.clear();
            told_.clear();
            busyTold_ = false;
            if (Enabled()) {
                watch_->Seek();
            } else if (watch_) {
                watch_->Stop();
            }
            return Change::Lost;
        case PortState::Lost: {
            if (!Enabled() || !watch_->TakeChange()) return Change::None;
            const std::string path = watch_->Locate();
            if (path.empty()) return Change::None;
            state_ = PortState::Reopening;
            ++attempts_;
            TellOnRepeat prompts(*this);
            busy_ = false;
            if (!serial_.ReopenPort(path, prompts)) {
                state_ = PortState::Lost;
                if (!busy_ || busyTold_) return Change::None;
                busyTold_ = true;
                return Change::Busy;
            }
            state_ = PortState::Open;
            watch_->Follow(path);
            return Change::Reconnected;
        }
        case PortState::Reopening:
        case PortState::Closed:
            break;
    }
    return Change::None;
}

}  // namespace tessaron
