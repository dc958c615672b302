#include "transfer/keystrokes/key_events.h"

namespace tessaron {

void KeyEventSource::Reset() {
    read_ = 0;
    releasePending_ = false;
    current_ = 0;
    shift_ = ctrl_ = alt_ = false;
}

std::optional<KeyEvent> KeyEventSource::NextKeyEvent() {
    if (releasePending_) {
        releasePending_ = false;
        return KeyEvent{current_, false};
    }
    if (read_ >= queue_.Count()) return std::nullopt;
    current_ = queue_[read_++];
    bool* toggle = current_ == keycode::Shift  ? &shift_
                   : current_ == keycode::Ctrl ? &ctrl_
                   : current_ == keycode::Alt  ? &alt_
                                               : nullptr;
    if (toggle) {
        *toggle = !*toggle;
        return KeyEvent{current_, *toggle};
    }
    releasePending_ = true;
    return KeyEvent{current_, true};
}

}  // namespace tessaron
