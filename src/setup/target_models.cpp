#include "setup/target_models.h"

#include <cmath>

#include "config/text_trim.h"
#include "engine/rounding.h"
#include "engine/value.h"
#include "ports/text_translator.h"

namespace tessaron {

std::string TrimBlanks(std::string_view text) { return Trimmed(text, " "); }

bool IsDelayKey(int c) { return c == 8 || (c >= '0' && c <= '9'); }

std::optional<int32_t> DelayFromText(std::string_view text) {
    const double value = LeadingNumberValue(text);
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = RoundHalfEven(value);
    if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(rounded);
}

KeystrokeTargetBoxes KeystrokeTargetFromConfig(const Configuration& config) {
    return {config.KeyAppTitle, config.KeyAppCommand, std::to_string(config.InterCharDelay)};
}

TargetOutcome CommitKeystrokeTarget(Configuration& config, const KeystrokeTargetBoxes& boxes) {
    const bool changed =
        boxes.AppCmd != config.KeyAppCommand || boxes.AppName != config.KeyAppTitle ||
        LeadingNumberValue(boxes.InterCharDelay) != static_cast<double>(config.InterCharDelay);
    if (!changed) return TargetOutcome::Unchanged;
    const std::optional<int32_t> delay = DelayFromText(boxes.InterCharDelay);
    if (!delay) return TargetOutcome::DelayOutOfRange;
    config.ConfigChanged = true;
    config.KeyAppTitle = TrimBlanks(boxes.AppName);
    config.KeyAppCommand = TrimBlanks(boxes.AppCmd);
    config.InterCharDelay = *delay;
    config.KeyAppSpecified = !config.KeyAppTitle.empty() || !config.KeyAppCommand.empty();
    return TargetOutcome::Stored;
}

SetupOutcome KeystrokeTargetModel::Commit(Configuration& config) {
    if (CommitKeystrokeTarget(config, Boxes) == TargetOutcome::DelayOutOfRange)
        return SetupOutcome::Refused(TranslateText("Setup", DelayRangeMessage),
                                     TranslateText("Setup", "Invalid Input"), MessageIcon::Exclamation,
                                     "InterCharDelay", true);
    return SetupOutcome::Accepted();
}

DdeTargetBoxes DdeTargetFromConfig(const Configuration& config) {
    return {config.DdeCmdApp, config.DdeCmdTopic, config.DdeCommand};
}

TargetOutcome CommitDdeTarget(Configuration& config, const DdeTargetBoxes& boxes) {
    if (boxes.App == config.DdeCmdApp && boxes.Topic == config.DdeCmdTopic &&
        boxes.Command == config.DdeCommand)
        return TargetOutcome::Unchanged;
    config.ConfigChanged = true;
    config.DdeCmdApp = boxes.App;
    config.DdeCmdTopic = boxes.Topic;
    config.DdeCommand = boxes.Command;
    return TargetOutcome::Stored;
}

}  // namespace tessaron
