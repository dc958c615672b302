// The one in-memory configuration: every member a user sets up, with its defaults.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tessaron {

// Flat record of every saved member plus the state about the file it belongs to.
// Strings hold 8-bit bytes (codes 0..255, NUL included). Arrays keep the documented
// inclusive bounds: 1-based arrays have an unused element 0.
struct Configuration {
    // State about the configuration itself (not saved).
    std::string ConfigFileName;
    bool ConfigLoaded = false;
    bool ConfigChanged = false;
    bool SaveCancelled = false;

    // Serial port settings.
    int16_t ComPort = 0;
    int16_t BaudRate = 6;
    int16_t Parity = 2;
    int16_t DataBits = 2;
    int16_t StopBits = 0;
    int16_t FlowControl = 0;
    int32_t InBufferSize = 1024;
    int32_t OutBufferSize = 512;

    // Record structure and events.
    int16_t StartOfRecordEvent = 0;
    std::string StartOfRecordChars;
    int16_t EndOfRecordEvent = 0;
    std::string EndOfRecordChars;
    int16_t ClockTicks = 3;
    int16_t RecordStructure = 0;
    int16_t RecordLength = 0;
    int16_t NumFields = 1;
    std::string Delimiter = ",";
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
    int32_t TimerInterval = 0;
    int16_t TimerOptions = 0;
    std::string AckString;

    // Hot keys, entries 0..49.
    static constexpr int MaxHotKeys = 50;
    std::array<int16_t, MaxHotKeys> HotKeyCode{};
    std::array<int16_t, MaxHotKeys> HotKeyAction{};
    std::array<std::string, MaxHotKeys> HotKeyString{};

    // Transfer mode and targets.
    int16_t TransferMode = 0;
    std::string KeyAppTitle;
    std::string KeyAppCommand;
    bool KeyAppSpecified = true;
    int32_t InterCharDelay = 1;
    std::string DdeCmdApp = "Excel";
    std::string DdeCmdTopic = "System";
    std::string DdeCommand;
    std::string LogFileName;

    // Data-exchange links to other applications.
    std::string CmdLinkApp, CmdLinkTopic, CmdLinkItem;
    bool CmdLinkAuto = false;
    std::string BufLinkApp, BufLinkTopic, BufLinkItem;
    bool BufLinkAuto = false;
    bool BufLinkStripCrLf = true;

    // Preferences and activation options.
    bool BeepOnInput = false;
    bool MinimizeOnActivation = false;
    bool ActivateSuspended = false;
    bool AlwaysOnTop = false;
    int16_t RuntimeButtons = 0;
    bool ShowDateTime = false;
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
