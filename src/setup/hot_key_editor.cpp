#include "setup/hot_key_editor.h"

#include <algorithm>

#include "config/name_tables.h"
#include "ports/text_translator.h"

namespace tessaron {

namespace {

constexpr int ShiftBit = 1;
constexpr int CtrlBit = 2;
constexpr int AltBit = 4;

// The name of a key as the hot key editor shows it: the key names of the macro notation,
// and code 0 ("None", no key) in the user's language.
std::string KeyName(int virtualKey) {
    if (virtualKey == 0) return TranslateText("Setup", "None");
    const auto& names = Names().KeyNames;
    if (virtualKey < 0 || virtualKey >= static_cast<int>(names.size())) return {};
    return names[static_cast<size_t>(virtualKey)];
}

int16_t MakeKeyCode(int mask, int virtualKey) { return static_cast<int16_t>(mask * 256 + virtualKey); }

}  // namespace

std::vector<std::string> HotKeyActionTexts() {
    static constexpr const char* texts[HotKeyActionCount] = {
        TESSARON_TEXT("Setup", "None"),
        TESSARON_TEXT("Setup", "Transmit String"),
        TESSARON_TEXT("Setup", "Issue BREAK Signal"),
        TESSARON_TEXT("Setup", "Toggle DTR for 100ms"),
        TESSARON_TEXT("Setup", "Enable  Timer"),
        TESSARON_TEXT("Setup", "Disable Timer"),
        TESSARON_TEXT("Setup", "Raise DTR Line"),
        TESSARON_TEXT("Setup", "Lower DTR Line"),
        TESSARON_TEXT("Setup", "Raise RTS Line"),
        TESSARON_TEXT("Setup", "Lower RTS Line"),
        TESSARON_TEXT("Setup", "Reset Tessaron"),
        TESSARON_TEXT("Setup", "Suspend Tessaron"),
        TESSARON_TEXT("Setup", "Enable  Tessaron"),
        TESSARON_TEXT("Setup", "Enable For 1 Data Record"),
    };
    std::vector<std::string> shown;
    for (const char* text : texts) shown.push_back(TranslateText("Setup", text));
    return shown;
}

std::vector<std::string> HotKeyNumberTexts() {
    std::vector<std::string> texts;
    for (int n = 1; n <= Configuration::MaxHotKeys; ++n) texts.push_back(std::to_string(n));
    return texts;
}

std::string HotKeyText(int16_t keyCode) {
    const int mask = (static_cast<uint16_t>(keyCode) >> 8) & 0xFF;
    std::string text;
    if (mask & AltBit) text += "ALT+";
    if (mask & CtrlBit) text += "CTRL+";
    if (mask & ShiftBit) text += "SHIFT+";
    return text + KeyName(static_cast<uint16_t>(keyCode) & 0xFF);
}

void HotKeyEditorModel::Load(const Configuration& config) {
    KeyCode = config.HotKeyCode;
    Action = config.HotKeyAction;
    Output = config.HotKeyString;
    Selected = 0;
}

void HotKeyEditorModel::Select(int index) {
    if (index >= 0 && index < Configuration::MaxHotKeys) Selected = index;
}

void HotKeyEditorModel::ChooseAction(int action) {
    if (action < 0 || action >= HotKeyActionCount) return;
    Action[static_cast<size_t>(Selected)] = static_cast<int16_t>(action);
}

bool HotKeyEditorModel::PressKey(int virtualKey, int mask) {
    if (virtualKey <= 0 || virtualKey >= static_cast<int>(Names().KeyNames.size()) ||
        IsModifierKey(virtualKey))
        return false;
    KeyCode[static_cast<size_t>(Selected)] = MakeKeyCode(mask & (ShiftBit | CtrlBit | AltBit), virtualKey);
    return true;
}

void HotKeyEditorModel::SetPickedKey(int16_t keyCode) { KeyCode[static_cast<size_t>(Selected)] = keyCode; }

void HotKeyEditorModel::InsertCharacter(size_t start, size_t length, char character) {
    std::string& s = SelectedOutput();
    start = std::min(start, s.size());
    length = std::min(length, s.size() - start);
    s.replace(start, length, 1, character);
}

SetupOutcome HotKeyEditorModel::Commit(Configuration& config) const {
    if (KeyCode != config.HotKeyCode || Action != config.HotKeyAction || Output != config.HotKeyString)
        config.ConfigChanged = true;
    config.HotKeyCode = KeyCode;
    config.HotKeyAction = Action;
    config.HotKeyString = Output;
    return SetupOutcome::Accepted();
}

bool HotKeyOutputShown(int16_t action) { return action == 1; }
bool HotKeyKeyBoxEnabled(int16_t action) { return action != 0; }

std::vector<std::string> HotKeyPickerEntries() {
    std::vector<std::string> entries;
    for (const KeyPosition& position : Names().KeyOrder)
        entries.push_back(position.VirtualKey == 0 ? KeyName(0) : position.Name);
    return entries;
}

HotKeyPick ConfirmHotKeyPick(Configuration& config, int position, bool shift, bool ctrl, bool alt) {
    const auto& order = Names().KeyOrder;
    position = std::clamp(position, 0, static_cast<int>(order.size()) - 1);
    const int virtualKey = order[static_cast<size_t>(position)].VirtualKey;
    const int mask = (alt ? AltBit : 0) | (ctrl ? CtrlBit : 0) | (shift ? ShiftBit : 0);
    config.ConfigChanged = true;
    const int16_t code = MakeKeyCode(mask, virtualKey);
    return {HotKeyText(code), code};
}

}  // namespace tessaron
