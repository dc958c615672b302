// The record definition editor `RecDefs`: one field at a time from working copies of the five
// field arrays, the byte sum of fixed-length fields, the checks before leaving a field, and
// what OK writes back. What the editor shows follows from the transfer mode and the record
// structure (EditorLayout).
#pragma once

#include <array>
#include <string>

#include "config/configuration.h"
#include "ports/text_translator.h"
#include "setup/record_wizard.h"
#include "setup/setup_outcome.h"

namespace tessaron {

inline constexpr const char* FieldLengthErrorTitle = TESSARON_TEXT("Setup", "Field Length Error");
inline constexpr const char* FieldLengthRangeMessage =
    TESSARON_TEXT("Setup", "Field length must be between 1 and 32766.");
inline constexpr const char* MathExpressionErrorTitle = TESSARON_TEXT("Setup", "Math Expression Error");
inline constexpr const char* FormatExpressionErrorTitle = TESSARON_TEXT("Setup", "Format Expression Error");

// The longest record preamble and field postamble.
inline constexpr size_t MacroLimit = 1000;

// FilterTypes: "None (No Filter)", "Ignore This Field", "Numeric Data Only", "Printable
// Characters Only" (no control character: what the port analyzer's guess gives a field that
// would hold the end of a record).
// Shown through TranslateText("Setup", ...).
inline constexpr const char* FilterListTexts[] = {
    TESSARON_TEXT("Setup", "None (No Filter)"), TESSARON_TEXT("Setup", "Ignore This Field"),
    TESSARON_TEXT("Setup", "Numeric Data Only"), TESSARON_TEXT("Setup", "Printable Characters Only")};
// The list position of a filter code: 1-based in "INTHOB", 0 for any other code ("C"). "H",
// "O" and "B" lie beyond the list: the editor shows no entry and keeps the code.
int FilterPosition(const std::string& code);
// The code of a list position: character position + 1 of "CINTHOB".
std::string FilterCode(int position);

// The named formats of the FieldFormat list: format expressions, stored as they are (never
// translated).
inline constexpr const char* FormatListTexts[] = {"General Number", "Currency",   "Fixed",
                                                  "Standard",       "Percent",    "Scientific",
                                                  "Yes/No",         "True/False", "On/Off"};

// Refusals of a math or format expression that the engine could not run or a configuration
// file could not hold (each is one text line there). Accepted: nothing to say.
SetupOutcome CheckMathExpression(const std::string& expression, int field);
SetupOutcome CheckFormatExpression(const std::string& format, int field);

// What the editor shows, by transfer mode and structure.
struct EditorLayout {
    std::string Caption;
    bool AsciiButton = false;
    bool KeyButton = false;
    bool Macros = false;  // the postamble label and box (and the preamble's on field 1)
    bool PreambleEveryField = false;
    std::string PreambleLabel;
    std::string PostambleLabel;
    bool Length = false;  // LengthLabel and FieldLength
};
EditorLayout EditorLayoutFor(const Configuration& config);

struct RecordEditor {
    // Working copies, 1..40.
    std::array<std::string, Configuration::MaxFields + 1> Filter{};
    std::array<int, Configuration::MaxFields + 1> Length{};
    std::array<std::string, Configuration::MaxFields + 1> Format{};
    std::array<std::string, Configuration::MaxFields + 1> Expression{};
    std::array<std::string, Configuration::MaxFields + 1> Postamble{};
    std::string Preamble;  // the PreambleMacro box
    int Field = 1;         // the displayed field
    // Set by "Previous Field": "Next Field" then follows the field count alone, even after a
    // fixed number of bytes, until the length box changes or another field is shown.
    bool CameBack = false;
    EditorFrame Frame;
    EditorLayout Layout;

    // The set-up routine: the preamble and working copies from the configuration, field 1.
    void Setup(const Configuration& config, EditorFrame frame);

    // The sum of the 40 working lengths; above 32766 it counts as 32767.
    int ByteSum() const;
    bool PreviousEnabled() const { return Field > 1; }
    bool NextEnabled(const Configuration& config) const;
    bool PreambleShown() const { return Layout.Macros && (Layout.PreambleEveryField || Field == 1); }

    // The length box changed to `text`: refused above 32766 (nothing stored), else stored for
    // fixed-length fields or records of a fixed number of bytes.
    SetupOutcome LengthChanged(const Configuration& config, const std::string& text);
    // The math and format expression checks of field n.
    SetupOutcome CheckField(int n) const;
    // OK's checks: the displayed field, then every field whose expression or format differs
    // from the configuration's; a refused field becomes the displayed one.
    SetupOutcome CheckEdited(const Configuration& config);
    // "Next Field": refuses a missing length of a fixed-length field or an expression of the
    // displayed field that cannot be evaluated, then moves on.
    SetupOutcome Next(const Configuration& config, const std::string& lengthText);
    // "Previous Field": moves back without any check.
    SetupOutcome Previous();
    // "OK": the byte sum of records of a fixed number of bytes, the expression checks
    // (CheckEdited), then everything into the configuration (NumFields recomputed for
    // fixed-length fields).
    SetupOutcome Commit(Configuration& config);
};

}  // namespace tessaron
