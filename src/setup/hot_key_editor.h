// The hot key editor and its key picker without widgets. The editor works on a copy of the
// 50-entry hot key table; the configuration changes only on OK, which marks it changed when
// any entry differs. Keys are defined by pressing them in the key box or by picking them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "config/configuration.h"
#include "ports/text_translator.h"
#include "runtime/hot_keys.h"
#include "setup/setup_outcome.h"

namespace tessaron {

// The action list in code order (two entries with two blanks, as the list shows them), in the
// user's language.
std::vector<std::string> HotKeyActionTexts();
// "1" to "50".
std::vector<std::string> HotKeyNumberTexts();

// "ALT+", "CTRL+", "SHIFT+" for the modifier mask (in this order), then the key name of the
// virtual key (the low byte): ALT+CTRL+F1 for 6 * 256 + 112; "None" for code 0.
std::string HotKeyText(int16_t keyCode);

// The virtual keys Shift, Ctrl and Alt (16, 17, 18): pressed alone they define no hot key.
inline bool IsModifierKey(int virtualKey) { return virtualKey >= 16 && virtualKey <= 18; }

// Captions of `KeyListButton`.
inline constexpr const char* KeystrokeListCaption = TESSARON_TEXT("Setup", "&Keystroke List...");
inline constexpr const char* AsciiChartCaption = TESSARON_TEXT("Setup", "&ASCII Chart...");

struct HotKeyEditorModel {
    using Codes = std::array<int16_t, Configuration::MaxHotKeys>;
    using Strings = std::array<std::string, Configuration::MaxHotKeys>;

    // The working copy.
    Codes KeyCode{};
    Codes Action{};
    Strings Output{};
    int Selected = 0;  // list position of the number shown

    // Copies the table; number 1 selected.
    void Load(const Configuration& config);
    // Selecting a number (0..49); out of range changes nothing.
    void Select(int index);
    // Choosing an action (list position) for the selected number.
    void ChooseAction(int action);
    int16_t SelectedAction() const { return Action[static_cast<size_t>(Selected)]; }
    std::string& SelectedOutput() { return Output[static_cast<size_t>(Selected)]; }
    const std::string& SelectedOutput() const { return Output[static_cast<size_t>(Selected)]; }
    std::string SelectedKeyText() const { return HotKeyText(KeyCode[static_cast<size_t>(Selected)]); }

    // A key pressed in the key box with the shift state `mask` (Shift 1, Ctrl 2, Alt 4):
    // becomes the selected number's key code. Shift, Ctrl or Alt alone, code 0 and codes
    // beyond the key name table (above 225) are ignored: false.
    bool PressKey(int virtualKey, int mask);
    // The key code from the picker for the selected number.
    void SetPickedKey(int16_t keyCode);
    // Inserts `character` (from the ASCII chart) in place of [start, start + length) of the
    // selected number's output string.
    void InsertCharacter(size_t start, size_t length, char character);

    // OK: ConfigChanged when any entry's key code, action or output string differs; the
    // three arrays then replace the table.
    SetupOutcome Commit(Configuration& config) const;
};

// The output string box and its label are shown only for "Transmit String"; the key box is
// enabled for every action but "None".
bool HotKeyOutputShown(int16_t action);
bool HotKeyKeyBoxEnabled(int16_t action);

// The hot key picker's list: the names of the 100 positions of KeyOrder, in order.
std::vector<std::string> HotKeyPickerEntries();

struct HotKeyPick {
    std::string Text;  // empty: cancelled
    int16_t KeyCode = 0;
};

// The picker's OK for list position `position` with the ticked boxes: the key text and
// mask * 256 + virtual key; marks the configuration changed.
HotKeyPick ConfirmHotKeyPick(Configuration& config, int position, bool shift, bool ctrl, bool alt);

}  // namespace tessaron
