// `tessaron --headless` against a pseudo terminal: what the line sends ends up in the log
// byte for byte, the acknowledgement goes back, and the process ends cleanly.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <string>

#include "e2e_headless/headless_harness.h"

namespace tessaron::e2e {
namespace {

constexpr int StartWaitMs = 15000;
constexpr int DataWaitMs = 15000;

class HeadlessRun : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(line.Ok());
        logPath = home.filePath("data.log").toStdString();
        configPath = home.filePath("scale.QR3").toStdString();
    }

    void StartWith(const Configuration& config) {
        ASSERT_TRUE(SaveConfiguration(config, configPath));
        ASSERT_TRUE(program.Start(configPath, line.SlavePath()));
        ASSERT_TRUE(program.WaitUntilHolding(line.SlavePath(), StartWaitMs)) << program.Stderr();
    }

    QTemporaryDir home;
    PtyPair line;
    std::string logPath;
    std::string configPath;
    HeadlessProcess program{home};
};

// Records of printable text, tabs and 8-bit codes, each ended by a carriage return.
std::string SampleRecords() {
    std::string data;
    for (int r = 0; r < 40; ++r) {
        data += "reading " + std::to_string(r) + "\t";
        for (int c = 0x80; c < 0x100; c += 7) data += static_cast<char>(c);
        data += "\r";
    }
    return data;
}

TEST_F(HeadlessRun, LogsTheLineByteForByteAndAcknowledgesEachRecord) {
    Configuration config = LogToDiskConfiguration(logPath);
    config.AckString = std::string("ACK\0\x06", 5);
    StartWith(config);

    const std::string data = SampleRecords();
    ASSERT_TRUE(line.Write(data));
    EXPECT_EQ(WaitForFileSize(logPath, data.size(), DataWaitMs), data);

    const size_t records = 40;
    EXPECT_EQ(line.Read(records * config.AckString.size(), DataWaitMs), [&] {
        std::string acks;
        for (size_t i = 0; i < records; ++i) acks += config.AckString;
        return acks;
    }());

    ASSERT_TRUE(program.Signal(SIGTERM));
    EXPECT_EQ(program.WaitForExit(StartWaitMs), 0) << program.Stderr();
}

TEST_F(HeadlessRun, EndsWithStatusZeroOnEitherSignal) {
    for (int signalNumber : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signalNumber);
        HeadlessProcess run(home);
        ASSERT_TRUE(SaveConfiguration(LogToDiskConfiguration(logPath), configPath));
        ASSERT_TRUE(run.Start(configPath, line.SlavePath()));
        ASSERT_TRUE(run.WaitUntilHolding(line.SlavePath(), StartWaitMs)) << run.Stderr();
        ASSERT_TRUE(run.Signal(signalNumber));
        EXPECT_EQ(run.WaitForExit(StartWaitMs), 0) << run.Stderr();
    }
}

TEST_F(HeadlessRun, SurvivesTheDeviceGoingAwayWithoutSpinning) {
    StartWith(LogToDiskConfiguration(logPath));
    ASSERT_TRUE(line.Write("before\r"));
    ASSERT_EQ(WaitForFileSize(logPath, 7, DataWaitMs), "before\r");

    line.CloseMaster();
    const double cpuBefore = program.CpuSeconds();
    // A loop that spins on the dead line would burn about all of these two seconds.
    QThread::msleep(2000);
    const double cpuUsed = program.CpuSeconds() - cpuBefore;
    EXPECT_TRUE(program.Running());
    EXPECT_GE(cpuBefore, 0);
    EXPECT_LT(cpuUsed, 1.0);

    ASSERT_TRUE(program.Signal(SIGTERM));
    EXPECT_EQ(program.WaitForExit(StartWaitMs), 0);
    EXPECT_NE(program.Stderr().find("gone away"), std::string::npos);
}

TEST_F(HeadlessRun, ASecondInstanceIsRefusedThePort) {
    StartWith(LogToDiskConfiguration(logPath));
    HeadlessProcess second(home);
    ASSERT_TRUE(second.Start(configPath, line.SlavePath()));
    EXPECT_EQ(second.WaitForExit(StartWaitMs), 1);
    EXPECT_NE(second.Stderr().find("Device COM1 Not Available."), std::string::npos);

    // The first one still logs.
    ASSERT_TRUE(line.Write("still here\r"));
    EXPECT_EQ(WaitForFileSize(logPath, 11, DataWaitMs), "still here\r");
    ASSERT_TRUE(program.Signal(SIGTERM));
    EXPECT_EQ(program.WaitForExit(StartWaitMs), 0);
}

TEST_F(HeadlessRun, ALogThatCannotBeWrittenIsReportedAndSuspends) {
    // A folder in place of the log file: the open for appending fails.
    ASSERT_TRUE(QDir(home.path()).mkdir("folder.log"));
    StartWith(LogToDiskConfiguration(home.filePath("folder.log").toStdString()));
    ASSERT_TRUE(line.Write("lost\r"));
    QDeadlineTimer deadline(DataWaitMs);
    std::string messages;
    while (messages.find("acquisition suspended") == std::string::npos && !deadline.hasExpired()) {
        program.WaitForExit(50);
        messages += program.Stderr();
    }
    EXPECT_NE(messages.find("Tessaron - COM1 ERROR!: File I/O Error Writing To: " +
                            home.filePath("folder.log").toStdString() + "\n"),
              std::string::npos)
        << messages;
    EXPECT_NE(messages.find("acquisition suspended"), std::string::npos) << messages;
    EXPECT_TRUE(program.Running());
    ASSERT_TRUE(program.Signal(SIGTERM));
    EXPECT_EQ(program.WaitForExit(StartWaitMs), 0);
}

TEST_F(HeadlessRun, RefusesAFileThatIsNoConfiguration) {
    {
        QFile bad(QString::fromStdString(configPath));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("not a configuration\r\n");
    }
    ASSERT_TRUE(program.Start(configPath, line.SlavePath()));
    EXPECT_EQ(program.WaitForExit(StartWaitMs), 2);
    EXPECT_NE(program.Stderr().find("is not a valid configuration file."), std::string::npos);
}

TEST_F(HeadlessRun, EndsWithStatusOneWhenThePortCannotBeOpened) {
    ASSERT_TRUE(SaveConfiguration(LogToDiskConfiguration(logPath), configPath));
    ASSERT_TRUE(program.Start(configPath, home.filePath("no-such-device").toStdString()));
    EXPECT_EQ(program.WaitForExit(StartWaitMs), 1);
    EXPECT_NE(program.Stderr().find("Device Error: Device COM1 Not Available."), std::string::npos);
}

// Under a service manager: SIGHUP reads the file again instead of ending the run, and every
// message is one line led by its syslog priority.
TEST_F(HeadlessRun, SighupReadsTheConfigurationAgainAndTheJournalGetsPriorities) {
    program.SetEnvironment("JOURNAL_STREAM", "8:12345");
    Configuration config = LogToDiskConfiguration(logPath);
    config.RecordPreamble = "first:";
    StartWith(config);
    ASSERT_TRUE(line.Write("1\r"));
    EXPECT_EQ(WaitForFileSize(logPath, 8, DataWaitMs), "first:1\r");

    config.RecordPreamble = "second:";
    ASSERT_TRUE(SaveConfiguration(config, configPath));
    ASSERT_TRUE(program.Signal(SIGHUP));
    // The port is closed and opened again, then the start line comes once more; the new
    // preamble shows that the file was read.
    const QDeadlineTimer deadline(DataWaitMs);
    auto startLines = [&] {
        const std::string err = program.Stderr();
        size_t count = 0;
        for (size_t at = 0; (at = err.find("tessaron: started", at)) != std::string::npos; ++at) ++count;
        return count;
    };
    while (!deadline.hasExpired() && startLines() < 2) {
        program.WaitForStderr(50);
    }
    ASSERT_EQ(startLines(), 2u) << program.Stderr();
    ASSERT_TRUE(line.Write("2\r"));
    const std::string expected = "first:1\rsecond:2\r";
    EXPECT_EQ(WaitForFileSize(logPath, expected.size(), DataWaitMs), expected) << program.Stderr();
    EXPECT_TRUE(program.Running());

    ASSERT_TRUE(program.Signal(SIGTERM));
    EXPECT_EQ(program.WaitForExit(StartWaitMs), 0) << program.Stderr();
    const std::string started = "<6>tessaron: started " + configPath + ": COM1 (" + line.SlavePath() +
                                ") at 115200,Even,Seven,1, flow control None; Log To Disk to " + logPath +
                                "\n";
    const std::string err = program.Stderr();
    EXPECT_EQ(err, started + "<6>tessaron: SIGHUP: reading " + configPath + " again\n" + started);
}

TEST_F(HeadlessRun, JournalLinesOfAFailureAreErrorsOnOneLine) {
    program.SetEnvironment("JOURNAL_STREAM", "8:12345");
    ASSERT_TRUE(SaveConfiguration(LogToDiskConfiguration(logPath), configPath));
    ASSERT_TRUE(program.Start(configPath, home.filePath("no-such-device").toStdString()));
    EXPECT_EQ(program.WaitForExit(StartWaitMs), 1);
    const std::string err = program.Stderr();
    ASSERT_FALSE(err.empty());
    size_t start = 0;
    for (size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string one = err.substr(start, end - start);
        EXPECT_TRUE(one.rfind("<3>", 0) == 0 || one.rfind("<4>", 0) == 0) << one;
    }
    EXPECT_EQ(start, err.size()) << "the last message ends its line";
    EXPECT_NE(err.find("Device COM1 Not Available."), std::string::npos) << err;
}

}  // namespace
}  // namespace tessaron::e2e
