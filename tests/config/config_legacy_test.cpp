// Version 2.00 and version 1.1 files laid out by hand (tests/data/config/make_legacy_fixtures.py).
#include <gtest/gtest.h>

#include "config/config_file.h"
#include "config/config_writer.h"
#include "config_test_support.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_user_prompts.h"

namespace tessaron {
namespace {

using namespace std::string_literals;
using testing_support::Fixture;
using testing_support::TempFolder;

// A configuration that is not the default where the old formats hold nothing.
Configuration WithOwnHotKeysAndExtras() {
    Configuration c;
    c.HotKeyCode[4] = 0x270;
    c.HotKeyAction[4] = 5;
    c.HotKeyString[4] = "hot";
    c.FieldExpression[2] = "field(1)+1";
    c.ActivateSuspended = true;
    c.AlwaysOnTop = true;
    c.StringCaption[20] = "Kept20";
    c.OutBufferSize = 777;
    c.LogFileName = "/home/me/kept.log";
    c.StartOfRecordChars = "kept";
    c.DdeTopic = "KeptTopic";
    c.InterCharDelay = 9;
    return c;
}

void ExpectPreviousVersionMessage(const FakeUserPrompts& prompts, const FakeSound& sound) {
    ASSERT_FALSE(prompts.Messages.empty());
    const Message& m = prompts.Messages.back();
    EXPECT_EQ(m.Text, PreviousVersionText);
    EXPECT_EQ(m.Title, "Tessaron Version 3.0");
    EXPECT_EQ(m.Buttons, MessageButtons::Ok);
    EXPECT_EQ(sound.Beeps, 1);
}

TEST(ConfigLegacy, Version200FileLoadsItsMembersAndKeepsTheOthers) {
    FakeUserPrompts prompts;
    FakeSound sound;
    Configuration c = WithOwnHotKeysAndExtras();
    c.ConfigFileName = Fixture("version200.qr3");
    ASSERT_EQ(CheckConfigFile(c.ConfigFileName, prompts), 2);
    const ReadConfigResult result = ReadConfigFile(c, {prompts, &sound});
    ASSERT_TRUE(result.Complete) << result.Problem;
    EXPECT_EQ(result.Format, ConfigFormat::Version200);

    EXPECT_EQ(c.BaudRate, 8);
    EXPECT_EQ(c.OutBufferSize, 2048);
    EXPECT_TRUE(c.BeepOnInput);
    EXPECT_EQ(c.NumFields, 3);
    EXPECT_EQ(c.Delimiter, ";");  // the rest of line 18 is skipped
    EXPECT_EQ(c.DdeCommand, "[Beep]");
    EXPECT_EQ(c.KeyTransTable[200], "K200");
    EXPECT_EQ(c.PreInputTable[7], "Ignore");
    EXPECT_EQ(c.PreInputTable[8], "Void Record");
    EXPECT_EQ(c.PreInputTable[65], "a");
    EXPECT_EQ(static_cast<unsigned char>(c.DdeTransTable[0]), 255);
    EXPECT_EQ(c.LogTransTable[13], '\n');
    EXPECT_EQ(c.AckString, "\x06\r");
    EXPECT_EQ(c.TimerString, "T\0\xff"s);
    EXPECT_EQ(c.TimerInterval, 1500);
    EXPECT_EQ(c.TimerOptions, 3);
    EXPECT_EQ(c.RecordPreamble, "{F1}");
    // Captions of groups 1..20 land on entries 0..19.
    EXPECT_EQ(c.StringCaption[0], "Cap1");
    EXPECT_EQ(c.StringCaption[19], "Cap20");
    EXPECT_EQ(c.StringCaption[20], "Kept20");
    EXPECT_EQ(c.StringText[1], "S1\r\n");
    EXPECT_EQ(c.StringText[20], "S20\r\n");
    EXPECT_EQ(c.FieldFilter[1], "N");
    EXPECT_EQ(c.FieldLength[20], 20);
    EXPECT_EQ(c.FieldLength[40], 40);
    EXPECT_EQ(c.FieldPostamble[3], "{TAB}");
    EXPECT_EQ(c.FieldPostamble[4], "");
    EXPECT_EQ(c.FieldFormat[1], "0.00");
    EXPECT_EQ(c.LogFileName, "D:\\DATA\\SCALE.LOG");  // another platform's path stays as stored
    EXPECT_TRUE(c.BufLinkAuto);
    EXPECT_FALSE(c.BufLinkStripCrLf);
    EXPECT_EQ(c.DateTimeFormat, "hh:nn");
    EXPECT_EQ(c.RuntimeButtons, 3);
    EXPECT_EQ(c.StartOfRecordChars, "\x02");
    EXPECT_EQ(c.EndOfRecordChars, "\x03\n");
    EXPECT_EQ(c.DdeTopic, "Scale2");
    EXPECT_EQ(c.InterCharDelay, 25);
    // Not in this format: kept.
    EXPECT_EQ(c.HotKeyCode[4], 0x270);
    EXPECT_EQ(c.HotKeyString[4], "hot");
    EXPECT_EQ(c.FieldExpression[2], "field(1)+1");
    EXPECT_TRUE(c.ActivateSuspended);
    EXPECT_TRUE(c.AlwaysOnTop);

    EXPECT_TRUE(c.ConfigLoaded);
    EXPECT_TRUE(c.ConfigChanged);
    EXPECT_EQ(prompts.Messages.size(), 1u);
    ExpectPreviousVersionMessage(prompts, sound);
}

TEST(ConfigLegacy, Version200FileIsSavedWithTheCurrentHeader) {
    TempFolder folder;
    FakeUserPrompts prompts;
    Configuration c;
    c.ConfigFileName = Fixture("version200.qr3");
    ReadConfigFile(c, {prompts});
    c.ConfigFileName = folder.File("converted.QR3");
    ASSERT_TRUE(WriteConfigFile(c, {prompts}));
    const std::string bytes = testing_support::ReadBytes(c.ConfigFileName);
    EXPECT_EQ(bytes, FormatConfigFile(c));
    EXPECT_EQ(bytes.substr(0, HeaderCurrent.size() + 2), std::string(HeaderCurrent) + "\r\n");
}

TEST(ConfigLegacy, Version11FileLoadsItsLayoutAndTakesTheDdeCommandFromThePostambles) {
    FakeUserPrompts prompts;
    FakeSound sound;
    Configuration c = WithOwnHotKeysAndExtras();
    c.ConfigFileName = Fixture("version11.qr1");
    ASSERT_EQ(CheckConfigFile(c.ConfigFileName, prompts), 1);
    bool commandLineStart = false;
    const ReadConfigResult result = ReadConfigFile(c, {prompts, &sound, &commandLineStart});
    ASSERT_TRUE(result.Complete) << result.Problem;
    EXPECT_EQ(result.Format, ConfigFormat::Version11);

    EXPECT_EQ(c.BaudRate, 3);
    EXPECT_EQ(c.InBufferSize, 2048);
    EXPECT_EQ(c.TransferMode, 1);
    EXPECT_EQ(c.EndOfRecordEvent, 2);
    EXPECT_EQ(c.RecordLength, 12);
    EXPECT_EQ(c.NumFields, 3);
    EXPECT_EQ(c.Delimiter, "|");
    EXPECT_EQ(c.KeyAppCommand, "calc.exe");
    EXPECT_EQ(c.DdeCmdTopic, "Book1");
    EXPECT_EQ(c.KeyTransTable[0], "L0");
    EXPECT_EQ(c.KeyTransTable[255], "L255");
    EXPECT_EQ(c.AckString, "\x06");
    EXPECT_EQ(c.RecordPreamble, "PRE");
    EXPECT_EQ(c.StringCaption[1], "Button1");  // this format stores captions at their own entry
    EXPECT_EQ(c.StringCaption[20], "Button20");
    EXPECT_EQ(c.StringText[7], "X7");
    EXPECT_EQ(c.FieldLength[1], 4);
    EXPECT_EQ(c.FieldPostamble[5], "Z");
    EXPECT_EQ(c.TimerString, "\r\n");
    EXPECT_EQ(c.TimerInterval, 60000);
    EXPECT_EQ(c.TimerOptions, 1);
    EXPECT_EQ(c.RuntimeButtons, 2);
    // Fields 2 and 3 have postambles "A" and "B"; field 5 lies beyond NumFields.
    EXPECT_EQ(c.DdeCommand, "B");
    // Not in this format: kept.
    EXPECT_EQ(c.OutBufferSize, 777);
    EXPECT_EQ(c.LogFileName, "/home/me/kept.log");
    EXPECT_EQ(c.StartOfRecordChars, "kept");
    EXPECT_EQ(c.DdeTopic, "KeptTopic");
    EXPECT_EQ(c.InterCharDelay, 9);
    EXPECT_EQ(c.HotKeyString[4], "hot");
    EXPECT_TRUE(c.AlwaysOnTop);

    EXPECT_TRUE(c.ConfigLoaded);
    EXPECT_TRUE(c.ConfigChanged);
    ASSERT_EQ(prompts.Messages.size(), 2u);
    EXPECT_EQ(prompts.Messages[0].Text, "Calibrate the scale before use.");
    EXPECT_EQ(prompts.Messages[0].Title, "");  // the program's title
    EXPECT_EQ(prompts.Messages[0].Buttons, MessageButtons::Ok);
    ExpectPreviousVersionMessage(prompts, sound);
}

TEST(ConfigLegacy, Version11MessageLineIsNotShownForACommandLineStartAndTheFlagIsCleared) {
    FakeUserPrompts prompts;
    Configuration c;
    c.ConfigFileName = Fixture("version11.qr1");
    bool commandLineStart = true;
    ReadConfigFile(c, {prompts, nullptr, &commandLineStart});
    EXPECT_FALSE(commandLineStart);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Text, PreviousVersionText);
}

TEST(ConfigLegacy, Version11OutsideDdeServerModeKeepsItsDdeCommand) {
    std::string bytes = testing_support::ReadBytes(Fixture("version11.qr1"));
    // Line 10 is TransferMode: " 1 " becomes " 2 " (Log To Disk).
    size_t at = 0;
    for (int n = 0; n < 9; ++n) at = bytes.find("\r\n", at) + 2;
    ASSERT_EQ(bytes.substr(at, 3), " 1 ");
    bytes[at + 1] = '2';
    TempFolder folder;
    testing_support::WriteBytes(folder.File("log.qr1"), bytes);
    FakeUserPrompts prompts;
    Configuration c;
    c.ConfigFileName = folder.File("log.qr1");
    ASSERT_TRUE(ReadConfigFile(c, {prompts}).Complete);
    EXPECT_EQ(c.TransferMode, 2);
    EXPECT_EQ(c.DdeCommand, "[Old]");
}

}  // namespace
}  // namespace tessaron
