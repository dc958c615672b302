#include <gtest/gtest.h>

#include "setup/preferences_model.h"

namespace tessaron {
namespace {

TEST(PreferencesOk, ABlankTopicIsRefusedWithNothingStored) {
    for (const char* topic : {"", "   "}) {
        Configuration c;
        c.DdeTopic = "Scale";
        PreferencesBoxes b = PreferencesFromConfig(c);
        b.Topic = topic;
        b.BeepOnInput = true;
        EXPECT_EQ(CommitPreferences(c, b), PreferencesOutcome::BlankTopic);
        EXPECT_EQ(c.DdeTopic, "Scale");
        EXPECT_FALSE(c.BeepOnInput);
        EXPECT_FALSE(c.ConfigChanged);
    }
}

TEST(PreferencesOk, TopicIsStoredTrimmedOrEmptiedForThePortName) {
    Configuration c;
    PreferencesBoxes b = PreferencesFromConfig(c);
    EXPECT_FALSE(b.SpecifyTopic);
    b.SpecifyTopic = true;
    b.Topic = "  My Scale ";
    EXPECT_EQ(CommitPreferences(c, b), PreferencesOutcome::Stored);
    EXPECT_EQ(c.DdeTopic, "My Scale");
    EXPECT_TRUE(PreferencesFromConfig(c).SpecifyTopic);

    b.SpecifyTopic = false;
    EXPECT_EQ(CommitPreferences(c, b), PreferencesOutcome::Stored);
    EXPECT_EQ(c.DdeTopic, "");
}

TEST(PreferencesOk, EveryBoxReachesItsMemberAndOkAlwaysMarksChanged) {
    Configuration c;
    EXPECT_EQ(CommitPreferences(c, PreferencesFromConfig(c)), PreferencesOutcome::Stored);
    EXPECT_TRUE(c.ConfigChanged);

    PreferencesBoxes b;
    b.BeepOnInput = b.MinimizeOnActivation = b.ActivateSuspended = b.AlwaysOnTop = true;
    b.BreakButton = true;
    b.ShowDateTime = false;  // the format is stored even though it is not shown
    b.DateTimeFormat = "hh:mm:ss";
    CommitPreferences(c, b);
    EXPECT_TRUE(c.BeepOnInput && c.MinimizeOnActivation && c.ActivateSuspended && c.AlwaysOnTop);
    EXPECT_EQ(c.RuntimeButtons, 2);
    EXPECT_FALSE(c.ShowDateTime);
    EXPECT_EQ(c.DateTimeFormat, "hh:mm:ss");

    b.DtrButton = true;
    b.BreakButton = false;
    CommitPreferences(c, b);
    EXPECT_EQ(c.RuntimeButtons, 1);
    const PreferencesBoxes back = PreferencesFromConfig(c);
    EXPECT_TRUE(back.DtrButton);
    EXPECT_FALSE(back.BreakButton);
}

}  // namespace
}  // namespace tessaron
