// The record structure wizard's models: RecType (start and end events), Timed (clock ticks),
// Fixed (record length), RecStructure (single, delimited or fixed-length fields) and Delim
// (delimiter and field count). Each commits its own settings on "Continue..." and says which
// dialog comes next; a refusal stores nothing from that dialog.
#pragma once

#include <array>
#include <string>

#include "config/configuration.h"
#include "ports/text_translator.h"
#include "setup/setup_outcome.h"

namespace tessaron {

inline constexpr const char* SpecialCharMissingMessage =
    TESSARON_TEXT("Setup", "Invalid Input - Special Character Must Be Specified!");
inline constexpr const char* InvalidStartEventTitle = TESSARON_TEXT("Setup", "Invalid Start of Record Event");
inline constexpr const char* InvalidEndEventTitle = TESSARON_TEXT("Setup", "Invalid End of Record Event");
inline constexpr const char* WizardInvalidInputTitle = TESSARON_TEXT("Setup", "Invalid Input");
inline constexpr const char* TicksRangeMessage =
    TESSARON_TEXT("Setup", "Time between records must range between 1 and 255");
inline constexpr const char* RecordLengthRangeMessage =
    TESSARON_TEXT("Setup", "Record Length Must Be Between 1 and 32766");
inline constexpr const char* FieldCountRangeMessage =
    TESSARON_TEXT("Setup", "Number of Fields Must Be Between 2 and 40");

// The longest special-character string of the start and end events.
inline constexpr size_t SpecialCharsLimit = 255;

// The dialog that follows a committed one.
enum class WizardStep { TimeDelay, FixedLength, RecordStructure, Delimiter, Editor };

// What the record definition editor shows of its own that the wizard decides before opening it.
struct EditorFrame {
    bool BytesDefinedShown = false;  // the "Bytes Defined:" counter, after Fixed only
    bool FieldButtonsShown = true;   // "Previous Field" and "Next Field"
};

// The digit boxes of Timed, Fixed and Delim (and the editor's field length) take the digits
// and Backspace; any other typed character is dropped.
bool DigitBoxAccepts(char typed);

// The numeric value of a digit box: its leading number, 0 when empty.
double DigitBoxValue(const std::string& text);

struct RecordEventsModel {
    int Start = 0;           // StartOfRec option
    int End = 0;             // RecTypeSel option
    std::string StartChars;  // working copy shown in Text1
    std::string EndChars;    // working copy shown in Text2
    WizardStep Next = WizardStep::RecordStructure;

    void Load(const Configuration& config);
    // Refuses an empty special-character box of a "Special Char Received:" event (the start
    // event first); otherwise stores both events and strings and, for a fixed number of bytes,
    // fixed-length fields with 40 of them.
    SetupOutcome Commit(Configuration& config);
};

struct TimeDelayModel {
    std::string Ticks;  // ClockTicks box

    void Load(const Configuration& config) { Ticks = std::to_string(config.ClockTicks); }
    SetupOutcome Commit(Configuration& config);
};

struct FixedLengthModel {
    std::string Length;  // Text1, the record length

    void Load(const Configuration& config) { Length = std::to_string(config.RecordLength); }
    SetupOutcome Commit(Configuration& config);
    // The editor opened after it: the byte counter and both field buttons.
    static EditorFrame Frame() { return {true, true}; }
};

struct RecordStructureModel {
    int Structure = 0;  // RecStrucSel option
    WizardStep Next = WizardStep::Editor;
    EditorFrame Frame;

    void Load(const Configuration& config) { Structure = config.RecordStructure; }
    // A single field clears the field lengths and makes one field; fixed-length fields make
    // 40; delimited fields go on to Delim.
    SetupOutcome Commit(Configuration& config);
};

// The 256 rows of DelimOptions, row i for character code i.
std::array<std::string, 256> DelimiterRows();

struct DelimiterModel {
    int Row = 0;        // the selected DelimOptions row: the delimiter's code
    std::string Count;  // Text1, the maximum number of fields

    void Load(const Configuration& config);
    // 2 to 40 fields; stores the delimiter and the count and clears the field lengths.
    SetupOutcome Commit(Configuration& config);
};

}  // namespace tessaron
