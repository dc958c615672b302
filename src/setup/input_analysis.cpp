#include "setup/input_analysis.h"
#include "config/modes.h"

#include <algorithm>

#include "config/fill_in.h"
#include "ports/text_translator.h"

namespace tessaron {

InputAnalysis AnalyzeInput(std::string_view s) {
    InputAnalysis a;
    int tabs = 0, commas = 0, asterisks = 0, spaceRuns = 0;
    const size_t cr = s.find('\r');
    a.HasCr = cr != std::string_view::npos;
    const std::string_view record = a.HasCr ? s.substr(0, cr) : s;
    a.RecordLength = static_cast<int>(std::min<size_t>(a.HasCr ? cr + 1 : s.size(), 0x7FFFFFFF));
    char previous = '\0';
    for (char c : record) {
        if (c == '\t')
            ++tabs;
        else if (c == ',')
            ++commas;
        else if (c == '*')
            ++asterisks;
        else if (c == ' ' && previous != ' ')
            ++spaceRuns;
        previous = c;
    }

    int count = 0;
    if (commas > 0) {
        a.DelimiterName = TESSARON_TEXT("Analysis", "Comma"), a.Delimiter = ",", count = commas;
    } else if (spaceRuns > 0) {
        a.DelimiterName = TESSARON_TEXT("Analysis", "Space"), a.Delimiter = " ", count = spaceRuns;
    } else if (tabs > 0) {
        a.DelimiterName = TESSARON_TEXT("Analysis", "Tab"), a.Delimiter = "\t", count = tabs;
    } else if (asterisks > 0) {
        a.DelimiterName = TESSARON_TEXT("Analysis", "Asterisk"), a.Delimiter = "*", count = asterisks;
    }

    if (!a.Delimiter.empty()) {
        // Control characters before the first data (the LF of the previous record's CR LF)
        // belong to no field's data.
        size_t first = 0;
        while (first < record.size() && static_cast<unsigned char>(record[first]) < 32 &&
               record[first] != a.Delimiter[0])
            ++first;
        a.FirstFieldEmpty = first < record.size() && record[first] == a.Delimiter[0];
    }

    int fields = count + 1;
    if (a.HasCr) {
        a.Guess = fields > 1 ? RecordGuess::DelimitedCr : RecordGuess::SingleFieldCr;
    } else if (fields > 1) {
        a.Guess = RecordGuess::FixedLength;
        fields = 2 * fields - 1;
    } else {
        a.Guess = RecordGuess::SingleFieldTimed;
    }
    a.Fields = std::min(fields, Configuration::MaxFields);

    // Numbers are written the way positive numbers print: with one leading blank.
    const std::string fieldCount = " " + std::to_string(a.Fields);
    switch (a.Guess) {
        case RecordGuess::SingleFieldCr:
            a.Description = TranslateText("Setup", "Single Field Records with Cr or CrLf at end of record.");
            break;
        case RecordGuess::SingleFieldTimed:
            a.Description = TranslateText("Setup", "Single Field Records with time delay between records.");
            break;
        case RecordGuess::DelimitedCr:
            a.Description = FillIn(TranslateText("Setup",
                                                 "%1 delimited records with %2 fields and Cr or CrLf "
                                                 "at end of record."),
                                   {TranslateText("Analysis", a.DelimiterName.c_str()), fieldCount});
            break;
        case RecordGuess::FixedLength:
            a.Description = FillIn(TranslateText("Setup", " %1 byte fixed length records with %2 field(s)."),
                                   {std::to_string(a.RecordLength), fieldCount});
            break;
    }
    return a;
}

std::string AnalysisQuestion(const InputAnalysis& analysis) {
    return analysis.Description + "\r\r" + TranslateText("Setup", "Configure Tessaron Using these Settings?");
}

bool GuessFitsConfiguration(const InputAnalysis& analysis) {
    return analysis.RecordLength >= 1 && analysis.RecordLength <= MaxGuessedRecordLength;
}

void ApplyAnalysis(Configuration& config, const InputAnalysis& analysis) {
    static constexpr EndOfRecordEvent events[] = {
        EndOfRecordEvent::CarriageReturn, EndOfRecordEvent::TimeDelay, EndOfRecordEvent::CarriageReturn,
        EndOfRecordEvent::ByteCount};
    static constexpr RecordStructure structures[] = {
        RecordStructure::SingleField, RecordStructure::SingleField, RecordStructure::DelimitedFields,
        RecordStructure::FixedLengthFields};
    const auto guess = static_cast<size_t>(analysis.Guess);
    config.EndOfRecordEvent = Stored(events[guess]);
    config.RecordStructure = Stored(structures[guess]);
    config.NumFields = static_cast<int16_t>(analysis.Fields);
    config.RecordLength = static_cast<int16_t>(analysis.RecordLength);
    if (analysis.Guess == RecordGuess::DelimitedCr) config.Delimiter = analysis.Delimiter;
    if (analysis.Guess == RecordGuess::SingleFieldCr || analysis.Guess == RecordGuess::DelimitedCr) {
        // A field without a filter of its own (the others keep theirs).
        const auto passThrough = [&](int n) {
            const std::string& code = config.FieldFilter[static_cast<size_t>(n)];
            return code.size() != 1 || std::string("INTHOB").find(code[0]) == std::string::npos;
        };
        const auto set = [&](int n, const char* code) {
            if (passThrough(n)) config.FieldFilter[static_cast<size_t>(n)] = code;
        };
        set(analysis.Fields, "T");
        set(1, analysis.FirstFieldEmpty && analysis.Fields > 1 ? "I" : "T");
    }
    config.ConfigChanged = true;
}

}  // namespace tessaron
