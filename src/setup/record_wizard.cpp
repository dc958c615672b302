#include "setup/record_wizard.h"

#include "config/modes.h"
#include "config/name_tables.h"
#include "engine/rounding.h"
#include "engine/value.h"
#include "ports/text_translator.h"

namespace tessaron {

namespace {

void ClearFieldLengths(Configuration& config) {
    for (int i = 1; i <= Configuration::MaxFields; ++i) config.FieldLength[i] = 0;
}

}  // namespace

bool DigitBoxAccepts(char typed) { return (typed >= '0' && typed <= '9') || typed == '\b'; }

double DigitBoxValue(const std::string& text) { return LeadingNumberValue(text); }

void RecordEventsModel::Load(const Configuration& config) {
    Start = config.StartOfRecordEvent;
    End = config.EndOfRecordEvent;
    StartChars = config.StartOfRecordChars;
    EndChars = config.EndOfRecordChars;
}

SetupOutcome RecordEventsModel::Commit(Configuration& config) {
    if (Start == Stored(StartOfRecordEvent::SpecialChar) && StartChars.empty())
        return SetupOutcome::Refused(TranslateText("Setup", SpecialCharMissingMessage),
                                     TranslateText("Setup", InvalidStartEventTitle), MessageIcon::Exclamation,
                                     "Text1");
    if (End == Stored(EndOfRecordEvent::SpecialChar) && EndChars.empty())
        return SetupOutcome::Refused(TranslateText("Setup", SpecialCharMissingMessage),
                                     TranslateText("Setup", InvalidEndEventTitle), MessageIcon::Exclamation,
                                     "Text2");
    if (Start != config.StartOfRecordEvent) {
        config.ConfigChanged = true;
        config.StartOfRecordEvent = static_cast<int16_t>(Start);
    }
    if (End != config.EndOfRecordEvent) {
        config.ConfigChanged = true;
        config.EndOfRecordEvent = static_cast<int16_t>(End);
    }
    config.StartOfRecordChars = StartChars;
    config.EndOfRecordChars = EndChars;
    if (End == Stored(EndOfRecordEvent::ByteCount)) {
        config.RecordStructure = Stored(RecordStructure::FixedLengthFields);
        config.NumFields = Configuration::MaxFields;
        Next = WizardStep::FixedLength;
    } else if (End == Stored(EndOfRecordEvent::TimeDelay)) {
        Next = WizardStep::TimeDelay;
    } else {
        Next = WizardStep::RecordStructure;
    }
    return SetupOutcome::Accepted();
}

SetupOutcome TimeDelayModel::Commit(Configuration& config) {
    const double n = RoundHalfEven(DigitBoxValue(Ticks));
    if (n < 1 || n > 255)
        return SetupOutcome::Refused(TranslateText("Setup", TicksRangeMessage),
                                     TranslateText("Setup", WizardInvalidInputTitle), MessageIcon::None,
                                     "ClockTicks");
    config.ClockTicks = static_cast<int16_t>(n);
    return SetupOutcome::Accepted();
}

SetupOutcome FixedLengthModel::Commit(Configuration& config) {
    const double v = DigitBoxValue(Length);
    if (v < 1 || v > 32766)
        return SetupOutcome::Refused(TranslateText("Setup", RecordLengthRangeMessage),
                                     TranslateText("Setup", WizardInvalidInputTitle),
                                     MessageIcon::Exclamation, "Text1");
    config.RecordLength = static_cast<int16_t>(RoundHalfEven(v));
    config.NumFields = Configuration::MaxFields;
    return SetupOutcome::Accepted();
}

SetupOutcome RecordStructureModel::Commit(Configuration& config) {
    if (Structure != config.RecordStructure) config.ConfigChanged = true;
    config.RecordStructure = static_cast<int16_t>(Structure);
    Frame = {false, true};
    Next = WizardStep::Editor;
    switch (StoredAs<RecordStructure>(config.RecordStructure)) {
        case RecordStructure::SingleField:
            ClearFieldLengths(config);
            Frame.FieldButtonsShown = false;
            config.NumFields = 1;
            break;
        case RecordStructure::DelimitedFields:
            Next = WizardStep::Delimiter;
            break;
        default:
            config.NumFields = Configuration::MaxFields;
            break;
    }
    return SetupOutcome::Accepted();
}

std::array<std::string, 256> DelimiterRows() {
    std::array<std::string, 256> rows;
    for (int c = 0; c < 256; ++c) {
        std::string row = " " + std::to_string(c);
        if (c == 0) {
            row += "\t    NUL  ";
        } else if (c == 9) {
            row += "\t    TAB";
        } else if (c == 32) {
            row += "\t    SPACE";
        } else if (c == 44) {
            row += "\t,   COMMA";
        } else {
            // The character itself, and the name of a control code.
            row += "  \t";
            row += static_cast<char>(c);
            if (c < 32) {
                row += ControlName(c);
                row += "   ";
            }
        }
        rows[static_cast<size_t>(c)] = std::move(row);
    }
    return rows;
}

void DelimiterModel::Load(const Configuration& config) {
    Row = config.Delimiter.empty() ? 0 : static_cast<unsigned char>(config.Delimiter[0]);
    Count = std::to_string(config.NumFields);
}

SetupOutcome DelimiterModel::Commit(Configuration& config) {
    const double v = DigitBoxValue(Count);
    if (v < 2 || v > 40)
        return SetupOutcome::Refused(TranslateText("Setup", FieldCountRangeMessage),
                                     TranslateText("Setup", WizardInvalidInputTitle),
                                     MessageIcon::Exclamation, "Text1");
    const std::string d(1, static_cast<char>(Row));
    const auto n = static_cast<int16_t>(RoundHalfEven(v));
    if (d != config.Delimiter) config.ConfigChanged = true;
    if (n != config.NumFields) config.ConfigChanged = true;
    config.Delimiter = d;
    config.NumFields = n;
    ClearFieldLengths(config);
    return SetupOutcome::Accepted();
}

}  // namespace tessaron
