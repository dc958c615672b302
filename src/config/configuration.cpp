#include "config/configuration.h"

#include <cstdlib>

#include "config/modes.h"
#include "config/name_tables.h"

namespace tessaron {

namespace {
std::string& DefaultLogFileNameStorage() {
    static std::string name = "Tessaron.Log";
    return name;
}
}  // namespace

const std::string& DefaultLogFileName() { return DefaultLogFileNameStorage(); }
void SetDefaultLogFileName(std::string path) { DefaultLogFileNameStorage() = std::move(path); }

void InitDefaultLogFileNameFromHome() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return;
    std::string folder = home;
    if (folder.back() != '/') folder += '/';
    SetDefaultLogFileName(folder + "Tessaron.Log");
}

void Configuration::ResetToDefaults() { ResetToDefaults(nullptr); }

void Configuration::ResetToDefaults(const std::function<void()>& afterTranslationTables) {
    for (int c = 0; c < 256; ++c) PreInputTable[c] = std::string(1, static_cast<char>(c));
    DdeTransTable.assign(256, '\0');
    LogTransTable.assign(256, '\0');
    for (int c = 0; c < 256; ++c) {
        DdeTransTable[c] = c < 32 ? '\0' : static_cast<char>(c);
        LogTransTable[c] = static_cast<char>(c);
    }
    KeyTransTable = DefaultKeystrokeTable();
    if (afterTranslationTables) afterTranslationTables();

    ConfigFileName.clear();
    ConfigLoaded = false;
    ConfigChanged = false;

    ComPort = 0;
    BaudRate = 6;
    Parity = 2;
    DataBits = 2;
    StopBits = 0;
    FlowControl = Stored(tessaron::FlowControl::None);
    InBufferSize = 1024;
    OutBufferSize = 512;

    StartOfRecordEvent = Stored(tessaron::StartOfRecordEvent::AnyChar);
    StartOfRecordChars.clear();
    EndOfRecordEvent = Stored(tessaron::EndOfRecordEvent::CarriageReturn);
    EndOfRecordChars.clear();
    ClockTicks = 3;
    RecordStructure = Stored(tessaron::RecordStructure::SingleField);
    RecordLength = 0;
    NumFields = 1;
    Delimiter = ",";
    RecordPreamble.clear();

    TimerString.clear();
    TimerInterval = 0;
    TimerOptions = 0;
    AckString.clear();

    TransferMode = Stored(tessaron::TransferMode::SendKeystrokes);
    KeyAppTitle.clear();
    KeyAppCommand.clear();
    KeyAppSpecified = true;
    InterCharDelay = 1;
    DdeCmdApp = "Excel";
    DdeCmdTopic = "System";
    DdeCommand.clear();
    LogFileName = DefaultLogFileName();

    CmdLinkApp.clear();
    CmdLinkTopic.clear();
    CmdLinkItem.clear();
    CmdLinkAuto = false;
    BufLinkApp.clear();
    BufLinkTopic.clear();
    BufLinkItem.clear();
    BufLinkAuto = false;
    BufLinkStripCrLf = true;

    BeepOnInput = false;
    MinimizeOnActivation = false;
    RuntimeButtons = 0;
    ShowDateTime = false;
    DateTimeFormat.clear();
    DdeTopic.clear();

    for (int n = 1; n <= MaxStrings; ++n) {
        StringCaption[n] = "String" + std::to_string(n);
        StringText[n].clear();
        for (int k : {n, n + MaxStrings}) {
            FieldFilter[k] = "C";
            FieldLength[k] = 0;
            FieldPostamble[k].clear();
            FieldFormat[k].clear();
            FieldExpression[k].clear();
        }
    }
    FieldFilter[0] = "C";

    ActivateSuspended = false;
    AlwaysOnTop = false;
    for (int n = 0; n < MaxHotKeys; ++n) {
        HotKeyAction[n] = 0;
        HotKeyCode[n] = 0;
        HotKeyString[n].clear();
    }
}

}  // namespace tessaron
