#include "platform/serial/qt_serial_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <thread>

#include "config/configuration.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_user_prompts.h"
#include "platform/serial/serial_lock_file.h"
#include "pty_pair.h"
#include "serial/com_port_map.h"
#include "serial/serial_driver.h"

namespace tessaron {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// One Tessaron side: the real device under the driver, COM1 mapped to the pty.
struct Station {
    explicit Station(const std::string& path) { map.SetOverride(1, path); }
    QtSerialDevice device;
    FakeUserPrompts prompts;
    FakeClock clock;
    Configuration config;
    ComPortMap map;
    SerialDriver driver{device, prompts, clock, config, map};

    std::string ReadAvailable() {
        std::string got;
        uint8_t byte = 0;
        while (driver.ReadInputByte(byte) == 1) got.push_back(static_cast<char>(byte));
        return got;
    }
    // Reads ticks until `want` bytes came (bytes travel through the kernel asynchronously).
    std::string ReadBytes(size_t want) {
        std::string got;
        WaitUntil([&] {
            got += ReadAvailable();
            return got.size() >= want;
        });
        return got;
    }
};

class PtySerial : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pty.Ok()); }
    PtyPair pty;
};

TEST_F(PtySerial, ReceivesAndTransmitsEveryByteUnchanged) {
    Station s(pty.slavePath);
    ASSERT_TRUE(s.driver.OpenPort()) << s.prompts.MessageTexts().front();
    EXPECT_EQ(s.driver.PortName(), "COM1");

    // Control codes a cooked terminal would act upon: XON/XOFF, CR, LF, ^C, NUL, 255.
    const std::string reading("   12.50 g\r\n\x11\x13\x03\x00\xFF", 17);
    pty.Send(reading);
    EXPECT_EQ(s.ReadBytes(reading.size()), reading);

    const std::string reply("ACK\r\n\x00\x11\xFF", 8);
    s.driver.QueueOutput(reply);
    EXPECT_EQ(pty.Drain(), "");  // nothing before the flush
    s.driver.FlushOutputQueue();
    EXPECT_EQ(pty.Receive(reply.size()), reply);
    s.driver.ClosePort();
}

// A pseudo terminal keeps the speed, stop bits and flow control it is given; it always
// carries whole bytes without parity, so those two are not visible here.
TEST_F(PtySerial, AppliesTheConfiguredLineSettings) {
    struct Case {
        int baudIndex, dataBits, stopBits, flow;
        speed_t speed;
        bool twoStop, crtscts, xon;
    };
    const Case cases[] = {
        {6, 2, 0, 0, B9600, false, false, false},
        {8, 3, 2, 1, B19200, true, false, true},
        {11, 0, 1, 2, B115200, true, true, false},  // 1.5 stop bits go out as two
        {3, 3, 0, 3, B1200, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baudIndex);
        Station s(pty.slavePath);
        s.config.BaudRate = static_cast<int16_t>(c.baudIndex);
        s.config.DataBits = static_cast<int16_t>(c.dataBits);
        s.config.StopBits = static_cast<int16_t>(c.stopBits);
        s.config.FlowControl = static_cast<int16_t>(c.flow);
        ASSERT_TRUE(s.driver.OpenPort()) << s.prompts.MessageTexts().front();

        termios t{};
        ASSERT_EQ(::tcgetattr(pty.master, &t), 0);
        EXPECT_EQ(::cfgetospeed(&t), c.speed);
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStop);
        EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, c.crtscts);
        EXPECT_EQ((t.c_iflag & IXON) != 0, c.xon);
        EXPECT_EQ((t.c_iflag & IXOFF) != 0, c.xon);
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
        EXPECT_EQ(t.c_iflag & (ICRNL | ISTRIP), 0u);
        s.driver.ClosePort();
    }
}

TEST_F(PtySerial, SecondOpenerIsRefusedUntilTheFirstCloses) {
    Station first(pty.slavePath);
    Station second(pty.slavePath);
    ASSERT_TRUE(first.driver.OpenPort());

    EXPECT_FALSE(second.driver.OpenPort());
    ASSERT_EQ(second.prompts.Messages.size(), 1u);
    const Message& m = second.prompts.Messages[0];
    EXPECT_THAT(m.Text, StartsWith("Device COM1 Not Available.\r" + pty.slavePath));
    EXPECT_EQ(m.Title, "Device Error");
    EXPECT_EQ(m.Icon, MessageIcon::Exclamation);
    EXPECT_THAT(m.Text, HasSubstr("in use by another program"));

    first.driver.ClosePort();
    ASSERT_TRUE(second.driver.OpenPort());
    pty.Send("again\r");
    EXPECT_EQ(second.ReadBytes(6), "again\r");
}

TEST_F(PtySerial, DeviceLockedByAnotherProgramIsRefused) {
    const int other = ::open(pty.slavePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    Station s(pty.slavePath);
    EXPECT_FALSE(s.driver.OpenPort());
    ASSERT_EQ(s.prompts.Messages.size(), 1u);
    EXPECT_EQ(s.prompts.Messages[0].Title, "Device Error");
    EXPECT_THAT(s.prompts.Messages[0].Text, HasSubstr("in use by another program"));

    ::close(other);
    EXPECT_TRUE(s.driver.OpenPort());
}

TEST_F(PtySerial, MissingDeviceSaysSo) {
    Station s("/dev/tessaron-no-such-device");
    EXPECT_FALSE(s.driver.OpenPort());
    ASSERT_EQ(s.prompts.Messages.size(), 1u);
    EXPECT_THAT(s.prompts.Messages[0].Text,
                StartsWith("Device COM1 Not Available.\r/dev/tessaron-no-such-device does not exist."));
    EXPECT_THAT(s.prompts.Messages[0].Text, HasSubstr("(No such file or directory)"));
}

TEST_F(PtySerial, LineSignalsAPseudoTerminalLacksAreIgnored) {
    Station s(pty.slavePath);
    s.clock.StepPerReading = 5;
    ASSERT_TRUE(s.driver.OpenPort());
    s.driver.PulseDTR();
    s.driver.SetLine(SerialLine::Rts, false);
    s.driver.SendBreak();
    s.driver.TickBreak();
    s.driver.TickBreak();
    s.driver.PurgePort();
    EXPECT_EQ(s.driver.ReadModemStatus(), 0u);
    EXPECT_TRUE(s.prompts.Messages.empty());

    pty.Send("still here\r");
    EXPECT_EQ(s.ReadBytes(11), "still here\r");
}

TEST_F(PtySerial, OutputTheLineCannotTakeYetWaitsInOrder) {
    Station s(pty.slavePath);
    ASSERT_TRUE(s.driver.OpenPort());
    std::string big;
    for (int i = 0; i < 200000; ++i) big.push_back(static_cast<char>('A' + i % 26));
    s.driver.QueueOutput(big);
    s.driver.FlushOutputQueue();  // the pseudo terminal buffers only a few kilobytes
    ASSERT_FALSE(s.driver.PendingOutput().empty());
    s.driver.QueueOutput("END");

    std::string got;
    WaitUntil([&] {
        got += pty.Drain();
        s.driver.FlushOutputQueue();
        return s.driver.PendingOutput().empty() && got.size() >= big.size() + 3;
    });
    got += pty.Drain();
    EXPECT_EQ(got.size(), big.size() + 3);
    EXPECT_TRUE(got == big + "END");
}

TEST_F(PtySerial, VanishedDeviceStopsReadingWithoutSpinning) {
    struct Case {
        const char* name;
        bool eventLoopFirst;  // Qt's own notifier meets the hang-up before the driver reads
    };
    for (const Case c : {Case{"driver first", false}, Case{"event loop first", true}}) {
        SCOPED_TRACE(c.name);
        PtyPair local;
        ASSERT_TRUE(local.Ok());
        Station s(local.slavePath);
        ASSERT_TRUE(s.driver.OpenPort());
        local.Send("last\r");
        EXPECT_EQ(s.ReadBytes(5), "last\r");
        local.CloseMaster();  // the adapter is unplugged
        if (c.eventLoopFirst) {
            WaitUntil([&] {
                QCoreApplication::processEvents();
                return s.device.Lost();
            });
            EXPECT_TRUE(s.device.Lost());  // seen and released by the event loop alone
        }

        EXPECT_TRUE(WaitUntil([&] {
            EXPECT_EQ(s.ReadAvailable(), "");
            return s.driver.InputLost();
        }));
        // Released: nothing is left that could keep the event loop or the tick busy.
        EXPECT_TRUE(s.device.Lost());
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(s.ReadAvailable(), "");

        s.driver.QueueOutput("ACK\r");
        s.driver.FlushOutputQueue();
        EXPECT_EQ(s.driver.PendingOutput(), "ACK\r");
        s.driver.ClosePort();
        EXPECT_FALSE(s.driver.IsPortOpen());
    }
}

// Writes as much of `bytes` from `from` on as the line takes, letting the event loop run (so
// that the device gathers what arrives), until all is written or nothing more has been
// taken for a while; returns where it stopped.
size_t FeedWhileTaken(const PtyPair& pty, const std::string& bytes, size_t from, int patienceMs = 300) {
    auto lastTaken = std::chrono::steady_clock::now();
    while (from < bytes.size() &&
           std::chrono::steady_clock::now() - lastTaken < std::chrono::milliseconds(patienceMs)) {
        const ssize_t n =
            ::write(pty.master, bytes.data() + from, std::min<size_t>(4096, bytes.size() - from));
        if (n > 0) {
            from += static_cast<size_t>(n);
            lastTaken = std::chrono::steady_clock::now();
        }
        QCoreApplication::processEvents();
        if (n <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return from;
}

// With flow control the device stops reading once its input buffer holds its bound, so the
// bytes stay with the system and the sender is held back (a pseudo terminal has no modem
// lines: its writer is stopped by the full buffers the same way); reading on takes everything
// in order. Without flow control everything the line brings is taken at once.
TEST_F(PtySerial, FlowControlHoldsTheSenderBackWhileTheInputBufferIsFull) {
    std::string bytes(size_t{1} << 20, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('A' + i % 26);  // no XON/XOFF
    for (const int flow : {0, 1, 2}) {
        SCOPED_TRACE(flow);
        PtyPair local;
        ASSERT_TRUE(local.Ok());
        Station s(local.slavePath);
        s.config.FlowControl = static_cast<int16_t>(flow);
        ASSERT_TRUE(s.driver.OpenPort());
        const size_t bound = s.device.HoldBackBytes();
        EXPECT_EQ(bound, QtSerialDevice::MinHoldBackBytes);  // the default receive size is small

        size_t sent = FeedWhileTaken(local, bytes, 0);
        if (flow == 0) {
            EXPECT_EQ(sent, bytes.size());
            EXPECT_FALSE(s.device.HoldingBack());
        } else {
            EXPECT_TRUE(s.device.HoldingBack());
            EXPECT_GE(sent, bound);
            EXPECT_LT(sent, bound + size_t{256} * 1024);  // the bound, Qt's chunk and the system's buffers
            // Held back, the device reads nothing more however long the loop runs.
            EXPECT_EQ(FeedWhileTaken(local, bytes, sent), sent);
        }

        std::string got;
        while (got.size() < bytes.size()) {
            const std::string_view available = s.driver.PeekInput();
            got.append(available);
            s.driver.ConsumeInput(available.size());
            const size_t before = sent;
            sent = FeedWhileTaken(local, bytes, sent, 5);
            if (available.empty() && sent == before && !WaitUntil([&] {
                    QCoreApplication::processEvents();
                    return !s.driver.PeekInput().empty();
                }))
                break;
        }
        EXPECT_EQ(got.size(), bytes.size());
        EXPECT_TRUE(got == bytes);
        EXPECT_FALSE(s.device.HoldingBack());
        EXPECT_EQ(s.device.DroppedInputBytes(), 0u);
        s.driver.ClosePort();
    }
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

// The PID of a process that has ended.
pid_t DeadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

enum class LockForm { Ascii, Binary, Qt };

// The ASCII form of the convention ("%10d\n"), the binary one (a 4-byte integer), or what Qt
// writes for this program (PID, program name and host on three lines).
void WriteLockFile(const std::string& path, pid_t pid, LockForm form = LockForm::Ascii) {
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr) << path;
    if (form == LockForm::Binary) {
        const int32_t value = pid;
        std::fwrite(&value, sizeof value, 1, file);
    } else if (form == LockForm::Qt) {
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        std::fprintf(file, "%d\ntessaron\n%s\n", static_cast<int>(pid), host);
    } else {
        std::fprintf(file, "%10d\n", static_cast<int>(pid));
    }
    std::fclose(file);
}

// A run killed on the spot (SIGKILL, or SIGPIPE before it was ignored) leaves its lock behind.
TEST_F(PtySerial, LockFileOfAProcessThatHasEndedDoesNotStandInTheWay) {
    const std::string lock = SerialLockFilePath(pty.slavePath);
    ASSERT_FALSE(lock.empty());
    for (const LockForm form : {LockForm::Ascii, LockForm::Binary, LockForm::Qt}) {
        WriteLockFile(lock, DeadPid(), form);
        Station s(pty.slavePath);
        EXPECT_TRUE(s.driver.OpenPort())
            << static_cast<int>(form) << (s.prompts.Messages.empty() ? "" : s.prompts.Messages[0].Text);
        pty.Send("after\r");
        EXPECT_EQ(s.ReadBytes(6), "after\r");
        s.driver.ClosePort();
    }
    ::unlink(lock.c_str());
}

TEST_F(PtySerial, LockFileOfARunningProcessIsHonoured) {
    const std::string lock = SerialLockFilePath(pty.slavePath);
    ASSERT_FALSE(lock.empty());
    WriteLockFile(lock, ::getppid());  // alive for the whole test

    Station s(pty.slavePath);
    EXPECT_FALSE(s.driver.OpenPort());
    ASSERT_EQ(s.prompts.Messages.size(), 1u);
    EXPECT_THAT(s.prompts.Messages[0].Text, HasSubstr("in use by another program"));
    ::unlink(lock.c_str());
}

}  // namespace
}  // namespace tessaron
