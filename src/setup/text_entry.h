// Editing a stored 8-bit string (any code 0..255, NUL included) through an ordinary one-line
// text box. The box shows the string in display notation, which has the same length, so a
// position in the box is the same position in the stored string. The two handlers take the
// stored string, the box's selection and the key, and return the new stored string together
// with the edit the box has to make to stay in step.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "ports/clipboard.h"

namespace tessaron {

// Virtual-key codes the key-down handler reacts to.
namespace vk {
inline constexpr int Back = 8;
inline constexpr int Return = 13;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int C = 67;
inline constexpr int V = 86;
}  // namespace vk

// Shift mask bits of a key-down event.
inline constexpr int ShiftMask = 1;
inline constexpr int CtrlMask = 2;
inline constexpr int AltMask = 4;

// The box's selection: Start characters before it (the caret when Length is 0).
struct TextSelection {
    size_t Start = 0;
    size_t Length = 0;
};

// What the box shows after the key: its characters [Start, Start + Removed) give way to
// Shown (display notation), and the caret ends after Shown.
struct BoxEdit {
    size_t Start = 0;
    size_t Removed = 0;
    std::string Shown;
    bool operator==(const BoxEdit&) const = default;
};

struct TextEntryResult {
    std::string Stored;
    // The edit of the box, when it changes; none for a key that changes nothing.
    std::optional<BoxEdit> Box;
    // The handler has dealt with the key; the box must not process it as a key of its own.
    bool Consumed = false;
    // An insertion that would make the string longer than the box allows was refused as a
    // whole (the caller beeps); nothing changed.
    bool Refused = false;
};

// The two clipboards a box reaches: the program-wide internal one, which keeps NULs, and the
// system clipboard for text.
struct TextEntryClipboards {
    std::string& Internal;
    Clipboard& System;
};

// 0: no length limit.
inline constexpr size_t NoLengthLimit = 0;

// The key-down rules: Delete in its four forms (Ctrl+Delete to the end, Shift+Delete cuts the
// selection to the internal clipboard only), Alt+Backspace swallowed, Enter inserts CR LF,
// Ctrl+C and Ctrl+Insert copy to both clipboards, Shift+Insert pastes the system clipboard's
// text, Ctrl+V the internal clipboard. Every other key goes on unchanged (not consumed, no
// edit). `shiftMask` must match exactly (1 Shift, 2 Ctrl, 4 Alt).
TextEntryResult TextEntryKeyDown(const std::string& stored, TextSelection selection, int keyCode,
                                 int shiftMask, TextEntryClipboards clipboards,
                                 size_t maxLength = NoLengthLimit);

// The key-press rules for a typed character code: Backspace deletes the selection or the
// character before the caret, other control codes are dropped, every other code replaces the
// selection. A dropped or refused character comes back with Consumed set.
TextEntryResult TextEntryKeyPress(const std::string& stored, TextSelection selection, int charCode,
                                  size_t maxLength = NoLengthLimit);

// `text` in place of the selection (the ASCII chart's character, a paste), refused as a whole
// when the result would be longer than maxLength.
TextEntryResult TextEntryInsert(const std::string& stored, TextSelection selection, const std::string& text,
                                size_t maxLength = NoLengthLimit);

}  // namespace tessaron
