#include <gtest/gtest.h>

#include "config/config_dump.h"
#include "config/config_file.h"
#include "config/config_reader.h"
#include "config/config_writer.h"
#include "config_test_support.h"
#include "fakes/fake_user_prompts.h"

namespace tessaron {
namespace {

using testing_support::TempFolder;
using testing_support::Unusual;

TEST(ConfigRoundTrip, WritingThenReadingRestoresEveryMemberByteForByte) {
    TempFolder folder;
    FakeUserPrompts prompts;
    Configuration saved = Unusual();
    saved.ConfigFileName = folder.File("unusual.QR3");
    ASSERT_TRUE(WriteConfigFile(saved, {prompts}));
    EXPECT_TRUE(prompts.Messages.empty());

    Configuration loaded;  // defaults, and a stale change flag the read must clear
    loaded.ConfigChanged = true;
    loaded.ConfigFileName = saved.ConfigFileName;
    EXPECT_EQ(CheckConfigFile(loaded.ConfigFileName, prompts), 3);
    const ReadConfigResult result = ReadConfigFile(loaded, {prompts});
    EXPECT_TRUE(result.Complete) << result.Problem;
    EXPECT_EQ(result.Format, ConfigFormat::Current);
    EXPECT_TRUE(prompts.Messages.empty());

    saved.ConfigLoaded = true;
    saved.ConfigChanged = false;
    EXPECT_EQ(DumpConfiguration(loaded), DumpConfiguration(saved));
    EXPECT_EQ(loaded.StringText[20], saved.StringText[20]);  // all 256 codes, NUL included
    EXPECT_EQ(loaded.TimerString, std::string("\0\r\n\0", 4));
}

TEST(ConfigRoundTrip, CurrentFormatReplacesHotKeysAndKeepsNothingOld) {
    Configuration before = Unusual();
    Configuration defaults;
    Configuration target = before;  // non-default hot keys everywhere
    const std::string bytes = FormatConfigFile(defaults);
    const ParsedConfigFile parsed = ParseConfigFile(bytes, target);
    ASSERT_TRUE(parsed.Complete) << parsed.Problem;
    EXPECT_EQ(DumpConfiguration(target), DumpConfiguration(defaults));
}

TEST(ConfigRoundTrip, PlainHeaderIsReadAsTheCurrentFormat) {
    Configuration source = Unusual();
    std::string bytes = FormatConfigFile(source);
    bytes.replace(0, HeaderCurrent.size(), HeaderPlain);
    Configuration target;
    const ParsedConfigFile parsed = ParseConfigFile(bytes, target);
    ASSERT_TRUE(parsed.Complete) << parsed.Problem;
    EXPECT_EQ(parsed.Format, ConfigFormat::Current);
    EXPECT_EQ(DumpConfiguration(target), DumpConfiguration(source));
}

TEST(ConfigRoundTrip, FileWithoutItsLastTwoLinesKeepsTopicAndDelay) {
    Configuration source = Unusual();
    std::string bytes = FormatConfigFile(source);
    const std::string tail = source.DdeTopic + "\r\n" + std::to_string(source.InterCharDelay) + "\r\n";
    ASSERT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
    bytes.resize(bytes.size() - tail.size());

    Configuration target;
    target.DdeTopic = "Previous";
    target.InterCharDelay = 7;
    const ParsedConfigFile parsed = ParseConfigFile(bytes, target);
    EXPECT_TRUE(parsed.Complete) << parsed.Problem;
    EXPECT_EQ(target.DdeTopic, "Previous");
    EXPECT_EQ(target.InterCharDelay, 7);
    EXPECT_EQ(target.HotKeyString[49], source.HotKeyString[49]);
}

TEST(ConfigRoundTrip, DelayLineIsRoundedToTheNearestInteger) {
    struct Case {
        const char* line;
        int32_t expected;
    } cases[] = {{"25", 25}, {"2.6", 3}, {"  40 ms", 40}, {"abc", 0}, {"", 0}, {"-3", -3}};
    for (const auto& c : cases) {
        std::string bytes = FormatConfigFile(Configuration());
        bytes.resize(bytes.size() - 3);  // "1\r\n"
        bytes += std::string(c.line) + "\r\n";
        Configuration target;
        ParseConfigFile(bytes, target);
        EXPECT_EQ(target.InterCharDelay, c.expected) << c.line;
    }
}

}  // namespace
}  // namespace tessaron
