// Types a keystroke macro: parses it into the key queue and, only when it parsed, injects
// every press and release with Caps Lock off meanwhile, waiting InterCharDelay milliseconds
// after each event and 2 seconds after each release of Alt. The waits keep the event loop
// running.
#pragma once

#include <cstdint>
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

    // 0 when typed; 1..5 the parse failure (nothing typed).
    uint16_t SendMacro(std::string_view macro);
    // Parses only; the queue then holds the entries.
    uint16_t ParseMacro(std::string_view macro);

    const KeyQueue& Queue() const { return queue_; }
    MacroParser& Parser() { return parser_; }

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
};

}  // namespace tessaron
