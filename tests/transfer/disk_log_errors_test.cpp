#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "fakes/fake_acquisition_control.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_user_prompts.h"
#include "support/temp_folder.h"
#include "transfer/disk_log.h"

namespace tessaron {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DiskLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Made());
        config_.ComPort = 2;
    }

    bool Append(LogSink& sink, const std::string& data) {
        return AppendToLog(config_, sink, data, {&beeper_, &prompts_, &session_});
    }

    test_support::TempFolder folder_{"tessaron-log"};
    const std::string dir_ = folder_.Name();
    Configuration config_;
    FakeSound beeper_;
    FakeUserPrompts prompts_;
    FakeAcquisitionControl session_;
};

TEST_F(DiskLogTest, CreatesTheFileAndAppendsEveryRecordAsRawBytes) {
    config_.LogFileName = dir_ + "/data.log";
    FileLogSink sink;
    const std::string first("1.5\r\n\0\xff", 7);
    EXPECT_TRUE(Append(sink, first));
    EXPECT_TRUE(Append(sink, "2"));
    EXPECT_EQ(ReadAll(config_.LogFileName), first + "2");
    EXPECT_TRUE(prompts_.Messages.empty());
}

TEST_F(DiskLogTest, FileThatCannotBeOpenedAsksAndCancelResetsAndSuspends) {
    config_.LogFileName = dir_ + "/missing-folder/data.log";
    prompts_.MessageAnswers = {MessageAnswer::Retry, MessageAnswer::Cancel};
    FileLogSink sink;
    EXPECT_FALSE(Append(sink, "lost"));

    ASSERT_EQ(prompts_.Messages.size(), 2u);  // Retry tried the open once more
    const Message& m = prompts_.Messages[0];
    EXPECT_EQ(m.Title, "Tessaron - COM3 ERROR!");
    EXPECT_EQ(m.Text, "File I/O Error Writing To: " + config_.LogFileName + "\rNo such file or directory");
    EXPECT_EQ(m.Icon, MessageIcon::Exclamation);
    EXPECT_EQ(m.Buttons, MessageButtons::RetryCancel);
    EXPECT_EQ(beeper_.Beeps, 2);
    EXPECT_EQ(session_.Resets, 1);
    EXPECT_TRUE(session_.Suspended);
}

TEST_F(DiskLogTest, CancelLeavesAnAlreadySuspendedSessionSuspended) {
    config_.LogFileName = dir_ + "/missing-folder/data.log";
    session_.Suspended = true;
    prompts_.MessageAnswers = {MessageAnswer::Cancel};
    FileLogSink sink;
    EXPECT_FALSE(Append(sink, "lost"));
    EXPECT_TRUE(session_.Suspended);
    EXPECT_EQ(session_.Toggles, 0);
}

TEST_F(DiskLogTest, FullDeviceReportsTheWriteErrorUntilCancelled) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
    config_.LogFileName = "/dev/full";
    prompts_.MessageAnswers = {MessageAnswer::Retry, MessageAnswer::Cancel};
    FileLogSink sink;
    EXPECT_FALSE(Append(sink, "12.5\r\n"));
    ASSERT_EQ(prompts_.Messages.size(), 2u);
    EXPECT_EQ(prompts_.Messages[1].Text, "File I/O Error Writing To: /dev/full\rNo space left on device");
    EXPECT_EQ(session_.Resets, 1);
    EXPECT_TRUE(session_.Suspended);
}

TEST_F(DiskLogTest, FifoAsTheLogIsRefusedAtOnceWithOrWithoutAReader) {
    config_.LogFileName = dir_ + "/fifo.log";
    ASSERT_EQ(mkfifo(config_.LogFileName.c_str(), 0600), 0);
    FileLogSink sink;
    prompts_.MessageAnswers = {MessageAnswer::Cancel};
    EXPECT_FALSE(Append(sink, "12.5\r\n"));
    // A reader that never reads: the pipe would fill and block the next record.
    const int reader = open(config_.LogFileName.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    prompts_.MessageAnswers = {MessageAnswer::Cancel};
    EXPECT_FALSE(Append(sink, "12.5\r\n"));
    close(reader);
    ASSERT_EQ(prompts_.Messages.size(), 2u);
    for (const Message& m : prompts_.Messages)
        EXPECT_EQ(m.Text, "File I/O Error Writing To: " + config_.LogFileName + "\rnot a regular file");
}

// Takes a few bytes, then fails once; later writes succeed.
class ShortWriteSink : public LogSink {
public:
    std::string Data;
    int Opens = 0, Closes = 0;
    size_t FailAfter = 3;
    bool Failed = false;
    std::optional<std::string> Open(const std::string&) override {
        ++Opens;
        return std::nullopt;
    }
    std::optional<std::string> Write(std::string_view data, size_t& written) override {
        if (!Failed) {
            Failed = true;
            written = std::min(FailAfter, data.size());
            Data.append(data.substr(0, written));
            return "Disk quota exceeded";
        }
        Data.append(data);
        written = data.size();
        return std::nullopt;
    }
    void Close() override { ++Closes; }
};

TEST_F(DiskLogTest, RetryAfterAShortWriteWritesTheRestOnceAndInOrder) {
    config_.LogFileName = "log";
    prompts_.MessageAnswers = {MessageAnswer::Retry};
    ShortWriteSink sink;
    EXPECT_TRUE(Append(sink, "abcdefgh"));
    EXPECT_EQ(sink.Data, "abcdefgh");
    EXPECT_EQ(sink.Opens, 1);
    EXPECT_EQ(sink.Closes, 1);
    EXPECT_EQ(prompts_.MessageTexts(),
              std::vector<std::string>{"File I/O Error Writing To: log\rDisk quota exceeded"});
    EXPECT_EQ(session_.Resets, 0);
}

}  // namespace
}  // namespace tessaron
