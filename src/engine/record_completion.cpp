// Completion of a record: acknowledgement, beep, void records and the per-field chain.
#include <algorithm>
#include <memory>

#include "engine/engine.h"

namespace tessaron {

bool RecordEngine::CompleteRecord() {
    FlushPending();
    framing_.InRecord = false;
    framing_.PrevSpace = false;

    if (ports_.Output && !config_.AckString.empty()) ports_.Output->QueueOutput(config_.AckString);
    if (config_.BeepOnInput && ports_.Beeper) {
        if (specialBeep_ != 0)
            ports_.Beeper->MessageBeep(specialBeep_);
        else
            ports_.Beeper->Beep();
    }

    const int numFields = std::clamp<int>(config_.NumFields, 0, Configuration::MaxFields);
    if (framing_.VoidRecord) {
        fields_.Empty(1, std::max(numFields + 1, highestSlot_));
        highestSlot_ = 0;
        framing_.VoidRecord = false;
        return false;
    }

    ProcessFields();
    bool stop = false;
    if (ports_.Delivery)
        stop = ports_.Delivery->Deliver();
    else
        fields_.Empty(1, numFields + 1);
    // Surplus input beyond the slot after the last field is never delivered; dropping it
    // here keeps it from piling up over a long run.
    fields_.Empty(numFields + 2, highestSlot_);
    highestSlot_ = 0;
    return stop;
}

void RecordEngine::ProcessFields() {
    const int numFields = std::clamp<int>(config_.NumFields, 0, Configuration::MaxFields);
    EvalContext context;
    context.DecimalSeparator = decimalSeparator_;
    context.Random = ports_.Random;
    const FormatLocale& locale = ports_.Locale ? *ports_.Locale : defaultLocale_;

    for (int i = 1; i <= numFields; ++i) {
        const auto u = static_cast<size_t>(i);
        Value& slot = fields_[i];

        const Filter f = filter_[u];
        if (f == Filter::Hex || f == Filter::Octal) {
            std::string text = slot.ToText();
            text.erase(0, text.find_first_not_of(' '));  // npos: all blanks go
            text.insert(0, f == Filter::Hex ? "&H" : "&O");
            slot = Value::Text(LeadingNumber(text).ToText());
        }

        // The expression and the format are prepared at their first use and again whenever
        // the configuration's text has changed since.
        const std::string& expression = config_.FieldExpression[u];
        if (!expression.empty()) {
            auto& prepared = expressions_[u];
            if (!prepared || prepared->Text() != expression)
                prepared = std::make_unique<PreparedExpression>(expression);
            prepared->Evaluate(fields_, i, context);
        }

        const std::string& format = config_.FieldFormat[u];
        if (!format.empty()) {
            auto& prepared = formats_[u];
            if (!prepared || prepared->Text() != format) prepared = std::make_unique<PreparedFormat>(format);
            slot.SetText(prepared->Apply(slot, locale));
        }

        TranslateSlot(i);
    }
}

void RecordEngine::TranslateSlot(int i) {
    Value& slot = fields_[i];
    fields_.Translated[static_cast<size_t>(i)] = false;
    if (transferIsIdentity_) {
        // Every byte stays itself: a number only becomes its text.
        if (slot.Kind() != ValueKind::String) slot.SetText(slot.ToText());
        return;
    }
    if (slot.Kind() == ValueKind::String) {
        const std::string& text = slot.AsString();
        const bool unchanged = std::all_of(
            text.begin(), text.end(), [this](char c) { return identityTransfer_[static_cast<uint8_t>(c)]; });
        if (unchanged) return;
    }
    std::string text = slot.ToText();
    std::string translated;
    translated.reserve(text.size());
    for (char c : text) translated += transfer_[static_cast<uint8_t>(c)];
    slot.SetText(std::move(translated));
    if (keepBeforeTranslation_) {
        fields_.BeforeTranslation[static_cast<size_t>(i)] = std::move(text);
        fields_.Translated[static_cast<size_t>(i)] = true;
    }
}

}  // namespace tessaron
