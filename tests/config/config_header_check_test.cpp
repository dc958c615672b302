#include <gtest/gtest.h>

#include <cctype>

#include "config/config_file.h"
#include "config_test_support.h"
#include "fakes/fake_user_prompts.h"

namespace tessaron {
namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(ConfigHeaderCheck, ResultsAndMessagesForEachKindOfFile) {
    struct Case {
        const char* what;
        std::string content;  // written to the file
        int16_t expected;
        bool message;  // the invalid-file message is shown
    } cases[] = {
        {"current header", "Quindral Relay Version 3.00 Configuration File\r\n 4 \r\n", 4, false},
        {"plain header", "Quindral Relay Configuration File\r\n 0 \r\n", 0, false},
        {"version 2.00", "Quindral Relay Version 2.00 Configuration File\r\n 7 \r\n", 7, false},
        {"version 1.1", "Quindral Relay Version 1.1 Configuration File\r\n 1 \r\n", 1, false},
        {"line ends LF only", "Quindral Relay Version 3.00 Configuration File\n 2 \n", 2, false},
        {"negative port", "Quindral Relay Version 3.00 Configuration File\r\n-3 \r\n", -3, false},
        {"port beyond 16 bits", "Quindral Relay Version 3.00 Configuration File\r\n 40000 \r\n", -1, false},
        {"text on line 2", "Quindral Relay Version 3.00 Configuration File\r\nCOM1\r\n", -1, false},
        {"no line 2", "Quindral Relay Version 3.00 Configuration File\r\n", -1, false},
        {"empty file", "", -1, false},
        {"other text", "Some other file\r\n 0 \r\n", -1, true},
        {"header in lower case", "quindral relay version 3.00 configuration file\r\n 0 \r\n", -1, true},
        {"header with a trailing blank", "Quindral Relay Version 3.00 Configuration File \r\n 0 \r\n", -1,
         true},
        {"binary bytes", std::string("\0\xff\r\n", 4), -1, true},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        const std::string name = folder.File("setup.qr3");
        WriteBytes(name, c.content);
        FakeUserPrompts prompts;
        EXPECT_EQ(CheckConfigFile(name, prompts), c.expected) << c.what;
        ASSERT_EQ(prompts.Messages.size(), c.message ? 1u : 0u) << c.what;
        if (c.message) {
            const Message& m = prompts.Messages[0];
            std::string shown = name;  // the whole name in upper case
            for (char& ch : shown) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            EXPECT_EQ(m.Text, "File: " + shown + " is not a valid configuration file.");
            EXPECT_EQ(m.Title, "Tessaron File Error");
            EXPECT_EQ(m.Icon, MessageIcon::Question);
            EXPECT_EQ(m.Buttons, MessageButtons::Ok);
        }
    }
}

TEST(ConfigHeaderCheck, EmptyMissingAndUnreadableNamesGiveNoMessage) {
    TempFolder folder;
    FakeUserPrompts prompts;
    EXPECT_EQ(CheckConfigFile("", prompts), -2);
    EXPECT_EQ(CheckConfigFile(folder.File("missing.qr3"), prompts), -1);
    EXPECT_EQ(CheckConfigFile(folder.Path().string(), prompts), -1);  // a folder
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST(ConfigHeaderCheck, NameIsUsedAsGivenWithoutChangingItsCase) {
    TempFolder folder;
    WriteBytes(folder.File("Mixed.qr3"), "Quindral Relay Version 3.00 Configuration File\r\n 5 \r\n");
    FakeUserPrompts prompts;
    EXPECT_EQ(CheckConfigFile(folder.File("Mixed.qr3"), prompts), 5);
    EXPECT_EQ(CheckConfigFile(folder.File("MIXED.QR3"), prompts), -1);
}

}  // namespace
}  // namespace tessaron
