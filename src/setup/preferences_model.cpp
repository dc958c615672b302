#include "setup/preferences_model.h"

#include "ports/text_translator.h"
#include "setup/target_models.h"

namespace tessaron {

PreferencesBoxes PreferencesFromConfig(const Configuration& c) {
    PreferencesBoxes b;
    b.BeepOnInput = c.BeepOnInput;
    b.MinimizeOnActivation = c.MinimizeOnActivation;
    b.ActivateSuspended = c.ActivateSuspended;
    b.AlwaysOnTop = c.AlwaysOnTop;
    b.DtrButton = (c.RuntimeButtons & 1) != 0;
    b.BreakButton = (c.RuntimeButtons & 2) != 0;
    b.ShowDateTime = c.ShowDateTime;
    b.DateTimeFormat = c.DateTimeFormat;
    b.SpecifyTopic = !c.DdeTopic.empty();
    b.Topic = c.DdeTopic;
    return b;
}

PreferencesOutcome CommitPreferences(Configuration& c, const PreferencesBoxes& b) {
    if (b.SpecifyTopic) {
        std::string topic = TrimBlanks(b.Topic);
        if (topic.empty()) return PreferencesOutcome::BlankTopic;
        c.DdeTopic = std::move(topic);
    } else {
        c.DdeTopic.clear();
    }
    c.BeepOnInput = b.BeepOnInput;
    c.MinimizeOnActivation = b.MinimizeOnActivation;
    c.ActivateSuspended = b.ActivateSuspended;
    c.AlwaysOnTop = b.AlwaysOnTop;
    c.ShowDateTime = b.ShowDateTime;
    c.RuntimeButtons = static_cast<int16_t>((b.DtrButton ? 1 : 0) + (b.BreakButton ? 2 : 0));
    c.DateTimeFormat = b.DateTimeFormat;
    c.ConfigChanged = true;
    return PreferencesOutcome::Stored;
}

SetupOutcome PreferencesModel::Commit(Configuration& config) {
    if (CommitPreferences(config, Boxes) == PreferencesOutcome::BlankTopic)
        return SetupOutcome::Refused(TranslateText("Setup", BlankTopicMessage),
                                     TranslateText("Setup", BlankTopicTitle), MessageIcon::None, "Text1");
    return SetupOutcome::Accepted();
}

}  // namespace tessaron
