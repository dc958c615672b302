// Key events from the key queue: Shift, Ctrl and Alt entries toggle their modifier between
// down and up; every other entry is a press followed by its release.
#pragma once

#include <cstdint>
#include <optional>

#include "transfer/keystrokes/key_queue.h"

namespace tessaron {

struct KeyEvent {
    uint16_t Code = 0;
    bool Press = true;  // false: release
    bool operator==(const KeyEvent&) const = default;
};

class KeyEventSource {
public:
    explicit KeyEventSource(const KeyQueue& queue) : queue_(queue) {}

    // Modifiers up, no release pending, reading from the first entry.
    void Reset();
    // The next event; nullopt when the queue is used up.
    std::optional<KeyEvent> NextKeyEvent();

    bool ShiftDown() const { return shift_; }

private:
    const KeyQueue& queue_;
    int read_ = 0;
    bool releasePending_ = false;
    uint16_t current_ = 0;
    bool shift_ = false, ctrl_ = false, alt_ = false;
};

}  // namespace tessaron
