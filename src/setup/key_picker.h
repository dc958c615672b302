// The keystroke picker's list and its result in keystroke macro notation.
#pragma once

#include <string>
#include <vector>

#include "config/configuration.h"

namespace tessaron {

// The list in its order: "NUL" (when offered), 22 key names, F1..F16, the characters 33..126
// and 161..255 as one-character entries: 228 entries with "NUL", 227 without.
std::vector<std::string> KeyPickerEntries(bool withNul);

struct KeyModifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// The picked entry in macro notation: "NUL" as it is; otherwise "%", "^", "+" for Alt, Ctrl,
// Shift (in this order) before the name, which is put in braces when it is longer than one
// character or one of {}+^%~[](); "{SPACE}" becomes a blank and a character above 127 drops
// the prefix. So ENTER with Ctrl is ^{ENTER}, "+" is {+}, SPACE with Alt is "% ".
std::string PickedKeystroke(const std::string& name, KeyModifiers modifiers);

// The picker's OK: marks the configuration changed and returns PickedKeystroke.
std::string ConfirmKeyPick(Configuration& config, const std::string& name, KeyModifiers modifiers);

}  // namespace tessaron
