#include "setup/record_editor.h"

#include <algorithm>

#include "config/fill_in.h"
#include "config/modes.h"
#include "engine/expression.h"
#include "engine/field_table.h"
#include "ports/text_translator.h"
#include "setup/record_wizard.h"

namespace tessaron {

namespace {

constexpr int Fields = Configuration::MaxFields;
constexpr int LongestLength = 32766;

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Field values the check runs an expression on: a number, another number, a text, a zero.
// An expression that fails on every one of them fails on anything a record brings.
FieldTable SampleFields(const Value& value) {
    FieldTable table;
    for (int i = 0; i < FieldTable::Slots; ++i) table[i] = value;
    return table;
}

}  // namespace

int FilterPosition(const std::string& code) {
    static const std::string codes = "INTHOB";
    if (code.size() != 1) return 0;
    const size_t at = codes.find(code[0]);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string FilterCode(int position) {
    static const std::string codes = "CINTHOB";
    if (position < 0 || position >= static_cast<int>(codes.size())) return "C";
    return std::string(1, codes[static_cast<size_t>(position)]);
}

// The refusal names the field, repeats the expression and says why, with an example of what is
// meant: the evaluator's own reason for the first sample (a number, as most fields hold).
SetupOutcome CheckMathExpression(const std::string& expression, int field) {
    const std::string number = std::to_string(field);
    const std::string title = TranslateText("Setup", MathExpressionErrorTitle);
    if (HasLineBreak(expression))
        return SetupOutcome::Refused(
            FillIn(TranslateText("Setup",
                                 "The math expression of field %1 cannot hold a line break.\rAn "
                                 "expression is one line, as in Field(1)*2."),
                   {number}),
            title, MessageIcon::Exclamation, "FieldExpression");
    if (expression.empty()) return SetupOutcome::Accepted();
    std::string firstReason;
    for (const Value& sample : {Value::Text("1"), Value::Text("2.5"), Value::Text("A"), Value::Text("0")}) {
        const std::string reason = ExpressionProblem(expression, SampleFields(sample));
        if (reason.empty()) return SetupOutcome::Accepted();
        if (firstReason.empty()) firstReason = reason;
    }
    return SetupOutcome::Refused(
        FillIn(TranslateText("Setup", "The math expression of field %1 cannot be evaluated:\r%2\r\r%3"),
               {number, expression, firstReason}),
        title, MessageIcon::Exclamation, "FieldExpression");
}

SetupOutcome CheckFormatExpression(const std::string& format, int field) {
    if (HasLineBreak(format))
        return SetupOutcome::Refused(
            FillIn(TranslateText("Setup",
                                 "The format expression of field %1 cannot hold a line break.\rA "
                                 "format is one line, as in 0.00 or dd/mm/yyyy hh:nn."),
                   {std::to_string(field)}),
            TranslateText("Setup", FormatExpressionErrorTitle), MessageIcon::Exclamation, "FieldFormat");
    return SetupOutcome::Accepted();
}

EditorLayout EditorLayoutFor(const Configuration& config) {
    EditorLayout layout;
    layout.Length = config.RecordStructure == RecordStructure::FixedLengthFields;
    if (config.TransferMode == TransferMode::SendKeystrokes) {
        layout.Caption = TranslateText("Setup", "Input Record Definition Editor - Send Keystrokes Mode");
        layout.KeyButton = true;
        layout.Macros = true;
        layout.PreambleLabel = TranslateText("Setup", "Record Pr&eamble Keystrokes");
        layout.PostambleLabel = TranslateText("Setup", "Field Pos&tamble Keystrokes");
    } else if (config.TransferMode == TransferMode::DdeServer) {
        layout.Caption = TranslateText("Setup", "Input Record Definition Editor - DDE Server Mode");
    } else {
        layout.Caption = TranslateText("Setup", "Input Record Definition Editor - Log To Disk Mode");
        layout.AsciiButton = true;
        layout.Macros = true;
        layout.PreambleEveryField = true;
        layout.PreambleLabel = TranslateText("Setup", "Record Pr&eamble Characters");
        layout.PostambleLabel = TranslateText("Setup", "Field Pos&tamble Characters");
    }
    return layout;
}

void RecordEditor::Setup(const Configuration& config, EditorFrame frame) {
    Frame = frame;
    Preamble = config.RecordPreamble;
    for (int i = 1; i <= Fields; ++i) {
        Filter[i] = config.FieldFilter[i];
        Length[i] = config.FieldLength[i];
        Format[i] = config.FieldFormat[i];
        Expression[i] = config.FieldExpression[i];
        Postamble[i] = config.FieldPostamble[i];
    }
    Layout = EditorLayoutFor(config);
    Field = 1;
    CameBack = false;
}

int RecordEditor::ByteSum() const {
    long sum = 0;
    for (int i = 1; i <= Fields; ++i) sum += Length[i];
    return sum > LongestLength ? LongestLength + 1 : static_cast<int>(sum);
}

bool RecordEditor::NextEnabled(const Configuration& config) const {
    if (config.EndOfRecordEvent == EndOfRecordEvent::ByteCount && !CameBack)
        return Field < Fields && (Length[Field + 1] != 0 || ByteSum() < config.RecordLength);
    return Field < config.NumFields;
}

SetupOutcome RecordEditor::LengthChanged(const Configuration& config, const std::string& text) {
    const double v = DigitBoxValue(text);
    if (v > LongestLength)
        return SetupOutcome::Refused(TranslateText("Setup", FieldLengthRangeMessage),
                                     TranslateText("Setup", FieldLengthErrorTitle), MessageIcon::Exclamation,
                                     "FieldLength");
    if (config.EndOfRecordEvent == EndOfRecordEvent::ByteCount) {
        Length[Field] = static_cast<int>(v);
        CameBack = false;
    } else if (config.RecordStructure == RecordStructure::FixedLengthFields) {
        Length[Field] = static_cast<int>(v);
    }
    return SetupOutcome::Accepted();
}

SetupOutcome RecordEditor::CheckField(int n) const {
    SetupOutcome math = CheckMathExpression(Expression[n], n);
    if (!math.Stored) return math;
    return CheckFormatExpression(Format[n], n);
}

SetupOutcome RecordEditor::CheckEdited(const Configuration& config) {
    SetupOutcome shown = CheckField(Field);
    if (!shown.Stored) return shown;
    for (int n = 1; n <= Fields; ++n) {
        if (n == Field || (Expression[n] == config.FieldExpression[n] && Format[n] == config.FieldFormat[n]))
            continue;
        SetupOutcome other = CheckField(n);
        if (!other.Stored) {
            Field = n;
            CameBack = false;
            return other;
        }
    }
    return SetupOutcome::Accepted();
}

SetupOutcome RecordEditor::Next(const Configuration& config, const std::string& lengthText) {
    if (config.RecordStructure == RecordStructure::FixedLengthFields) {
        const double v = DigitBoxValue(lengthText);
        if (v < 1 || v > LongestLength)
            return SetupOutcome::Refused(TranslateText("Setup", FieldLengthRangeMessage),
                                         TranslateText("Setup", FieldLengthErrorTitle),
                                         MessageIcon::Exclamation, "FieldLength");
    }
    SetupOutcome left = CheckField(Field);
    if (!left.Stored) return left;
    if (Field < Fields) ++Field;
    CameBack = false;
    return SetupOutcome::Accepted();
}

// Going back never checks: a field whose expression does not evaluate yet must not trap the
// user on it. Next and OK say what is wrong.
SetupOutcome RecordEditor::Previous() {
    if (Field > 1) --Field;
    CameBack = true;
    return SetupOutcome::Accepted();
}

SetupOutcome RecordEditor::Commit(Configuration& config) {
    if (config.EndOfRecordEvent == EndOfRecordEvent::ByteCount && ByteSum() != config.RecordLength)
        return SetupOutcome::Refused(
            FillIn(TranslateText(
                       "Setup", "Total sum of field lengths is not equal to the total record length. ( %1)."),
                   {std::to_string(config.RecordLength)}),
            TranslateText("Setup", FieldLengthErrorTitle), MessageIcon::Exclamation, "FieldLength");
    SetupOutcome left = CheckEdited(config);
    if (!left.Stored) return left;
    int16_t numFields = config.NumFields;
    if (config.RecordStructure == RecordStructure::FixedLengthFields) {
        const auto zero = std::find(Length.begin() + 1, Length.end(), 0);
        if (zero != Length.end()) numFields = static_cast<int16_t>(zero - Length.begin() - 1);
        // A record without fields could be neither saved nor read back.
        if (numFields < 1)
            return SetupOutcome::Refused(TranslateText("Setup", FieldLengthRangeMessage),
                                         TranslateText("Setup", FieldLengthErrorTitle),
                                         MessageIcon::Exclamation, "FieldLength");
    }
    config.NumFields = numFields;
    config.RecordPreamble = Preamble;
    for (int i = 1; i <= Fields; ++i) {
        if (Filter[i] != config.FieldFilter[i] || Expression[i] != config.FieldExpression[i] ||
            Length[i] != config.FieldLength[i] || Postamble[i] != config.FieldPostamble[i] ||
            Format[i] != config.FieldFormat[i])
            config.ConfigChanged = true;
        config.FieldFilter[i] = Filter[i];
        config.FieldLength[i] = static_cast<int16_t>(Length[i]);
        config.FieldFormat[i] = Format[i];
        config.FieldExpression[i] = Expression[i];
        config.FieldPostamble[i] = Postamble[i];
    }
    Field = 1;
    CameBack = false;
    return SetupOutcome::Accepted();
}

}  // namespace tessaron
