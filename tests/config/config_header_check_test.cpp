#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
            // The name as it was given: file names are case-sensitive here.
            EXPECT_EQ(m.Text, "File: " + name + " is not a valid configuration file.");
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

namespace tessaron {
namespace {

// The check run by a user other than root, who cannot read a file of mode 0000; its problem.
std::string ProblemSeenByAnotherUser(const std::string& path) {
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(1);
        FakeUserPrompts prompts;
        const std::string problem = CheckConfigFileWithProblem(path, prompts).Problem;
        (void)!::write(channel[1], problem.data(), problem.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string problem;
    char buffer[256];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        problem.append(buffer, static_cast<size_t>(n));
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return problem;
}

TEST(ConfigHeaderCheck, EachRefusalSaysWhyAndNoneWaits) {
    TempFolder folder;
    WriteBytes(folder.File("other.qr3"), "Some other file\r\n 0 \r\n");
    WriteBytes(folder.File("damaged.qr3"), "Quindral Relay Version 3.00 Configuration File\r\nCOM1\r\n");
    const std::string fifo = folder.File("fifo.qr3");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string held = folder.File("held.qr3");  // like a pipe on stdin: a writer that never writes
    ASSERT_EQ(::mkfifo(held.c_str(), 0600), 0);
    const int writer = ::open(held.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    const struct {
        std::string Path;
        std::string Problem;
    } cases[] = {
        {folder.File("missing.qr3"), "no such file"},
        {folder.Path().string(), "not a regular file"},
        {fifo, "not a regular file"},
        {held, "not a regular file"},
        {"/dev/null", "not a regular file"},
        {folder.File("other.qr3"), "not a configuration file"},
        {folder.File("damaged.qr3"), "damaged: line 2 (ComPort) holds \"COM1\" where a number belongs"},
    };
    for (const auto& c : cases) {
        FakeUserPrompts prompts;
        const ConfigFileCheck check = CheckConfigFileWithProblem(c.Path, prompts);
        EXPECT_EQ(check.Port, -1) << c.Path;
        EXPECT_EQ(check.Problem, c.Problem) << c.Path;

        // The reader refuses the same files without waiting for bytes that never come.
        Configuration config;
        config.ConfigFileName = c.Path;
        if (c.Problem == "not a regular file")
            EXPECT_FALSE(ReadConfigFile(config, {prompts}).Opened) << c.Path;
    }
    ::close(writer);

    const std::string locked = folder.File("locked.qr3");
    WriteBytes(locked, "Quindral Relay Version 3.00 Configuration File\r\n 0 \r\n");
    ::chmod(locked.c_str(), 0);
    EXPECT_EQ(ProblemSeenByAnotherUser(locked), "permission denied");
}

}  // namespace
}  // namespace tessaron
