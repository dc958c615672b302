#include "setup/output_string_editor.h"
#include "ports/text_translator.h"

namespace tessaron {

namespace {

constexpr int16_t TimerOnBit = 1;
constexpr int16_t DtrBit = 4;
constexpr int16_t BreakBit = 8;

// The value of the leading digits, held above the limit once it is passed so that a long
// text cannot overflow.
int64_t IntervalValue(const std::string& text) {
    int64_t value = 0;
    size_t i = text.find_first_not_of(' ');
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > MaxTimerInterval) return int64_t{MaxTimerInterval} + 1;
    }
    return value;
}

}  // namespace

std::vector<std::string> OutputStringNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= Configuration::MaxStrings; ++n) names.push_back("String" + std::to_string(n));
    return names;
}

std::string& OutputStringOf(Configuration& config, OutputStringBox box, int index) {
    switch (box) {
        case OutputStringBox::TimerString:
            return config.TimerString;
        case OutputStringBox::AckString:
            return config.AckString;
        case OutputStringBox::ButtonString:
            break;
    }
    return config.StringText[static_cast<size_t>(index) + 1];
}

void OutputStringEditorModel::Load(const Configuration& config) {
    Interval = std::to_string(config.TimerInterval);
    TimerOn = (config.TimerOptions & TimerOnBit) != 0;
    if (config.TimerOptions & DtrBit)
        Action = TimerAction::ToggleDtr;
    else if (config.TimerOptions & BreakBit)
        Action = TimerAction::IssueBreak;
    else
        Action = TimerAction::TransmitString;
}

SetupOutcome OutputStringEditorModel::Commit(Configuration& config) const {
    const int64_t value = IntervalValue(Interval);
    if (value > MaxTimerInterval) {
        // The message alone tells of the refusal: no beep.
        SetupOutcome refused = SetupOutcome::Refused(TranslateText("Setup", IntervalTooLargeMessage), "",
                                                     MessageIcon::None, "Interval");
        refused.Beeps = false;
        return refused;
    }
    if (value != config.TimerInterval) config.ConfigChanged = true;
    config.TimerInterval = static_cast<int32_t>(value);
    static constexpr int16_t actionBits[] = {2, DtrBit, BreakBit};
    config.TimerOptions =
        static_cast<int16_t>((TimerOn ? TimerOnBit : 0) + actionBits[static_cast<int>(Action)]);
    return SetupOutcome::Accepted();
}

void CommitStringCaption(Configuration& config, int index, const std::string& caption) {
    std::string& stored = config.StringCaption[static_cast<size_t>(index) + 1];
    if (stored != caption) config.ConfigChanged = true;
    stored = caption;
}

OutputStringsBackup OutputStringsBackup::Of(const Configuration& config) {
    return {config.StringText,    config.StringCaption, config.TimerString,  config.AckString,
            config.TimerInterval, config.TimerOptions,  config.ConfigChanged};
}

void OutputStringsBackup::RestoreInto(Configuration& config) const {
    config.StringText = Texts;
    config.StringCaption = Captions;
    config.TimerString = TimerString;
    config.AckString = AckString;
    config.TimerInterval = TimerInterval;
    config.TimerOptions = TimerOptions;
    config.ConfigChanged = Changed;
}

}  // namespace tessaron
