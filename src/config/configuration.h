// The one in-memory configuration: every member a user sets up.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tessaron {

// Flat record of every saved member plus the state about the file it belongs to.
// Strings hold 8-bit bytes (codes 0..255, NUL included). Arrays keep the documented
// inclusive bounds: 1-based arrays have an unused element 0. Each saved member's name, bounds
// and default are its row in the member table (config/members.cpp), which also places it in
// the file formats through config/file_layouts.cpp.
struct Configuration {
    // State about the configuration itself (not saved).
    std::string ConfigFileName;
    bool ConfigLoaded = false;
    bool ConfigChanged = false;
    bool SaveCancelled = false;

    // Serial port settings.
    int16_t ComPort{};
    int16_t BaudRate{};
    int16_t Parity{};
    int16_t DataBits{};
    int16_t StopBits{};
    int16_t FlowControl{};
    int32_t InBufferSize{};
    int32_t OutBufferSize{};

    // Record structure and events.
    int16_t StartOfRecordEvent{};
    std::string StartOfRecordChars;
    int16_t EndOfRecordEvent{};
    std::string EndOfRecordChars;
    int16_t ClockTicks{};
    int16_t RecordStructure{};
    int16_t RecordLength{};
    int16_t NumFields{};
    std::string Delimiter;
    std::string RecordPreamble;

    // Field definitions, entries 1..40 (index 0 unused).
    static constexpr int MaxFields = 40;
    std::array<std::string, MaxFields + 1> FieldFilter{};
    std::array<int16_t, MaxFields + 1> FieldLength{};
    std::array<std::string, MaxFields + 1> FieldFormat{};
    std::array<std::string, MaxFields + 1> FieldExpression{};
    std::array<std::string, MaxFields + 1> FieldPostamble{};

    // Character translation tables.
    std::array<std::string, 256> PreInputTable{};
    std::array<std::string, 256> KeyTransTable{};
    std::string DdeTransTable;  // 256 bytes
    std::string LogTransTable;  // 256 bytes

    // Serial output strings, entries 0..20 (0 belongs to no button).
    static constexpr int MaxStrings = 20;
    std::array<std::string, MaxStrings + 1> StringCaption{};
    std::array<std::string, MaxStrings + 1> StringText{};
    std::string TimerString;
    static constexpr int32_t MaxTimerInterval = 99999999;  // milliseconds
    int32_t TimerInterval{};
    int16_t TimerOptions{};
    std::string AckString;

    // Hot keys, entries 0..49.
    static constexpr int MaxHotKeys = 50;
    std::array<int16_t, MaxHotKeys> HotKeyCode{};
    std::array<int16_t, MaxHotKeys> HotKeyAction{};
    std::array<std::string, MaxHotKeys> HotKeyString{};

    // Transfer mode and targets.
    int16_t TransferMode{};
    std::string KeyAppTitle;
    std::string KeyAppCommand;
    bool KeyAppSpecified{};
    int32_t InterCharDelay{};
    std::string DdeCmdApp;
    std::string DdeCmdTopic;
    std::string DdeCommand;
    std::string LogFileName;

    // Data-exchange links to other applications.
    std::string CmdLinkApp, CmdLinkTopic, CmdLinkItem;
    bool CmdLinkAuto{};
    std::string BufLinkApp, BufLinkTopic, BufLinkItem;
    bool BufLinkAuto{};
    bool BufLinkStripCrLf{};

    // Preferences and activation options.
    bool BeepOnInput{};
    bool MinimizeOnActivation{};
    bool ActivateSuspended{};
    bool AlwaysOnTop{};
    int16_t RuntimeButtons{};
    bool ShowDateTime{};
    std::string DateTimeFormat;
    std::string DdeTopic;

    Configuration() { ResetToDefaults(); }

    // Every saved member to its default; clears ConfigFileName, ConfigLoaded, ConfigChanged.
    void ResetToDefaults();
    // The same, calling afterTranslationTables (when set) right after the four translation
    // tables got their defaults, where the setup window refreshes its table editor.
    void ResetToDefaults(const std::function<void()>& afterTranslationTables);
};

// The log file a fresh configuration appends to on this platform: Tessaron.Log in the
// user's home folder (set once at program start; tests may override it).
const std::string& DefaultLogFileName();
void SetDefaultLogFileName(std::string path);
// Sets the default log file to Tessaron.Log in $HOME (left as it is when HOME is unset).
// Called once at program start, before the first configuration is reset or loaded.
void InitDefaultLogFileNameFromHome();

}  // namespace tessaron
