// The keystroke macro parser: plain characters, "~" for Enter, "+", "^" and "%" holding
// Shift, Ctrl and Alt over the next element, "(...)" groups and "{NAME count}" keys, into the
// key queue. Result codes: 0 parsed; 1 brace group without "}"; 2 unknown key name; 3 group
// without ")"; 4 repeat count 0; 5 more entries than the queue holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "transfer/keystrokes/key_queue.h"
#include "transfer/keystrokes/keyboard.h"

namespace tessaron {

namespace macro_result {
constexpr uint16_t Ok = 0;
constexpr uint16_t UnclosedBrace = 1;
constexpr uint16_t UnknownKey = 2;
constexpr uint16_t UnclosedGroup = 3;
constexpr uint16_t ZeroCount = 4;
constexpr uint16_t QueueFull = 5;
}  // namespace macro_result

// A key as the queue holds it: its code and whether Shift is held around it.
struct QueuedKey {
    uint16_t Code = 0;
    bool Shift = false;
    bool operator==(const QueuedKey&) const = default;
};

class MacroParser {
public:
    // The keyboard answers which key types a character; the queue receives the entries.
    MacroParser(KeyboardInjector& keyboard, KeyQueue& queue);

    // Empties the queue, starts at the first character and parses element after element
    // until the end of the text or a failure; returns the first failure code or 0.
    uint16_t ParseMacro(std::string_view macro);
    // Parses one element at the current position (a prefix takes the element after it).
    uint16_t ParseNext();
    // The key of a name: one character gives that character's key, a longer name is looked up
    // in the key name table; nullopt when unknown (also for the empty name).
    std::optional<QueuedKey> LookupKey(std::string_view name);
    // The key that types character c (see keycode::None and keycode::DirectCharacter).
    QueuedKey CharacterKey(unsigned char c);

    // 1-based position of the next character to read.
    size_t Position() const { return position_ + 1; }

private:
    struct Frame {
        bool Group = false;   // inside "(": ends at ")"
        uint16_t Toggle = 0;  // a prefix: the toggle entry that closes it
    };

    uint16_t ParseBrace();
    uint16_t PushKey(const QueuedKey& key, double count);
    uint16_t FinishElement();

    KeyboardInjector& keyboard_;
    KeyQueue& queue_;
    std::string_view text_;
    size_t position_ = 0;  // 0-based index of the next character
    std::vector<Frame> open_;
};

}  // namespace tessaron
