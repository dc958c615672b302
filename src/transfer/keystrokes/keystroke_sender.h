// Types a keystroke macro: parses it into the key queue and, only when it parsed, injects
// every press and release with Caps Lock off meanwhile, waiting InterCharDelay milliseconds
// after each event and 2 seconds after each release of Alt. The waits keep the event loop
// running. A focus guard, when set, is asked before the first key press and before every key
// press that follows a pause or a change of Shift, Ctrl or Alt: the places where another
// window may have taken the keyboard focus meanwhile.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "ports/clock.h"
#include "ports/event_pump.h"
#include "transfer/keystrokes/key_events.h"
#include "transfer/keystrokes/key_queue.h"
#include "transfer/keystrokes/keyboard.h"
#include "transfer/keystrokes/macro_parser.h"

namespace tessaron {

class KeystrokeSender {
public:
    static constexpr uint32_t AltPauseMs = 2000;

    KeystrokeSender(KeyboardInjector& keyboard, Clock& clock, EventPump& pump);

    // Milliseconds to wait after every key event; 0 (or less) types back to back.
    void SetInterCharDelay(int32_t ms) { interCharDelay_ = ms; }

    // Asked before the key presses named above; false stops the macro there: nothing more
    // of it is typed and the modifiers still down are released. Empty: never asked.
    void SetFocusGuard(std::function<bool()> guard) { focusGuard_ = std::move(guard); }
    // True when the guard stopped the last macro.
    bool Stopped() const { return stopped_; }
    // Key events of the last macro sent to the keyboard before it ended or stopped.
    int EventsSent() const { return eventsSent_; }

    // 0 when typed (also when the guard stopped it); 1..5 the parse failure (nothing typed).
    uint16_t SendMacro(std::string_view macro);
    // Parses only; the queue then holds the entries.
    uint16_t ParseMacro(std::string_view macro);

    const KeyQueue& Queue() const { return queue_; }

private:
    void SendQueue();
    void PressAndReleaseCapsLock();
    void Wait(uint32_t ms);

    KeyboardInjector& keyboard_;
    Clock& clock_;
    EventPump& pump_;
    KeyQueue queue_;
    MacroParser parser_;
    KeyEventSource events_;
    int32_t interCharDelay_ = 0;
    std::function<bool()> focusGuard_;
    bool stopped_ = false;
    int eventsSent_ = 0;
};

}  // namespace tessaron
