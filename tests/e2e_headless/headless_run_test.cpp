// `tessaron --headless` against a pseudo terminal: what the line sends ends up in the log
// byte for byte, the acknowledgement goes back, and the process ends cleanly.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "config/modes.h"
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

    // How many start lines the run has printed by now, waiting up to DataWaitMs for `wanted`.
    size_t WaitForStartLines(size_t wanted) {
        auto startLines = [&] {
            const std::string err = program.Stderr();
            size_t count = 0;
            for (size_t at = 0; (at = err.find("tessaron: started", at)) != std::string::npos; ++at) ++count;
            return count;
        };
        const QDeadlineTimer deadline(DataWaitMs);
        while (!deadline.hasExpired() && startLines() < wanted) program.WaitForStderr(50);
        return startLines();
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

// Reads stderr until it holds text (or the wait ends); everything read so far.
std::string WaitForStderr(HeadlessProcess& program, std::string& seen, const std::string& text) {
    QDeadlineTimer deadline(DataWaitMs);
    while (seen.find(text) == std::string::npos && !deadline.hasExpired()) {
        program.WaitForExit(50);
        seen += program.Stderr();
    }
    return seen;
}

TEST_F(HeadlessRun, RecordsTheLogCannotTakeAreHeldAndWrittenInOrderOnceItCan) {
    // The log's folder is missing at first: every open fails until it is made.
    const std::string folder = home.filePath("later").toStdString();
    const std::string log = folder + "/data.log";
    StartWith(LogToDiskConfiguration(log));
    std::string messages;
    ASSERT_TRUE(line.Write("one\r"));
    WaitForStderr(program, messages, "cannot write to " + log);
    EXPECT_NE(
        messages.find("cannot write to " + log + " (No such file or directory); records are held in memory"),
        std::string::npos)
        << messages;
    ASSERT_TRUE(line.Write("two\r"));
    ASSERT_TRUE(line.Write("three\r"));
    QThread::msleep(300);
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    EXPECT_EQ(WaitForFileSize(log, 14, DataWaitMs), "one\rtwo\rthree\r");
    WaitForStderr(program, messages, "writing to " + log + " again");
    EXPECT_NE(messages.find("writing to " + log + " again"), std::string::npos) << messages;
    EXPECT_EQ(messages.find("suspended"), std::string::npos) << messages;
    ASSERT_TRUE(line.Write("four\r"));
    EXPECT_EQ(WaitForFileSize(log, 19, DataWaitMs), "one\rtwo\rthree\rfour\r");
    ASSERT_TRUE(program.Signal(SIGTERM));
    EXPECT_EQ(program.WaitForExit(StartWaitMs), 0);
}

TEST_F(HeadlessRun, OnLogErrorExitEndsWithStatusOneAtTheFirstFailedWrite) {
    ASSERT_TRUE(QDir(home.path()).mkdir("folder.log"));  // a folder cannot be opened for appending
    ASSERT_TRUE(
        SaveConfiguration(LogToDiskConfiguration(home.filePath("folder.log").toStdString()), configPath));
    ASSERT_TRUE(program.Start(configPath, line.SlavePath(), {"--on-log-error=exit"}));
    ASSERT_TRUE(program.WaitUntilHolding(line.SlavePath(), StartWaitMs)) << program.Stderr();
    ASSERT_TRUE(line.Write("lost\r"));
    EXPECT_EQ(program.WaitForExit(DataWaitMs), 1);
    EXPECT_NE(program.Stderr().find("folder.log (Is a directory); ending"), std::string::npos);
}

TEST_F(HeadlessRun, AnUnknownOnLogErrorChoiceIsRefused) {
    ASSERT_TRUE(SaveConfiguration(LogToDiskConfiguration(logPath), configPath));
    ASSERT_TRUE(program.Start(configPath, line.SlavePath(), {"--on-log-error=ignore"}));
    EXPECT_EQ(program.WaitForExit(StartWaitMs), 2);
}

// Numbered records of varying length, each ended by CR, until size bytes.
std::string NumberedRecords(size_t size) {
    std::string data;
    for (int n = 0; data.size() < size; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%09d ", n);
        data += number;
        for (int i = 0; i < n % 53; ++i) data += static_cast<char>(33 + (n * 7 + i) % 94);
        data += '\r';
    }
    return data;
}

TEST_F(HeadlessRun, TwoMegabytesPerSecondWithTheDefaultInputBufferAreLoggedByteForByte) {
    Configuration config = LogToDiskConfiguration(logPath);
    ASSERT_EQ(config.InBufferSize, 1024);
    StartWith(config);
    const std::string data = NumberedRecords(6'000'000);  // 3 s at 2 MB/s
    // A line without flow control loses what the receiver has not taken; the slack only
    // forgives a test machine's scheduling hiccups (a 50 ms tick reading 1 KiB is far off).
    EXPECT_EQ(line.WritePaced(data, 2e6, 100), 0u);
    const std::string logged = WaitForFileSize(logPath, data.size(), DataWaitMs);
    EXPECT_EQ(logged.size(), data.size());
    EXPECT_TRUE(logged == data) << "the log differs from what the line carried";
    ASSERT_TRUE(program.Signal(SIGTERM));
    EXPECT_EQ(program.WaitForExit(StartWaitMs), 0);
}

TEST_F(HeadlessRun, AFeederFasterThanProcessingLeavesSigtermActedOnWithinASecond) {
    // Heavy records: ten numeric fields with expressions and formats on each.
    Configuration config = LogToDiskConfiguration(logPath);
    config.RecordStructure = 1;
    config.NumFields = 10;
    for (size_t i = 1; i <= 10; ++i) {
        config.FieldFilter[i] = "N";
        config.FieldExpression[i] = "field(1)*2+field(3)-field(4)/7+field(5)*field(6)";
        config.FieldFormat[i] = "0.000";
        config.FieldPostamble[i] = i == 10 ? "\r\n" : ";";
    }
    StartWith(config);
    std::string chunk;
    for (int i = 0; i < 4000; ++i) chunk += "12.5,3.25,7,100.5,-2,0.5,8.75,9,10.25,11\r";
    std::atomic<bool> feeding{true};
    std::thread feeder([&] {
        // As fast as the line takes it (waiting while it is full: a dropped byte would spoil a
        // record); once the program has gone, what is refused is dropped.
        while (feeding) line.WritePaced(chunk, 1e9, 2000);
    });
    QThread::msleep(1500);
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    ASSERT_TRUE(program.Signal(SIGTERM));
    const int status = program.WaitForExit(5000);
    const qint64 tookMs = sinceSignal.elapsed();
    feeding = false;
    feeder.join();
    EXPECT_EQ(status, 0);
    EXPECT_LT(tookMs, 1000);
    // Every record is the same, so the log must be that one record over and over, whole.
    const std::string logged = FileContents(logPath);
    const size_t first = logged.find("\r\n");
    ASSERT_NE(first, std::string::npos);
    const std::string record = logged.substr(0, first + 2);
    EXPECT_EQ(logged.size() % record.size(), 0u);
    size_t records = 0;
    for (size_t at = 0; at + record.size() <= logged.size(); at += record.size(), ++records)
        if (logged.compare(at, record.size(), record) != 0) FAIL() << "record " << records << " differs";
    EXPECT_GT(records, 1000u);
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
    EXPECT_NE(program.Stderr().find(configPath + " could not be loaded: not a configuration file"),
              std::string::npos)
        << program.Stderr();
}

TEST_F(HeadlessRun, EndsWithStatusOneWhenThePortCannotBeOpened) {
    ASSERT_TRUE(SaveConfiguration(LogToDiskConfiguration(logPath), configPath));
    ASSERT_TRUE(program.Start(configPath, home.filePath("no-such-device").toStdString()));
    EXPECT_EQ(program.WaitForExit(StartWaitMs), 1);
    EXPECT_NE(program.Stderr().find("tessaron: Device Error: Device COM1 Not Available.\n"),
              std::string::npos);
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
    ASSERT_EQ(WaitForStartLines(2), 2u) << program.Stderr();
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

// The run has only the parts of the transfer mode it started with: a reload that names another
// mode keeps delivering as before and says so, instead of dropping every record from then on.
TEST_F(HeadlessRun, AReloadThatChangesTheTransferModeKeepsTheModeItStartedWith) {
    Configuration config = LogToDiskConfiguration(logPath);
    StartWith(config);
    // Signals before the run is up would be read together as one reload.
    ASSERT_EQ(WaitForStartLines(1), 1u) << program.Stderr();
    for (const TransferMode other : {TransferMode::SendKeystrokes, TransferMode::DdeServer}) {
        config.TransferMode = Stored(other);
        ASSERT_TRUE(SaveConfiguration(config, configPath));
        const size_t before = WaitForStartLines(0);
        ASSERT_TRUE(program.Signal(SIGHUP));
        ASSERT_EQ(WaitForStartLines(before + 1), before + 1) << program.Stderr();
    }
    ASSERT_TRUE(line.Write("7\r"));
    EXPECT_EQ(WaitForFileSize(logPath, 2, DataWaitMs), "7\r") << program.Stderr();
    ASSERT_TRUE(program.Signal(SIGTERM));
    EXPECT_EQ(program.WaitForExit(StartWaitMs), 0) << program.Stderr();

    const std::string err = program.Stderr();
    for (const char* mode : {"Send Keystrokes", "DDE Server"})
        EXPECT_NE(err.find("tessaron: " + configPath + " now sets TransferMode to " + mode +
                           "; this run stays in Log To Disk: restart tessaron to change the transfer mode\n"),
                  std::string::npos)
            << err;
    const std::string started = "; Log To Disk to " + logPath + "\n";
    size_t startedInLogMode = 0;
    for (size_t at = 0; (at = err.find(started, at)) != std::string::npos; ++at) ++startedInLogMode;
    EXPECT_EQ(startedInLogMode, 3u) << err;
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
    EXPECT_NE(err.find("<3>tessaron: Device Error: Device COM1 Not Available."), std::string::npos) << err;
}

}  // namespace
}  // namespace tessaron::e2e
