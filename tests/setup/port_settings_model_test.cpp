#include <gtest/gtest.h>

#include "setup/port_settings_model.h"

namespace tessaron {
namespace {

TEST(BufferBoxes, TakeOnlyDigitsAndBackspace) {
    for (int c = 0; c < 256; ++c) EXPECT_EQ(IsBufferSizeKey(c), c == 8 || (c >= '0' && c <= '9')) << c;
}

TEST(BufferBoxes, RangeWhileTypingAndOnOk) {
    struct Case {
        const char* Text;
        bool TooLarge;
        bool InRange;
    };
    const Case cases[] = {
        {"", false, false},
        {"127", false, false},
        {"128", false, true},
        {"131072", false, true},
        {"131073", true, false},
        {"1310720", true, false},
        {"99999999999999999999999", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BufferSizeTooLarge(c.Text), c.TooLarge) << c.Text;
        EXPECT_EQ(BufferSizeInRange(c.Text), c.InRange) << c.Text;
    }
}

PortSettingsChoice ChoiceFrom(const Configuration& c) {
    PortSettingsChoice choice;
    choice.ComPort = c.ComPort;
    choice.Baud = c.BaudRate;
    choice.Parity = c.Parity;
    choice.DataBits = c.DataBits;
    choice.StopBits = c.StopBits;
    choice.FlowControl = c.FlowControl;
    choice.InBufferText = std::to_string(c.InBufferSize);
    choice.OutBufferText = std::to_string(c.OutBufferSize);
    return choice;
}

TEST(PortSettingsOk, UnchangedChoiceLeavesTheConfigurationUnchanged) {
    Configuration c;
    EXPECT_EQ(CommitPortSettings(c, ChoiceFrom(c)), PortSettingsOutcome::Stored);
    EXPECT_FALSE(c.ConfigChanged);
}

TEST(PortSettingsOk, StoresEveryGroupAndTheListPosition) {
    Configuration c;
    PortSettingsChoice choice = ChoiceFrom(c);
    choice.ComPort = 11;  // COM12
    choice.Baud = 11;
    choice.Parity = 0;
    choice.DataBits = 3;
    choice.StopBits = 2;
    choice.FlowControl = 3;
    choice.InBufferText = "4096";
    choice.OutBufferText = "128";
    EXPECT_EQ(CommitPortSettings(c, choice), PortSettingsOutcome::Stored);
    EXPECT_TRUE(c.ConfigChanged);
    EXPECT_EQ(c.ComPort, 11);
    EXPECT_EQ(c.BaudRate, 11);
    EXPECT_EQ(c.Parity, 0);
    EXPECT_EQ(c.DataBits, 3);
    EXPECT_EQ(c.StopBits, 2);
    EXPECT_EQ(c.FlowControl, 3);
    EXPECT_EQ(c.InBufferSize, 4096);
    EXPECT_EQ(c.OutBufferSize, 128);
}

TEST(PortSettingsOk, AGroupWithoutSelectionKeepsItsValue) {
    Configuration c;
    c.Parity = 4;
    PortSettingsChoice choice = ChoiceFrom(c);
    choice.Parity.reset();
    EXPECT_EQ(CommitPortSettings(c, choice), PortSettingsOutcome::Stored);
    EXPECT_EQ(c.Parity, 4);
    EXPECT_FALSE(c.ConfigChanged);
}

TEST(PortSettingsOk, ClearedInputBoxIsRefusedWithNothingStored) {
    Configuration c;
    PortSettingsChoice choice = ChoiceFrom(c);
    choice.InBufferText = "";
    choice.ComPort = 5;
    EXPECT_EQ(CommitPortSettings(c, choice), PortSettingsOutcome::InBufferInvalid);
    EXPECT_EQ(c.InBufferSize, 1024);
    EXPECT_EQ(c.ComPort, 0);
    EXPECT_FALSE(c.ConfigChanged);
}

TEST(PortSettingsOk, ValidInputSizeIsKeptWhenTheOutputSizeIsRefused) {
    Configuration c;
    PortSettingsChoice choice = ChoiceFrom(c);
    choice.InBufferText = "512";
    choice.OutBufferText = "50";
    choice.ComPort = 3;
    EXPECT_EQ(CommitPortSettings(c, choice), PortSettingsOutcome::OutBufferInvalid);
    EXPECT_EQ(c.InBufferSize, 512);
    EXPECT_TRUE(c.ConfigChanged);
    EXPECT_EQ(c.OutBufferSize, 512);  // the default, untouched
    EXPECT_EQ(c.ComPort, 0);
}

TEST(AnalyzerCaption, NamesThePortAndTheChosenCaptions) {
    Configuration c;  // COM1, 9600, Even, Seven, 1
    EXPECT_EQ(AnalyzerCaption(c), "Port Analyze - COM1:9600,Even,Seven,1");
    c.ComPort = 11;
    c.BaudRate = 13;
    c.Parity = 4;
    c.DataBits = 3;
    c.StopBits = 1;
    EXPECT_EQ(AnalyzerCaption(c), "Port Analyze - COM12:256000,Space,Eight,1.5");
}

}  // namespace
}  // namespace tessaron
