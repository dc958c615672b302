#include "transfer/keystrokes/keystroke_sender.h"

#include <vector>

namespace tessaron {

KeystrokeSender::KeystrokeSender(KeyboardInjector& keyboard, Clock& clock, EventPump& pump)
    : keyboard_(keyboard), clock_(clock), pump_(pump), parser_(keyboard, queue_), events_(queue_) {}

uint16_t KeystrokeSender::ParseMacro(std::string_view macro) {
    keyboard_.RefreshLayout();
    return parser_.ParseMacro(macro);
}

uint16_t KeystrokeSender::SendMacro(std::string_view macro) {
    stopped_ = false;
    eventsSent_ = 0;
    const uint16_t code = ParseMacro(macro);
    if (code == macro_result::Ok) SendQueue();
    return code;
}

void KeystrokeSender::Wait(uint32_t ms) {
    keyboard_.Flush();
    const uint32_t start = clock_.TickCount();
    for (;;) {
        const uint32_t elapsed = clock_.TickCount() - start;
        if (elapsed >= ms) return;
        pump_.WaitMs(ms - elapsed);
    }
}

void KeystrokeSender::PressAndReleaseCapsLock() {
    keyboard_.KeyDown(keycode::CapsLock);
    keyboard_.KeyUp(keycode::CapsLock);
}

void KeystrokeSender::SendQueue() {
    events_.Reset();
    const KeyboardSnapshot saved = keyboard_.SaveState();
    keyboard_.ClearState();
    // Caps Lock would turn the typed letters upper case.
    if (saved.CapsLock) PressAndReleaseCapsLock();

    std::vector<KeyEvent> events;
    while (const std::optional<KeyEvent> event = events_.NextKeyEvent()) events.push_back(*event);

    bool askGuard = true;
    bool modifiersDown[3] = {false, false, false};  // Shift, Ctrl, Alt as sent
    for (size_t i = 0; i < events.size(); ++i) {
        const KeyEvent* event = &events[i];
        // Back to back, a Shift or Ctrl release followed at once by its press changes nothing
        // for the target but costs it two events: "ABC" holds Shift once over the three keys.
        // (Not Alt: its release is followed by a pause.)
        if (interCharDelay_ <= 0 && !event->Press && i + 1 < events.size() &&
            (event->Code == keycode::Shift || event->Code == keycode::Ctrl) &&
            events[i + 1] == KeyEvent{event->Code, true}) {
            ++i;
            continue;
        }
        if (event->Press && askGuard && focusGuard_) {
            if (!focusGuard_()) {
                stopped_ = true;
                break;
            }
            askGuard = false;
        }
        if (event->Code >= keycode::DirectCharacter) {
            const auto c = static_cast<unsigned char>(event->Code - keycode::DirectCharacter);
            if (event->Press)
                keyboard_.CharacterDown(c);
            else
                keyboard_.CharacterUp(c);
        } else if (event->Press) {
            keyboard_.KeyDown(event->Code);
        } else {
            keyboard_.KeyUp(event->Code);
        }
        ++eventsSent_;
        if (keycode::IsToggle(event->Code)) {
            modifiersDown[event->Code - keycode::Shift] = event->Press;
            askGuard = true;
        }
        if (!event->Press && event->Code == keycode::Alt) {
            Wait(AltPauseMs);
            askGuard = true;
        }
        if (interCharDelay_ > 0) {
            Wait(static_cast<uint32_t>(interCharDelay_));
            askGuard = true;
        }
    }
    if (stopped_)
        for (uint16_t code = keycode::Shift; code <= keycode::Alt; ++code)
            if (modifiersDown[code - keycode::Shift]) keyboard_.KeyUp(code);

    keyboard_.RestoreState(saved);
    if (saved.CapsLock) PressAndReleaseCapsLock();
    keyboard_.Flush();
}

}  // namespace tessaron
