#include <gtest/gtest.h>

#include "setup/output_string_editor.h"

namespace tessaron {
namespace {

TEST(OutputStringEditor, LoadShowsIntervalTimerOnAndTheActionByItsBits) {
    struct LoadCase {
        int16_t Options;
        bool TimerOn;
        TimerAction Action;
    };
    const LoadCase cases[] = {
        {0, false, TimerAction::TransmitString}, {1, true, TimerAction::TransmitString},
        {3, true, TimerAction::TransmitString},  {4, false, TimerAction::ToggleDtr},
        {5, true, TimerAction::ToggleDtr},       {9, true, TimerAction::IssueBreak},
        {12, false, TimerAction::ToggleDtr},  // bit 4 wins over bit 8
    };
    for (const LoadCase& c : cases) {
        Configuration config;
        config.TimerOptions = c.Options;
        config.TimerInterval = 1500;
        OutputStringEditorModel model;
        model.Load(config);
        EXPECT_EQ(model.Interval, "1500");
        EXPECT_EQ(model.TimerOn, c.TimerOn) << c.Options;
        EXPECT_EQ(model.Action, c.Action) << c.Options;
    }
}

TEST(OutputStringEditor, OkRefusesAnIntervalOf100000000AndStoresNothing) {
    for (const char* interval : {"100000000", "99999999999999999999999"}) {
        Configuration config;
        config.TimerInterval = 10;
        config.TimerOptions = 1 + 4;
        OutputStringEditorModel model;
        model.Interval = interval;
        model.TimerOn = false;
        const SetupOutcome outcome = model.Commit(config);
        EXPECT_FALSE(outcome.Stored);
        EXPECT_EQ(outcome.Text, "Timer interval must be less than 100000000 milliseconds.");
        EXPECT_EQ(outcome.Title, "");  // the program's title
        EXPECT_EQ(outcome.Focus, "Interval");
        EXPECT_FALSE(outcome.Beeps);
        EXPECT_EQ(config.TimerInterval, 10);
        EXPECT_EQ(config.TimerOptions, 5);
        EXPECT_FALSE(config.ConfigChanged);
    }
}

TEST(OutputStringEditor, OkStoresTheIntervalAndSumsTimerOptions) {
    struct OkCase {
        bool TimerOn;
        TimerAction Action;
        int16_t Options;
    };
    const OkCase cases[] = {
        {false, TimerAction::TransmitString, 2}, {true, TimerAction::TransmitString, 3},
        {false, TimerAction::ToggleDtr, 4},      {true, TimerAction::ToggleDtr, 5},
        {false, TimerAction::IssueBreak, 8},     {true, TimerAction::IssueBreak, 9},
    };
    for (const OkCase& c : cases) {
        Configuration config;
        OutputStringEditorModel model;
        model.Interval = "99999999";
        model.TimerOn = c.TimerOn;
        model.Action = c.Action;
        EXPECT_TRUE(model.Commit(config).Stored);
        EXPECT_EQ(config.TimerInterval, 99999999);
        EXPECT_EQ(config.TimerOptions, c.Options);
        EXPECT_TRUE(config.ConfigChanged);
    }
}

TEST(OutputStringEditor, OkMarksChangedOnlyForANewInterval) {
    Configuration config;
    config.TimerInterval = 250;
    OutputStringEditorModel model;
    model.Load(config);
    EXPECT_TRUE(model.Commit(config).Stored);
    EXPECT_FALSE(config.ConfigChanged);
    model.Interval = "";
    model.Commit(config);
    EXPECT_EQ(config.TimerInterval, 0);
    EXPECT_TRUE(config.ConfigChanged);
}

TEST(OutputStringEditor, BoxesReachTheirStringsAndCaptionsMarkChangedWhenTheyDiffer) {
    Configuration config;
    OutputStringOf(config, OutputStringBox::ButtonString, 0) = "one";
    OutputStringOf(config, OutputStringBox::ButtonString, 19) = "twenty";
    OutputStringOf(config, OutputStringBox::TimerString, 7) = "timer";
    OutputStringOf(config, OutputStringBox::AckString, 7) = "ack";
    EXPECT_EQ(config.StringText[1], "one");
    EXPECT_EQ(config.StringText[20], "twenty");
    EXPECT_EQ(config.TimerString, "timer");
    EXPECT_EQ(config.AckString, "ack");

    CommitStringCaption(config, 0, "String1");
    EXPECT_FALSE(config.ConfigChanged);
    CommitStringCaption(config, 0, "Tare");
    EXPECT_EQ(config.StringCaption[1], "Tare");
    EXPECT_TRUE(config.ConfigChanged);

    const auto names = OutputStringNames();
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names.front(), "String1");
    EXPECT_EQ(names.back(), "String20");
}

TEST(OutputStringEditor, IntervalTakesDigitsAndBackspaceOnlyAndTheTimerStringShowsForTransmit) {
    for (int k = 0; k < 256; ++k) EXPECT_EQ(IntervalKeyAccepted(k), k == 8 || (k >= '0' && k <= '9')) << k;
    EXPECT_TRUE(TimerStringShown(TimerAction::TransmitString));
    EXPECT_FALSE(TimerStringShown(TimerAction::ToggleDtr));
    EXPECT_FALSE(TimerStringShown(TimerAction::IssueBreak));
}

}  // namespace
}  // namespace tessaron
