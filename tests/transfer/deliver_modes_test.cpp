#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fakes/fake_acquisition_control.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_dde_command_client.h"
#include "fakes/fake_input_source.h"
#include "fakes/fake_keystroke_transfer.h"
#include "fakes/fake_record_view.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_user_prompts.h"
#include "transfer/deliver.h"
#include "transfer/record_macro.h"

namespace tessaron {
namespace {

struct DeliverRig {
    Configuration Config;
    FieldTable Fields;
    FakeRecordView View;
    FakeKeystrokeTransfer Keys{2};
    FakeDdeCommandClient Dde;
    FakeAcquisitionControl Session;
    MemoryLogSink Log;
    FakeClock Time;
    FakeSound Beeper;
    FakeUserPrompts Prompts;
    Dispatcher Deliverer{Config, Fields, {&View, &Keys, &Dde, &Session, &Log, &Time, &Beeper, &Prompts}};

    explicit DeliverRig(int16_t mode) {
        Config.TransferMode = mode;
        Config.NumFields = 2;
        Time.Local = {2026, 12, 18, 16, 5, 9};
    }
    bool DeliverRecord(const std::string& a, const std::string& b) {
        Deliverer.Activate();
        Fields[1] = Value::Text(a);
        Fields[2] = Value::Text(b);
        Fields[3] = Value::Text("surplus");
        return Deliverer.Deliver();
    }
    bool SlotsEmpty() const { return Fields[1].IsEmpty() && Fields[2].IsEmpty() && Fields[3].IsEmpty(); }
};

TEST(DeliverKeystrokes, ShowsCountsAndHandsTheRecordToTheKeystrokeTransfer) {
    DeliverRig rig(0);
    EXPECT_FALSE(rig.DeliverRecord("12", "34"));
    rig.DeliverRecord("56", "78");
    EXPECT_EQ(rig.View.FieldText, (std::map<int, std::string>{{1, "56"}, {2, "78"}}));
    EXPECT_EQ(rig.View.RecordNumber, "2");
    EXPECT_EQ(rig.Keys.Records, (std::vector<std::vector<std::string>>{{"12", "34"}, {"56", "78"}}));
    EXPECT_TRUE(rig.SlotsEmpty());
}

TEST(DeliverDde, UpdatesTheItemsThenExecutesTheCommand) {
    DeliverRig rig(1);
    rig.Config.DdeCommand = "[Run(\"Take\")]";
    rig.Config.DdeCmdApp = "Sheet";
    rig.Config.DdeCmdTopic = "Book1";
    rig.DeliverRecord("1", "2");
    rig.DeliverRecord("3", "4");
    EXPECT_EQ(rig.Dde.Connects, std::vector<std::string>{"Sheet|Book1"});  // kept open
    EXPECT_EQ(rig.Dde.Executed, (std::vector<std::string>{"[Run(\"Take\")]", "[Run(\"Take\")]"}));
    EXPECT_EQ(rig.View.FieldText[2], "4");
    EXPECT_EQ(rig.View.RecordNumber, "2");
    EXPECT_TRUE(rig.SlotsEmpty());
    EXPECT_TRUE(rig.Log.Data.empty());
}

TEST(DeliverDde, RetriesTheConnectionWithEveryRecordWhileTheTargetIsAway) {
    DeliverRig rig(1);
    rig.Config.DdeCommand = "go";
    rig.Dde.TargetRunning = false;
    rig.DeliverRecord("1", "2");
    rig.DeliverRecord("1", "2");
    EXPECT_EQ(rig.Dde.Connects.size(), 2u);
    EXPECT_TRUE(rig.Dde.Executed.empty());
    rig.Dde.TargetRunning = true;
    rig.DeliverRecord("1", "2");
    EXPECT_EQ(rig.Dde.Executed, std::vector<std::string>{"go"});
}

TEST(DeliverDde, WithoutACommandNoConnectionIsAttempted) {
    DeliverRig rig(1);
    rig.DeliverRecord("1", "2");
    EXPECT_TRUE(rig.Dde.Connects.empty());
    EXPECT_EQ(rig.View.RecordNumber, "1");
}

TEST(DeliverLog, AppendsPreambleFieldsAndPostamblesWithTheDate) {
    DeliverRig rig(2);
    rig.Config.RecordPreamble = "{MONTH}/{DAY} ";
    rig.Config.FieldPostamble[1] = ",";
    rig.Config.FieldPostamble[2] = "\r\n";
    rig.DeliverRecord("1.5", "2");
    rig.DeliverRecord("3", "4");
    EXPECT_EQ(rig.Log.Data, "");  // the tick's records are written together
    rig.Deliverer.FlushLog();
    EXPECT_EQ(rig.Log.Data, "12/18 1.5,2\r\n12/18 3,4\r\n");
    EXPECT_EQ(rig.View.RecordNumber, "2");
    EXPECT_TRUE(rig.SlotsEmpty());
    EXPECT_TRUE(rig.Keys.Records.empty());
}

TEST(DeliverLog, AnyOtherModeLogsToo) {
    DeliverRig rig(7);
    rig.DeliverRecord("a", "b");
    rig.Deliverer.FlushLog();
    EXPECT_EQ(rig.Log.Data, "ab");
}

TEST(Deliver, SuspendsAgainAfterOneRecordWhenAsked) {
    for (int16_t mode : {0, 1, 2}) {
        DeliverRig rig(mode);
        rig.Session.SuspendAfter = true;
        EXPECT_TRUE(rig.DeliverRecord("1", "2")) << "mode " << mode;
        EXPECT_TRUE(rig.Session.Suspended);
        EXPECT_FALSE(rig.Session.SuspendAfter);
        EXPECT_EQ(rig.Session.Toggles, 1);
    }
}

class UnopenableSink : public LogSink {
public:
    std::optional<std::string> Open(const std::string&) override { return "Permission denied"; }
    std::optional<std::string> Write(std::string_view, size_t& written) override {
        written = 0;
        return "Bad file descriptor";
    }
    void Close() override {}
};

TEST(DeliverLog, CancelledLogErrorLosesTheRecordAndStopsPollingForTheTick) {
    DeliverRig rig(2);
    UnopenableSink sink;
    rig.Deliverer.SetPorts(
        {&rig.View, &rig.Keys, &rig.Dde, &rig.Session, &sink, &rig.Time, &rig.Beeper, &rig.Prompts});
    rig.Prompts.MessageAnswers = {MessageAnswer::Cancel};
    EXPECT_TRUE(rig.DeliverRecord("1", "2"));  // the file is opened with the tick's first record
    rig.Deliverer.FlushLog();
    EXPECT_EQ(rig.Session.Resets, 1);
    EXPECT_TRUE(rig.Session.Suspended);
    EXPECT_EQ(rig.Prompts.Messages.size(), 1u);
    EXPECT_TRUE(rig.SlotsEmpty());
    EXPECT_FALSE(rig.Deliverer.LogPending());
}

// Counts the calls and takes at most Limit bytes per write, failing the first short write.
class CountingSink : public LogSink {
public:
    std::string Data;
    int Opens = 0, Writes = 0, Closes = 0;
    size_t Limit = SIZE_MAX;
    bool FailShortWrite = false;
    std::optional<std::string> Open(const std::string&) override {
        ++Opens;
        return std::nullopt;
    }
    std::optional<std::string> Write(std::string_view data, size_t& written) override {
        ++Writes;
        written = std::min(data.size(), Limit);
        Data.append(data.substr(0, written));
        if (written < data.size() && FailShortWrite) {
            FailShortWrite = false;
            return "No space left on device";
        }
        return std::nullopt;
    }
    void Close() override { ++Closes; }
};

struct LoggingEngineRig {
    DeliverRig Rig{2};
    CountingSink Sink;
    FakeInputSource Input;
    RecordEngine Engine{Rig.Config, Rig.Fields};
    LoggingEngineRig() {
        Rig.Config.NumFields = 1;
        Rig.Deliverer.SetPorts(
            {&Rig.View, &Rig.Keys, &Rig.Dde, &Rig.Session, &Sink, &Rig.Time, &Rig.Beeper, &Rig.Prompts});
        Rig.Deliverer.Activate();
        Engine.SetPorts({&Input, nullptr, nullptr, &Rig.Deliverer, &Rig.Time});
        Engine.Activate('.');
    }
    void Tick(std::string_view bytes) {
        Input.Push(bytes);
        Engine.PollInput();
        Rig.Deliverer.FlushLog();
    }
};

TEST(DeliverLog, OneOpenOneWriteAndOneClosePerTickWhateverTheNumberOfRecords) {
    LoggingEngineRig r;
    r.Tick("1\r2\r3\r");
    EXPECT_EQ(r.Sink.Data, "1\r2\r3\r");
    EXPECT_EQ(r.Sink.Opens, 1);
    EXPECT_EQ(r.Sink.Writes, 1);
    EXPECT_EQ(r.Sink.Closes, 1);
    r.Tick("");  // a tick without records does not touch the file
    EXPECT_EQ(r.Sink.Opens, 1);
}

TEST(DeliverLog, RetryAfterAShortWriteWritesOnlyTheRest) {
    LoggingEngineRig r;
    r.Sink.Limit = 5;
    r.Sink.FailShortWrite = true;
    r.Rig.Prompts.MessageAnswers = {MessageAnswer::Retry};
    r.Tick("11\r22\r33\r");
    // The first write took "11\r22" and failed; Retry went on with "\r33\r" only.
    EXPECT_EQ(r.Sink.Data, "11\r22\r33\r");
    EXPECT_EQ(r.Rig.Prompts.Messages.size(), 1u);
    EXPECT_FALSE(r.Rig.Session.Suspended);
}

TEST(DeliverLog, AfterCancelTheRestOfTheTicksInputStaysUnread) {
    LoggingEngineRig r;
    UnopenableSink sink;
    r.Rig.Deliverer.SetPorts({&r.Rig.View, &r.Rig.Keys, &r.Rig.Dde, &r.Rig.Session, &sink, &r.Rig.Time,
                              &r.Rig.Beeper, &r.Rig.Prompts});
    r.Rig.Prompts.MessageAnswers = {MessageAnswer::Cancel};
    r.Input.Push("1\r2\r3\r");
    EXPECT_TRUE(r.Engine.PollInput());
    r.Rig.Deliverer.FlushLog();
    EXPECT_EQ(r.Rig.Prompts.Messages.size(), 1u);  // one message, not one per waiting record
    // "2\r3\r" stays unread: not delivered, and left for the reset to drop with the port's input.
    EXPECT_EQ(r.Rig.View.RecordNumber, "1");
    EXPECT_TRUE(r.Engine.InputPending());
    EXPECT_TRUE(r.Rig.Session.Suspended);
    EXPECT_EQ(r.Rig.Session.Resets, 1);
    EXPECT_FALSE(r.Rig.Deliverer.LogPending());
}

// Fails the numbered write calls after taking the given number of bytes; every other write
// takes everything.
class BreakingSink : public LogSink {
public:
    std::string Data;
    std::map<int, size_t> Breaks;  // write call (from 1) -> bytes it takes before failing
    int Writes = 0;
    std::optional<std::string> Open(const std::string&) override { return std::nullopt; }
    std::optional<std::string> Write(std::string_view data, size_t& written) override {
        const auto brk = Breaks.find(++Writes);
        written = brk == Breaks.end() ? data.size() : std::min(data.size(), brk->second);
        Data.append(data.substr(0, written));
        if (brk == Breaks.end()) return std::nullopt;
        return "No space left on device";
    }
    void Close() override {}
};

TEST(DeliverLog, AFailedTickWriteIsAnsweredRecordByRecord) {
    const MessageAnswer retry = MessageAnswer::Retry, cancel = MessageAnswer::Cancel;
    const struct {
        const char* Case;
        std::map<int, size_t> Breaks;
        std::vector<MessageAnswer> Answers;
        std::string Logged;
        size_t Messages;
        bool Suspended;
    } cases[] = {
        {"retry writes only the rest of the broken record, then each record by itself",
         {{1, 5}},
         {retry},
         "11\r22\r33\r",
         1,
         false},
        {"a later record failing on its own asks again",
         {{1, 5}, {3, 1}},
         {retry, retry},
         "11\r22\r33\r",
         2,
         false},
        {"cancel loses the rest of the broken record and the records after it",
         {{1, 5}},
         {cancel},
         "11\r22",
         1,
         true},
        {"cancel of the later record keeps what was written before it",
         {{1, 5}, {3, 1}},
         {retry, cancel},
         "11\r22\r3",
         2,
         true},
        {"a break between two records asks for the next one", {{1, 6}}, {retry}, "11\r22\r33\r", 1, false},
    };
    for (const auto& c : cases) {
        LoggingEngineRig r;
        BreakingSink sink;
        sink.Breaks = c.Breaks;
        r.Rig.Deliverer.SetPorts({&r.Rig.View, &r.Rig.Keys, &r.Rig.Dde, &r.Rig.Session, &sink, &r.Rig.Time,
                                  &r.Rig.Beeper, &r.Rig.Prompts});
        r.Rig.Prompts.MessageAnswers.assign(c.Answers.begin(), c.Answers.end());
        r.Tick("11\r22\r33\r");
        EXPECT_EQ(sink.Data, c.Logged) << c.Case;
        EXPECT_EQ(r.Rig.Prompts.Messages.size(), c.Messages) << c.Case;
        EXPECT_EQ(r.Rig.Session.Suspended, c.Suspended) << c.Case;
        EXPECT_EQ(r.Rig.Session.Resets, c.Suspended ? 1 : 0) << c.Case;
        EXPECT_FALSE(r.Rig.Deliverer.LogPending()) << c.Case;
    }
}

TEST(RecordNumber, CountsOnFromTheBoxText) {
    const struct {
        std::string Before, After;
    } cases[] = {{"", "1"},           {"1", "2"},    {"9", "10"},
                 {"99999", "100000"}, {"junk", "1"}, {"2147483647", "2147483648"}};
    for (const auto& c : cases) EXPECT_EQ(NextRecordNumber(c.Before), c.After) << c.Before;
}

TEST(BuildRecordMacro, PreambleThenEachFieldWithItsPostamble) {
    Configuration config;
    config.NumFields = 3;
    config.RecordPreamble = "^{HOME}";
    config.FieldPostamble[1] = "{TAB}";
    config.FieldPostamble[3] = "{SECOND}~";
    FieldTable fields;
    fields[1] = Value::Text("a");
    fields[2] = Value::Double(2.5);
    fields[4] = Value::Text("never");
    FakeClock clock;
    clock.Local.Second = 7;
    EXPECT_EQ(BuildRecordMacro(config, fields, clock), "^{HOME}a{TAB}2.507~");
}

}  // namespace
}  // namespace tessaron
