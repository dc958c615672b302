#include <gtest/gtest.h>

#include "setup/target_models.h"

namespace tessaron {
namespace {

TEST(DelayBox, TakesOnlyDigitsAndBackspace) {
    for (int c = 0; c < 256; ++c) EXPECT_EQ(IsDelayKey(c), c == 8 || (c >= '0' && c <= '9')) << c;
}

// A configuration as a reset leaves it: no target named, yet KeyAppSpecified true.
Configuration Reset() {
    Configuration c;
    c.KeyAppTitle = "";
    c.KeyAppCommand = "";
    c.InterCharDelay = 10;
    return c;
}

TEST(KeystrokeTargetOk, UnchangedBoxesStoreNothing) {
    Configuration c = Reset();
    ASSERT_TRUE(c.KeyAppSpecified);
    EXPECT_EQ(CommitKeystrokeTarget(c, KeystrokeTargetFromConfig(c)), TargetOutcome::Unchanged);
    EXPECT_EQ(CommitKeystrokeTarget(c, {"", "", "10"}), TargetOutcome::Unchanged);
    EXPECT_FALSE(c.ConfigChanged);
    EXPECT_TRUE(c.KeyAppSpecified);
}

TEST(KeystrokeTargetOk, ClearedTitleAndCommandMakeTheTargetUnspecified) {
    Configuration c = Reset();
    c.KeyAppTitle = "Notepad";
    c.KeyAppCommand = "gedit";
    EXPECT_EQ(CommitKeystrokeTarget(c, {"", "", "10"}), TargetOutcome::Stored);
    EXPECT_TRUE(c.ConfigChanged);
    EXPECT_EQ(c.KeyAppTitle, "");
    EXPECT_EQ(c.KeyAppCommand, "");
    EXPECT_FALSE(c.KeyAppSpecified);
}

TEST(KeystrokeTargetOk, TextsAreComparedUntrimmedAndStoredTrimmed) {
    Configuration c = Reset();
    c.KeyAppCommand = "gedit";
    EXPECT_EQ(CommitKeystrokeTarget(c, {"  Calc  ", "gedit ", "10"}), TargetOutcome::Stored);
    EXPECT_EQ(c.KeyAppTitle, "Calc");
    EXPECT_EQ(c.KeyAppCommand, "gedit");
    EXPECT_TRUE(c.KeyAppSpecified);

    c.ConfigChanged = false;
    EXPECT_EQ(CommitKeystrokeTarget(c, {"Calc", "gedit ", "10"}), TargetOutcome::Stored);
    EXPECT_TRUE(c.ConfigChanged);  // a trailing blank alone counts as a change
    EXPECT_EQ(c.KeyAppCommand, "gedit");
}

TEST(KeystrokeTargetOk, DelayTextsStoreTheirRoundedLeadingNumber) {
    const std::pair<const char*, int32_t> cases[] = {
        {"2.5", 2},  {"3.5", 4}, {"12abc", 12},
        {"1 0", 10}, {"", 0},    {"abc", 0},
        {"0.5", 0},  {"1.5", 2}, {"2147483647", 2147483647},
    };
    for (const auto& [text, stored] : cases) {
        Configuration c = Reset();
        c.InterCharDelay = 7;
        EXPECT_EQ(CommitKeystrokeTarget(c, {"", "", text}), TargetOutcome::Stored) << text;
        EXPECT_EQ(c.InterCharDelay, stored) << text;
        EXPECT_TRUE(c.ConfigChanged) << text;
        EXPECT_FALSE(c.KeyAppSpecified) << text;
    }
}

TEST(KeystrokeTargetOk, ADelayBeyond32BitsIsRefusedNotWrapped) {
    for (const char* text : {"2147483648", "99999999999", "4294967297", "1e12", "-2147483649"}) {
        Configuration c = Reset();
        c.KeyAppTitle = "old";
        EXPECT_EQ(CommitKeystrokeTarget(c, {"new", "", text}), TargetOutcome::DelayOutOfRange) << text;
        EXPECT_EQ(c.InterCharDelay, 10) << text;
        EXPECT_EQ(c.KeyAppTitle, "old") << text;
        EXPECT_FALSE(c.ConfigChanged) << text;
    }
}

TEST(DdeTargetOk, StoresAllThreeTextsAsTypedWhenAnyDiffers) {
    Configuration c;
    EXPECT_EQ(CommitDdeTarget(c, DdeTargetFromConfig(c)), TargetOutcome::Unchanged);
    EXPECT_FALSE(c.ConfigChanged);

    EXPECT_EQ(CommitDdeTarget(c, {"Excel", "system", "  [RUN(\"x\")]"}), TargetOutcome::Stored);
    EXPECT_TRUE(c.ConfigChanged);
    EXPECT_EQ(c.DdeCmdApp, "Excel");
    EXPECT_EQ(c.DdeCmdTopic, "system");
    EXPECT_EQ(c.DdeCommand, "  [RUN(\"x\")]");
}

}  // namespace
}  // namespace tessaron
