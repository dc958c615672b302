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

}  // namespace
}  // namespace tessaron::e2e
