// The port analyzer's best guess of a record structure from sample input, and the settings
// it writes into the configuration when the user accepts it.
#pragma once

#include <string>
#include <string_view>

#include "config/configuration.h"
#include "ports/text_translator.h"

namespace tessaron {

enum class RecordGuess {
    SingleFieldCr = 0,     // one field, ended by CR
    SingleFieldTimed = 1,  // one field, ended by a pause
    DelimitedCr = 2,       // delimited fields, ended by CR
    FixedLength = 3,       // fixed length, each delimiter a field of its own
};

struct InputAnalysis {
    RecordGuess Guess = RecordGuess::SingleFieldTimed;
    bool HasCr = false;
    int RecordLength = 0;          // up to and including the first CR, or the whole sample
    int Fields = 1;                // at most 40
    std::string DelimiterName;     // "Comma", "Space", "Tab", "Asterisk" or empty
    std::string Delimiter;         // the delimiter character, or empty
    bool FirstFieldEmpty = false;  // the record begins with its delimiter ("   12.50 g")
    std::string Description;
};

inline constexpr const char* AnalysisTitle = TESSARON_TEXT("Setup", "Input Analysis Best Guess");
// The largest record length the configuration holds.
inline constexpr int MaxGuessedRecordLength = 32766;
inline constexpr const char* RecordLengthMessage =
    TESSARON_TEXT("Setup", "Record Length Must Be Between 1 and 32766");

// `sample` is not empty.
InputAnalysis AnalyzeInput(std::string_view sample);

// The question put to the user: the description, two CRs and the offer.
std::string AnalysisQuestion(const InputAnalysis& analysis);

// False (nothing written) when the record length does not fit the configuration.
bool GuessFitsConfiguration(const InputAnalysis& analysis);

// Writes the record events, structure, field count, record length and (for delimited records)
// the delimiter, and marks the configuration changed. Records ended by CR get fields without the
// record's end: a first field that is empty before the delimiter is ignored, and the first and
// last fields keep printable characters only (the CR ends the last field, the LF of a CR LF
// begins the next record's first). Only fields without a filter of their own change; lengths
// and the other definitions stay.
void ApplyAnalysis(Configuration& config, const InputAnalysis& analysis);

}  // namespace tessaron
