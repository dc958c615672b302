#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "command_fixture.h"
#include "fakes/fake_output_queue.h"
#include "support/temp_folder.h"
#include "transfer/dde/send_file.h"

namespace tessaron {
namespace {

struct Row {
    const char* Input;
    bool Acknowledged;
    std::string Queue;  // what reaches the serial output queue
    const char* Calls;  // host calls in order, ";"-separated
    int Mode = 1;
    bool Suspended = false;
    int16_t Flags = 0;
};

const Row Rows[] = {
    {"[beep]", true, "", "Beep"},
    {"{BEEP} and then some text", true, "", "Beep"},
    {"{BEEP}{BEEP}", false, "", ""},
    {"", true, "", ""},
    {"     ", true, "", ""},
    {"{FOO}", false, "", ""},
    {"beep", false, "", ""},
    {"[Reset]", true, "", "Reset"},
    {"[RESET}", true, "", "Reset"},
    {"{reset]", true, "", "Reset"},
    {"  {clear}  ", true, "", "ClearFieldBoxes"},
    {"{APPNORMAL}", true, "", "ShowNormalNoActivate"},
    {"{APPMINIMIZE}", true, "", "Minimize"},
    {"{SUSPEND}", true, "", "SuspendToggle"},
    {"{SUSPEND}", true, "", "", 1, true},
    {"{RESUME}", true, "", "SuspendToggle", 1, true},
    {"{RESUME}", true, "", ""},
    {"{RESUME1}", true, "", "ResumeForOneRecord", 1, true},
    {"{RESUME1}", true, "", ""},
    {"{TIMER-ON}", true, "", "ToggleTimedOutput"},
    {"{TIMER-ON}", true, "", "", 1, false, 1},
    {"{TIMER-OFF}", true, "", "ToggleTimedOutput", 1, false, 1},
    {"{TIMER-OFF}", true, "", ""},
    {"{BREAK}", true, "", "SendBreak"},
    {"{BREAK}", true, "", "", 2},
    {"{TOGGLEDTR}", true, "", "PulseDTR"},
    {"{TOGGLEDTR}", true, "", "", 2},
    {"{DTR=ON}", true, "", "SetLine DTR on"},
    {"{dtr=off}", true, "", "SetLine DTR off"},
    {"{RTS=ON}", true, "", "SetLine RTS on"},
    {"{RTS=OFF}", true, "", "SetLine RTS off"},
    {"{DTR=ON}", true, "", "", 2},
    {"{SEND(Hello)}", true, "Hello", ""},
    {"   {send(MiXed Case)}   ", true, "MiXed Case", ""},
    {"{SEND(x)}", true, "x", ""},
    {"{SEND()}", false, "", ""},
    {"{SEND(Hello!}", true, "Hello", ""},
    {"{SEND(Hello]", true, "Hell", ""},
    {"{SENDOUT('AB',13)}", true, "AB\r", ""},
    {"{SENDOUT(65 66)}", true, "AB", ""},
    {"{SENDOUT(300)}", true, ",", ""},
    {"{SENDOUT()}", false, "", ""},
    {"{SENDCODE(65)}", true, "A", ""},
    {"{SENDCODE(12.5)}", true, "\x0C", ""},
    {"{SENDCODE(13.5)}", true, "\x0E", ""},
    {"{SENDCODE(0)}", true, std::string(1, '\0'), ""},
    {"{SENDCODE(256)}", false, "", ""},
    {"{SENDCODE(255.5)}", false, "", ""},
    {"{SENDCODE(-1)}", false, "", ""},
    {"{SENDDATE(hh:mm)}", true, "<now:hh:mm>", ""},
    {"{PUSH(string1)}", true, "first", ""},
    {"{PUSH(Second)}", true, "second", ""},
    {"{PUSH(NOSUCH)}", false, "", ""},
    {"{PUSH(DTR~)}", true, "", "PulseDTR"},
    {"{PUSH(DTR~)}", false, "", "", 2},
    {"{PUSH(break)}", true, "", "SendBreak"},
    {"{PUSH(BREAK)}", false, "", "", 2},
    {"{PUSH(String1)}", true, "first", "", 2},
    {"{COPYFIELD(0)}", false, "", ""},
    {"{COPYFIELD(3)}", false, "", ""},
    {"{COPYFIELD(99999)}", false, "", ""},
    {"{COPYFIELD(2)}", true, "", ""},
    {"{COPYFIELD(1.4)}", true, "", ""},
    {"{COPYDATE}", true, "", ""},
    {"{COPYRECNUM}", true, "", ""},
    {"{TIMERINTERVAL=5}", true, "", "ResetTimedOutputDue"},
    {"{TIMERINTERVAL=0}", true, "", "ToggleTimedOutput", 1, false, 1},
    {"{TIMERINTERVAL=0}", true, "", ""},
    {"{TIMERINTERVAL=99999999999}", false, "", ""},
    {"{TIMERINTERVAL=}", false, "", ""},
    {"{TIMERSTRING=7}", true, "", ""},
    {"{STRIPCRLF-OFF}", true, "", ""},
    {"{STRIPCRLF-ON}", true, "", ""},
    {"{CONFIG(Other.QR3)}", false, "", ""},
    {"{CONFIG(Same.QR3)}", true, "", "ReloadConfiguration Same.QR3"},
    {"{CONFIG(Same.QR3)}", false, "", "", 2},
    {"{CONFIG(Missing.QR3)}", false, "", ""},
    {"{APPEXIT}", true, "", ""},
    {"{TERMINATE-COMMAND}", false, "", ""},
    {"{TERMINATE-BUFFER}", false, "", ""},
    {"{REFRESH-COMMAND}", false, "", ""},
    {"{REFRESH-BUFFER}", false, "", ""},
    {"{PASTE-COMMAND}", false, "", ""},
    {"{PASTE-BUFFER}", false, "", ""},
};

TEST(CommandLanguage, EveryRowOfTheCommandTable) {
    for (const Row& row : Rows) {
        CommandFixture f;
        f.host.Mode = row.Mode;
        f.host.IsSuspended = row.Suspended;
        f.host.Flags = row.Flags;
        f.host.Config().StringCaption[1] = "String1";
        f.host.Config().StringText[1] = "first";
        f.host.Config().StringCaption[2] = "second";
        f.host.Config().StringText[2] = "second";
        f.host.FilePorts = {{"Other.QR3", 4}, {"Same.QR3", 0}};
        SCOPED_TRACE(row.Input);
        EXPECT_EQ(f.Acknowledged(row.Input), row.Acknowledged);
        EXPECT_EQ(f.host.Queue, row.Queue);
        EXPECT_EQ(f.Calls(), row.Calls);
    }
}

TEST(CommandLanguage, TimedOutputIntervalAndMenu) {
    struct Case {
        const char* Input;
        int16_t Flags;
        const char* TimerString;
        int32_t Interval;
        const char* Caption;
        bool Enabled;
    };
    const Case cases[] = {
        {"{TIMERINTERVAL=5}", 1, "x", 5, "Disable &Timed Output", true},
        {"{TIMERINTERVAL= 250 }", 0, "x", 250, "Enable &Timed Output", true},
        {"{TIMERINTERVAL=99999999}", 0, "x", 99999999, "Enable &Timed Output", true},
        // An empty string to transmit leaves nothing to enable.
        {"{TIMERINTERVAL=5}", 0, "", 5, "Enable &Timed Output", false},
        // Toggling DTR needs no string.
        {"{TIMERINTERVAL=5}", 4, "", 5, "Enable &Timed Output", true},
        {"{TIMERINTERVAL=0}", 1, "x", 0, "Enable &Timed Output", false},
    };
    for (const Case& c : cases) {
        CommandFixture f;
        SCOPED_TRACE(c.Input);
        f.host.Flags = c.Flags;
        f.host.Config().TimerInterval = 1000;
        f.host.Config().TimerString = c.TimerString;
        f.host.MenuEnabled = !c.Enabled;
        ASSERT_TRUE(f.Acknowledged(c.Input));
        EXPECT_EQ(f.host.Config().TimerInterval, c.Interval);
        EXPECT_EQ(f.host.MenuCaption, c.Caption);
        EXPECT_EQ(f.host.MenuEnabled, c.Enabled);
    }
}

// Only a whole number of milliseconds in the interval's range is one: anything else is refused
// and changes nothing (the timer keeps running at its interval).
TEST(CommandLanguage, AnIntervalThatIsNotAWholeNumberInRangeIsRefused) {
    for (const char* input :
         {"{TIMERINTERVAL=abc}", "{TIMERINTERVAL=-5}", "{TIMERINTERVAL=12x}", "{TIMERINTERVAL=250.6}",
          "{TIMERINTERVAL=1e3}", "{TIMERINTERVAL=&H10}", "{TIMERINTERVAL=100000000}", "{TIMERINTERVAL= }"}) {
        CommandFixture f;
        SCOPED_TRACE(input);
        f.host.Flags = 1;  // on
        f.host.Config().TimerInterval = 1000;
        f.host.Config().TimerString = "x";
        f.host.MenuCaption = "Disable &Timed Output";
        f.host.MenuEnabled = true;
        EXPECT_FALSE(f.Acknowledged(input));
        EXPECT_EQ(f.host.Config().TimerInterval, 1000);
        EXPECT_EQ(f.host.Flags, 1);
        EXPECT_EQ(f.Calls(), "");
        EXPECT_EQ(f.host.MenuCaption, "Disable &Timed Output");
        EXPECT_TRUE(f.host.MenuEnabled);
    }
}

TEST(CommandLanguage, MembersTheCommandsSet) {
    CommandFixture f;
    ASSERT_TRUE(f.Acknowledged("{TIMERSTRING='Go',13,10}"));
    EXPECT_EQ(f.host.Config().TimerString, "Go\r\n");
    ASSERT_TRUE(f.Acknowledged("{STRIPCRLF-OFF}"));
    EXPECT_FALSE(f.host.Config().BufLinkStripCrLf);
    ASSERT_TRUE(f.Acknowledged("{STRIPCRLF-ON}"));
    EXPECT_TRUE(f.host.Config().BufLinkStripCrLf);
    ASSERT_TRUE(f.Acknowledged("{APPEXIT}"));
    EXPECT_EQ(f.host.QuitCountdown, -1);
}

TEST(CommandLanguage, QuitComesOnTheSecondPollingTick) {
    int16_t countdown = -1;
    EXPECT_FALSE(QuitCountdownStep(countdown));
    EXPECT_TRUE(QuitCountdownStep(countdown));
    int16_t idle = 0;
    EXPECT_FALSE(QuitCountdownStep(idle));
    EXPECT_EQ(idle, 0);
}

TEST(CommandLanguage, CopyCommandsPutPasteLinksOnTheClipboard) {
    struct Case {
        const char* Input;
        const char* Link;
        const char* Text;
    };
    const Case cases[] = {
        {"{COPYFIELD(2)}", "Tessaron|COM1!Field(2)", "second field"},
        {"{COPYFIELD(0.6)}", "Tessaron|COM1!Field(1)", "first field"},
        {"{COPYRECNUM}", "Tessaron|COM1!RecordNumber", "17"},
        {"{COPYDATE}", "Tessaron|COM1!DateTime", "12:00"},
    };
    for (const Case& c : cases) {
        CommandFixture f;
        SCOPED_TRACE(c.Input);
        f.server.SetField(1, "first field");
        f.server.SetField(2, "second field");
        f.server.SetRecordNumber("17");
        f.server.SetDateTime("12:00");
        ASSERT_TRUE(f.Acknowledged(c.Input));
        EXPECT_EQ(f.clipboard.LinkText, c.Link);
        EXPECT_EQ(f.clipboard.PlainText, c.Text);
    }
}

TEST(CommandLanguage, LinkCommandsFollowTheEditMenu) {
    CommandFixture f;
    f.client.Servers["Book1|Sheet1"] = {{"R1C1", ""}};
    f.clipboard.SetTextAndLink("v", "Book1|Sheet1!R1C1");

    ASSERT_TRUE(f.Acknowledged("{PASTE-COMMAND}"));
    EXPECT_EQ(f.host.Config().CmdLinkApp, "Book1");
    EXPECT_EQ(f.host.Config().CmdLinkTopic, "Sheet1");
    EXPECT_EQ(f.host.Config().CmdLinkItem, "R1C1");
    EXPECT_TRUE(f.links.Requested(LinkKind::Command));
    EXPECT_FALSE(f.links.Active(LinkKind::Command));

    f.links.Tick();
    EXPECT_TRUE(f.links.Active(LinkKind::Command));
    EXPECT_FALSE(f.links.Requested(LinkKind::Command));
    ASSERT_TRUE(f.Acknowledged("{REFRESH-COMMAND}"));
    EXPECT_TRUE(f.links.Requested(LinkKind::Command));
    ASSERT_TRUE(f.Acknowledged("{TERMINATE-COMMAND}"));
    EXPECT_FALSE(f.links.Active(LinkKind::Command));
    EXPECT_FALSE(f.Acknowledged("{TERMINATE-COMMAND}"));

    ASSERT_TRUE(f.Acknowledged("{PASTE-BUFFER}"));
    EXPECT_EQ(f.host.Config().BufLinkApp, "Book1");
    f.links.Tick();  // also the refresh requested above
    EXPECT_TRUE(f.links.Active(LinkKind::Command));
    EXPECT_TRUE(f.Acknowledged("{TERMINATE-BUFFER}"));
    EXPECT_FALSE(f.links.Active(LinkKind::OutputBuffer));
    EXPECT_EQ(f.client.LiveLinks(), 1);
}

class SendFileCommand : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Made()); }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = folder_.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    test_support::TempFolder folder_{"tessaron-sendfile"};
    const std::filesystem::path& dir_ = folder_.Path();
};

TEST_F(SendFileCommand, SendsEveryByteOfTheFileAsGiven) {
    CommandFixture f;
    const std::string bytes = std::string("Mixed Case\r\n\0\xff", 14);
    const std::string path = Write("Data File.bin", bytes);
    ASSERT_TRUE(f.Acknowledged("{SENDFILE(" + path + ")}"));
    EXPECT_EQ(f.host.Queue, bytes);
}

TEST_F(SendFileCommand, SizeRuleCountsWhatIsAlreadyQueued) {
    struct Case {
        std::size_t Queued, FileSize;
        bool Sent;
    };
    const Case cases[] = {
        {0, SendFileLimit, true},         {0, SendFileLimit + 1, false}, {100, SendFileLimit - 100, true},
        {100, SendFileLimit - 99, false}, {SendFileLimit, 0, true},      {SendFileLimit + 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Queued) + " queued, file of " + std::to_string(c.FileSize));
        FakeOutputQueue queue;
        const std::string path = Write("f.bin", std::string(c.FileSize, 'x'));
        EXPECT_EQ(SendFile(path, c.Queued, queue), c.Sent);
        EXPECT_EQ(queue.Queued.size(), c.Sent ? c.FileSize : 0u);
    }
}

TEST_F(SendFileCommand, UnreadablePathsAreRefused) {
    CommandFixture f;
    EXPECT_FALSE(f.Acknowledged("{SENDFILE(" + (dir_ / "missing").string() + ")}"));
    EXPECT_FALSE(f.Acknowledged("{SENDFILE(" + dir_.string() + ")}"));
    // Upper-casing the name would find another file here.
    Write("lower.txt", "data");
    EXPECT_FALSE(f.Acknowledged("{SENDFILE(" + (dir_ / "LOWER.TXT").string() + ")}"));
    // Neither a FIFO without a writer (its open would wait) nor one whose writer never writes.
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(f.Acknowledged("{SENDFILE(" + fifo + ")}"));
    const int writer = ::open(fifo.c_str(), O_RDWR);
    EXPECT_FALSE(f.Acknowledged("{SENDFILE(" + fifo + ")}"));
    ::close(writer);
    EXPECT_EQ(f.host.Queue, "");
}

}  // namespace
}  // namespace tessaron
