// The Preferences dialog's model: what it loads from the configuration and stores on OK.
#pragma once

#include <string>

#include "config/configuration.h"
#include "ports/text_translator.h"
#include "setup/setup_outcome.h"

namespace tessaron {

struct PreferencesBoxes {
    bool BeepOnInput = false;           // Check1
    bool MinimizeOnActivation = false;  // Check2
    bool ActivateSuspended = false;     // Check3
    bool AlwaysOnTop = false;           // Check4
    bool DtrButton = false;             // Check5, bit 1 of RuntimeButtons
    bool BreakButton = false;           // Check6, bit 2 of RuntimeButtons
    bool ShowDateTime = false;          // Check7
    std::string DateTimeFormat;         // Text2
    bool SpecifyTopic = false;          // Option2 (else Option1: the port name is the topic)
    std::string Topic;                  // Text1
};

inline constexpr const char* BlankTopicMessage = TESSARON_TEXT(
    "Setup",
    "DDE Topic value cannot be blank.\rPlease enter the text that you want to use as the DDE Topic for "
    "Tessaron.");
inline constexpr const char* BlankTopicTitle = TESSARON_TEXT("Setup", "Invalid DDE Topic");

PreferencesBoxes PreferencesFromConfig(const Configuration& config);

enum class PreferencesOutcome { Stored, BlankTopic };

// OK: a specified topic is stored trimmed and must not be blank (then nothing is stored);
// everything else is stored as shown, and the configuration is marked changed in any case.
PreferencesOutcome CommitPreferences(Configuration& config, const PreferencesBoxes& boxes);

struct PreferencesModel {
    PreferencesBoxes Boxes;

    void Load(const Configuration& config) { Boxes = PreferencesFromConfig(config); }
    SetupOutcome Commit(Configuration& config);
};

}  // namespace tessaron
