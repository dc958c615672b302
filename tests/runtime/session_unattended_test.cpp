// While a configuration is activated no message waits for a click: a message that only informs
// is shown and the session goes on (the status line says it), and the log file's Retry/Cancel
// holds the records in order while it is open and applies the answer once it is given.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/session_fixture.h"

namespace tessaron {
namespace {

// A log file that cannot be opened while Broken is set.
class BreakableLog : public LogSink {
public:
    std::string Data;
    bool Broken = false;
    std::optional<std::string> Open(const std::string&) override {
        if (Broken) return std::string("Not a directory");
        return std::nullopt;
    }
    std::optional<std::string> Write(std::string_view data, size_t& written) override {
        Data.append(data);
        written = data.size();
        return std::nullopt;
    }
    void Close() override {}
};

struct UnattendedFixture : SessionFixture {
    BreakableLog file;
    UnattendedFixture() {
        prompts.DeferAnswers = true;
        Config().LogFileName = "/x/data.log";
        Config().ComPort = 2;
    }
    RuntimeSession& StartLogging() {
        TransferPorts transfer;
        transfer.Log = &file;
        return Start(ActivationMode::Normal, transfer);
    }
};

TEST(SessionUnattended, InformingMessagesAreShownWithoutWaitingOnlyWhileActivated) {
    UnattendedFixture f;
    Message info;
    info.Text = "Cannot Establish DDE Command Link With: A,B,C";
    EXPECT_EQ(f.app.Prompts().ShowMessage(info), MessageAnswer::Ok);
    EXPECT_EQ(f.prompts.LaterMessages, 0);  // not activated: shown as before
    f.StartLogging();
    f.prompts.DefaultMessageAnswer = MessageAnswer::Cancel;  // would be a click, if waited for
    EXPECT_EQ(f.app.Prompts().ShowMessage(info), MessageAnswer::Ok);
    EXPECT_EQ(f.prompts.LaterMessages, 1);
    EXPECT_EQ(f.view.MessageNotices, std::vector<std::string>{info.Text});
    f.session->Unload();
    f.app.Prompts().ShowMessage(info);
    EXPECT_EQ(f.prompts.LaterMessages, 1);
}

TEST(SessionUnattended, TheLogErrorHoldsRecordsInOrderWhileItsQuestionIsOpenAndRetryWritesThem) {
    UnattendedFixture f;
    f.StartLogging();
    f.device.Incoming = "1\r";
    f.Tick();
    ASSERT_EQ(f.file.Data, "1\r");

    f.file.Broken = true;
    f.device.Incoming = "2\r";
    f.Tick();
    ASSERT_EQ(f.prompts.PendingAnswers.size(), 1u);
    const Message& question = f.prompts.Messages.back();
    EXPECT_EQ(question.Title, "Tessaron - COM3 ERROR!");
    EXPECT_EQ(question.Text, "File I/O Error Writing To: /x/data.log\rNot a directory");
    EXPECT_EQ(question.Buttons, MessageButtons::RetryCancel);
    EXPECT_EQ(f.sound.Beeps, 1);

    // The session goes on meanwhile: records are read and held, output goes out.
    f.device.Incoming = "3\r4\r";
    f.app.Serial().QueueOutput("PING");
    f.Tick(5);
    EXPECT_EQ(f.device.Written, "PING");
    EXPECT_EQ(f.view.RecordNumber, "4");
    EXPECT_EQ(f.prompts.PendingAnswers.size(), 1u);  // asked once
    EXPECT_EQ(f.file.Data, "1\r");
    EXPECT_EQ(f.view.PortStatusBrief, "Log file error: the records are held until Retry or Cancel");

    f.file.Broken = false;
    f.prompts.Answer(MessageAnswer::Retry);
    f.Tick();
    EXPECT_EQ(f.file.Data, "1\r2\r3\r4\r");
    EXPECT_FALSE(f.session->IsSuspended());
    // The status line no longer says the records are held.
    EXPECT_EQ(f.view.PortStatusBrief, "Log file written again");
    EXPECT_EQ(f.view.PortStatus.back(), "COM3: the held records were written to /x/data.log");
}

TEST(SessionUnattended, CancelOfTheLogErrorDropsTheHeldRecordsResetsAndSuspends) {
    UnattendedFixture f;
    f.StartLogging();
    f.file.Broken = true;
    f.device.Incoming = "1\r2\r";
    f.Tick(2);
    ASSERT_EQ(f.prompts.PendingAnswers.size(), 1u);
    f.prompts.Answer(MessageAnswer::Cancel);
    EXPECT_TRUE(f.session->IsSuspended());
    EXPECT_EQ(f.view.RecordNumber, "");  // the reset empties it
    f.file.Broken = false;
    f.session->SuspendToggle();
    f.device.Incoming = "3\r";
    f.Tick();
    EXPECT_EQ(f.file.Data, "3\r");
}

}  // namespace
}  // namespace tessaron
