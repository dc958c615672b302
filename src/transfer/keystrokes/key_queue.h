// The key queue a macro is parsed into: up to 4096 16-bit key codes.
#pragma once

#include <array>
#include <cstdint>

namespace tessaron {

namespace keycode {
// Toggles: each entry flips the modifier between down and up.
constexpr uint16_t Shift = 16;
constexpr uint16_t Ctrl = 17;
constexpr uint16_t Alt = 18;
constexpr uint16_t Enter = 13;
constexpr uint16_t CapsLock = 20;
// A character the layout cannot type: a key that types nothing.
constexpr uint16_t None = 255;
// DirectCharacter + c: the character c typed as it is, for characters no key of the layout
// types without Ctrl or Alt (the keyboard maps a spare key to it).
constexpr uint16_t DirectCharacter = 0x100;
constexpr bool IsToggle(uint16_t code) { return code == Shift || code == Ctrl || code == Alt; }
}  // namespace keycode

class KeyQueue {
public:
    static constexpr int Capacity = 4096;

    void Reset() { count_ = 0; }
    // False when the queue is full (the entry is not added).
    bool Push(uint16_t code) {
        if (count_ >= Capacity) return false;
        entries_[static_cast<size_t>(count_++)] = code;
        return true;
    }
    int Count() const { return count_; }
    int Room() const { return Capacity - count_; }
    uint16_t operator[](int i) const { return entries_[static_cast<size_t>(i)]; }

private:
    std::array<uint16_t, Capacity> entries_{};
    int count_ = 0;
};

}  // namespace tessaron
