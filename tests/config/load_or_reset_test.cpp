#include "config/load_or_reset.h"

#include <gtest/gtest.h>

#include "config/config_dump.h"
#include "config/config_writer.h"
#include "config_test_support.h"
#include "fakes/fake_user_prompts.h"

namespace tessaron {
namespace {

using testing_support::Fixture;
using testing_support::TempFolder;
using testing_support::Unusual;
using testing_support::WriteBytes;

struct Recorder {
    std::vector<std::string> steps;
    FakeUserPrompts* prompts = nullptr;
    LoadOrResetHooks Hooks(const Configuration& c) {
        return {[this] { steps.push_back("title"); },
                [this, &c] {
                    // The tables are reset by now; the members after them are not yet.
                    steps.push_back(c.KeyTransTable[13] == "{ENTER}" && c.ComPort == 3
                                        ? "tables, rest pending"
                                        : "tables, wrong order");
                }};
    }
};

TEST(LoadOrReset, EmptyNameResetsSilentlyInsideTheWaitPointer) {
    FakeUserPrompts prompts;
    Configuration c = Unusual();
    c.ConfigLoaded = c.ConfigChanged = true;
    Recorder recorder;
    LoadOrReset(c, {prompts}, recorder.Hooks(c));

    Configuration defaults;
    EXPECT_EQ(DumpConfiguration(c), DumpConfiguration(defaults));
    EXPECT_TRUE(c.ConfigFileName.empty());
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(prompts.Calls, (std::vector<std::string>{"BeginWait", "EndWait"}));
    EXPECT_EQ(recorder.steps, (std::vector<std::string>{"tables, rest pending", "title"}));
    EXPECT_TRUE(c.KeyAppSpecified);
    EXPECT_TRUE(c.KeyAppTitle.empty() && c.KeyAppCommand.empty());
}

TEST(LoadOrReset, InvalidFileShowsOneMessageAndLeavesAnUntitledDefaultConfiguration) {
    TempFolder folder;
    const std::string name = folder.File("notes.txt");
    WriteBytes(name, "shopping list\r\n");
    FakeUserPrompts prompts;
    Configuration c = Unusual();
    c.ConfigFileName = name;
    Recorder recorder;
    LoadOrReset(c, {prompts}, recorder.Hooks(c));
    EXPECT_TRUE(c.ConfigFileName.empty());
    EXPECT_TRUE(c.DdeTopic.empty());
    EXPECT_FALSE(c.ConfigLoaded);
    EXPECT_EQ(DumpConfiguration(c), DumpConfiguration(Configuration()));
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Tessaron File Error");
    EXPECT_EQ(prompts.Calls, (std::vector<std::string>{"BeginWait", "Message", "EndWait"}));
    EXPECT_EQ(recorder.steps.back(), "title");
}

TEST(LoadOrReset, ValidFileIsReadOverTheCurrentMembersWithoutAReset) {
    FakeUserPrompts prompts;
    Configuration c;
    c.HotKeyCode[7] = 0x141;
    c.ConfigFileName = Fixture("version200.qr3");
    Recorder recorder;
    LoadOrReset(c, {prompts}, recorder.Hooks(c));
    EXPECT_EQ(c.ConfigFileName, Fixture("version200.qr3"));
    EXPECT_TRUE(c.ConfigLoaded);
    EXPECT_TRUE(c.ConfigChanged);
    EXPECT_EQ(c.HotKeyCode[7], 0x141);  // this format holds no hot keys
    EXPECT_EQ(c.DdeTopic, "Scale2");
    EXPECT_EQ(recorder.steps, (std::vector<std::string>{"title"}));
    EXPECT_EQ(prompts.Calls.front(), "BeginWait");
    EXPECT_EQ(prompts.Calls.back(), "EndWait");
}

TEST(LoadOrReset, CurrentFormatFileBindsTheConfigurationAndClearsTheChangeFlag) {
    TempFolder folder;
    const std::string name = folder.File("scale.QR3");
    WriteBytes(name, FormatConfigFile(Unusual()));
    FakeUserPrompts prompts;
    Configuration c;
    c.ConfigChanged = true;
    c.ConfigFileName = name;
    LoadOrReset(c, {prompts});
    EXPECT_TRUE(c.ConfigLoaded);
    EXPECT_FALSE(c.ConfigChanged);
    EXPECT_EQ(c.HotKeyCode[49], Unusual().HotKeyCode[49]);
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST(DefaultLogFile, FollowsTheHomeFolder) {
    // A copy: the test changes the default and puts this one back.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string saved = DefaultLogFileName();
    const char* home = std::getenv("HOME");
    const std::string oldHome = home ? home : "";
    setenv("HOME", "/home/tester/", 1);
    InitDefaultLogFileNameFromHome();
    EXPECT_EQ(DefaultLogFileName(), "/home/tester/Tessaron.Log");
    EXPECT_EQ(Configuration().LogFileName, "/home/tester/Tessaron.Log");
    setenv("HOME", "/root", 1);
    InitDefaultLogFileNameFromHome();
    EXPECT_EQ(DefaultLogFileName(), "/root/Tessaron.Log");
    setenv("HOME", oldHome.c_str(), 1);
    SetDefaultLogFileName(saved);
}

}  // namespace
}  // namespace tessaron
