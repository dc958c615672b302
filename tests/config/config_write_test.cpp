// Saving: refusals of what a file cannot keep, and failures that must not cost the old file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "config/config_file.h"
#include "config/config_writer.h"
#include "config_test_support.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_user_prompts.h"

namespace tessaron {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::Unusual;
using testing_support::WriteBytes;

size_t FilesIn(const fs::path& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

TEST(ConfigWrite, EmptyNameWritesNothing) {
    TempFolder folder;
    FakeUserPrompts prompts;
    Configuration c;
    EXPECT_FALSE(WriteConfigFile(c, {prompts}));
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(FilesIn(folder.Path()), 0u);
}

TEST(ConfigWrite, WritesTheFormattedBytesAndReplacesAnOlderFile) {
    TempFolder folder;
    FakeUserPrompts prompts;
    Configuration c = Unusual();
    c.ConfigFileName = folder.File("scale.QR3");
    WriteBytes(c.ConfigFileName, std::string(100000, 'x'));  // longer than the new content
    fs::permissions(c.ConfigFileName, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteConfigFile(c, {prompts}));
    EXPECT_EQ(ReadBytes(c.ConfigFileName), FormatConfigFile(c));
    EXPECT_EQ(fs::status(c.ConfigFileName).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);  // no temporary left behind
}

TEST(ConfigWrite, ASymbolicLinkKeepsPointingAtTheSavedFile) {
    TempFolder folder;
    FakeUserPrompts prompts;
    WriteBytes(folder.File("real.QR3"), "old");
    fs::create_symlink(folder.File("real.QR3"), folder.File("link.QR3"));
    Configuration c;
    c.ConfigFileName = folder.File("link.QR3");
    ASSERT_TRUE(WriteConfigFile(c, {prompts}));
    EXPECT_TRUE(fs::is_symlink(folder.File("link.QR3")));
    EXPECT_EQ(ReadBytes(folder.File("real.QR3")), FormatConfigFile(c));
}

TEST(ConfigWrite, RefusesWhatTheFileCannotKeepAndNamesTheMember) {
    struct Case {
        const char* what;
        void (*spoil)(Configuration&);
        const char* named;
    } cases[] = {
        {"counted string too long", [](Configuration& c) { c.StringText[3].assign(32768, 'a'); },
         "StringText 3"},
        {"hot key string too long", [](Configuration& c) { c.HotKeyString[0].assign(40000, '\0'); },
         "HotKeyString 0"},
        {"line break in a one-line value", [](Configuration& c) { c.KeyAppTitle = "a\nb"; }, "KeyAppTitle"},
        {"CR in a keystroke entry", [](Configuration& c) { c.KeyTransTable[65] = "A\r"; },
         "KeyTransTable 65"},
        {"line break in the topic", [](Configuration& c) { c.DdeTopic = "x\r\ny"; }, "DdeTopic"},
        {"empty delimiter", [](Configuration& c) { c.Delimiter.clear(); }, "Delimiter"},
        {"empty pre-input entry", [](Configuration& c) { c.PreInputTable[9].clear(); }, "PreInputTable 9"},
        {"short translation table", [](Configuration& c) { c.LogTransTable.resize(10); }, "LogTransTable"},
    };
    TempFolder folder;
    for (const auto& k : cases) {
        FakeUserPrompts prompts;
        FakeSound sound;
        Configuration c;
        k.spoil(c);
        c.ConfigFileName = folder.File("refused.QR3");
        EXPECT_FALSE(WriteConfigFile(c, {prompts, &sound})) << k.what;
        EXPECT_FALSE(fs::exists(c.ConfigFileName)) << k.what;
        ASSERT_EQ(prompts.Messages.size(), 1u) << k.what;
        EXPECT_NE(prompts.Messages[0].Text.find(k.named), std::string::npos) << prompts.Messages[0].Text;
        EXPECT_EQ(prompts.Messages[0].Icon, MessageIcon::Exclamation);
    }
    // The longest string that still reads back is accepted.
    FakeUserPrompts prompts;
    Configuration c;
    c.StringText[3].assign(32767, 'a');
    c.ConfigFileName = folder.File("longest.QR3");
    ASSERT_TRUE(WriteConfigFile(c, {prompts}));
    Configuration back;
    back.ConfigFileName = c.ConfigFileName;
    ASSERT_TRUE(ReadConfigFile(back, {prompts}).Complete);
    EXPECT_EQ(back.StringText[3], c.StringText[3]);
}

void ExpectFileIoError(const FakeUserPrompts& prompts, const FakeSound& sound) {
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Text, "File I/O Error");
    EXPECT_EQ(prompts.Messages[0].Title, "");  // the program's title
    EXPECT_EQ(prompts.Messages[0].Buttons, MessageButtons::Ok);
    EXPECT_FALSE(prompts.Messages[0].Detail.empty());
    EXPECT_EQ(sound.Beeps, 1);
}

TEST(ConfigWrite, FolderThatDoesNotExistGivesFileIoError) {
    TempFolder folder;
    FakeUserPrompts prompts;
    FakeSound sound;
    Configuration c;
    c.ConfigFileName = folder.File("no such folder/scale.QR3");
    EXPECT_FALSE(WriteConfigFile(c, {prompts, &sound}));
    ExpectFileIoError(prompts, sound);
}

TEST(ConfigWrite, FullDeviceGivesFileIoError) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    FakeUserPrompts prompts;
    FakeSound sound;
    Configuration c;
    c.ConfigFileName = "/dev/full";
    EXPECT_FALSE(WriteConfigFile(c, {prompts, &sound}));
    ExpectFileIoError(prompts, sound);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(ConfigWrite, DiskThatRefusesMidwayLeavesTheOldFileWhole) {
    TempFolder folder;
    FakeUserPrompts prompts;
    Configuration old;
    old.ConfigFileName = folder.File("scale.QR3");
    ASSERT_TRUE(WriteConfigFile(old, {prompts}));
    const std::string before = ReadBytes(old.ConfigFileName);

    // A file size limit makes the disk refuse after the first few kilobytes.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    FakeSound sound;
    Configuration changed = Unusual();
    changed.ConfigFileName = old.ConfigFileName;
    const bool written = WriteConfigFile(changed, {prompts, &sound});
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    ExpectFileIoError(prompts, sound);
    EXPECT_EQ(ReadBytes(old.ConfigFileName), before);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

}  // namespace
}  // namespace tessaron
