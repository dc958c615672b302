#include "transfer/held_log.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// A log file that fails while Broken is set (the open, or the write after Limit bytes).
class FlakySink : public LogSink {
public:
    std::string Data;
    bool Broken = false;
    bool BreakWrites = false;  // fail the write instead of the open
    size_t Limit = 0;          // bytes a failing write still takes
    int Opens = 0;
    std::optional<std::string> Open(const std::string&) override {
        ++Opens;
        if (Broken && !BreakWrites) return "No such file or directory";
        return std::nullopt;
    }
    std::optional<std::string> Write(std::string_view data, size_t& written) override {
        written = Broken ? std::min(Limit, data.size()) : data.size();
        Data.append(data.substr(0, written));
        if (written < data.size()) return "No space left on device";
        return std::nullopt;
    }
    void Close() override {}
};

struct HeldRig {
    std::vector<std::string> Lines;
    bool GaveUp = false;
    FlakySink Sink;
    HeldLog Log{[this](const std::string& line) { Lines.push_back(line); }};
    void Write(std::string_view text, size_t records, uint32_t now) {
        Log.Write(Sink, "/x/data.log", text, records, now);
    }
};

TEST(HeldLog, HoldsRecordsWhileTheFileFailsAndWritesThemInOrderOnceItWorks) {
    HeldRig r;
    r.Write("a\r", 1, 0);
    r.Sink.Broken = true;
    r.Write("b\r", 1, 50);
    r.Write("c\r", 1, 100);
    r.Write("", 0, 900);  // less than a second since the failed try: not tried again
    EXPECT_EQ(r.Sink.Opens, 2);
    ASSERT_EQ(r.Lines.size(), 1u);
    EXPECT_EQ(r.Lines[0],
              "cannot write to /x/data.log (No such file or directory); records are held in memory "
              "and the file is tried again every second");
    r.Write("", 0, 1050);  // a second later: tried again, still failing, nothing more said
    EXPECT_EQ(r.Sink.Opens, 3);
    EXPECT_EQ(r.Lines.size(), 1u);
    EXPECT_TRUE(r.Log.Holding());

    r.Sink.Broken = false;
    r.Write("d\r", 1, 1500);  // new records wait behind the held ones
    EXPECT_EQ(r.Sink.Data, "a\r");
    r.Write("", 0, 2050);
    EXPECT_EQ(r.Sink.Data, "a\rb\rc\rd\r");
    ASSERT_EQ(r.Lines.size(), 2u);
    EXPECT_EQ(r.Lines[1], "writing to /x/data.log again; the records held meanwhile are written");
    EXPECT_FALSE(r.Log.Holding());
    r.Write("e\r", 1, 2100);  // working again: written at once
    EXPECT_EQ(r.Sink.Data, "a\rb\rc\rd\re\r");
}

TEST(HeldLog, AShortWriteKeepsOnlyTheBytesThatDidNotMakeIt) {
    HeldRig r;
    r.Sink.Broken = true;
    r.Sink.BreakWrites = true;
    r.Sink.Limit = 3;
    r.Write("1234\r5678\r", 2, 0);
    EXPECT_EQ(r.Sink.Data, "123");
    EXPECT_EQ(r.Log.HeldBytes(), 7u);
    r.Sink.Broken = false;
    r.Write("", 0, 1000);
    EXPECT_EQ(r.Sink.Data, "1234\r5678\r");
}

TEST(HeldLog, BeyondTheBoundNewRecordsAreDroppedAndCounted) {
    std::vector<std::string> lines;
    HeldLog log([&](const std::string& line) { lines.push_back(line); }, {}, 8);
    FlakySink sink;
    sink.Broken = true;
    log.Write(sink, "f", "1234\r", 1, 0);
    log.Write(sink, "f", "5678\r", 1, 10);  // 10 bytes would exceed 8
    log.Write(sink, "f", "9\r", 1, 20);
    EXPECT_EQ(log.DroppedRecords(), 1u);
    sink.Broken = false;
    log.Write(sink, "f", "", 0, 1000);
    EXPECT_EQ(sink.Data, "1234\r9\r");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("(1 records dropped beyond the memory bound)"), std::string::npos) << lines[1];
}

TEST(HeldLog, WithGiveUpTheFirstFailureEndsInsteadOfHolding) {
    std::vector<std::string> lines;
    int gaveUp = 0;
    HeldLog log([&](const std::string& line) { lines.push_back(line); }, [&] { ++gaveUp; });
    FlakySink sink;
    sink.Broken = true;
    log.Write(sink, "/x/data.log", "1\r", 1, 0);
    log.Write(sink, "/x/data.log", "2\r", 1, 2000);
    EXPECT_EQ(gaveUp, 1);
    EXPECT_EQ(sink.Opens, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "cannot write to /x/data.log (No such file or directory); ending");
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

// Retry/Cancel asked of someone who answers later: the records wait, in order, while the
// question is open; Retry writes them, Cancel drops them and says so.
struct AskingRig {
    FlakySink Sink;
    std::vector<std::string> Questions;
    std::function<void(bool)> Answer;  // the open question's
    int Cancels = 0;
    std::unique_ptr<HeldLog> Log = std::make_unique<HeldLog>(
        [this](const std::string& error, std::function<void(bool)> answered) {
            Questions.push_back(error);
            Answer = std::move(answered);
        },
        [this] { ++Cancels; });
    void Write(std::string_view text, size_t records = 1) {
        Log->Write(Sink, "/x/data.log", text, records, 0);
    }
    void Give(bool retry) { std::exchange(Answer, {})(retry); }
};

TEST(HeldLogAsking, RecordsWaitInOrderWhileTheQuestionIsOpenAndRetryWritesThem) {
    AskingRig r;
    r.Write("a\r");
    r.Sink.Broken = true;
    r.Write("b\r");
    ASSERT_EQ(r.Questions, std::vector<std::string>{"No such file or directory"});
    r.Write("c\r");
    r.Write("");
    EXPECT_EQ(r.Questions.size(), 1u);  // asked once while it is open
    EXPECT_EQ(r.Sink.Opens, 2);         // and not tried meanwhile
    EXPECT_TRUE(r.Log->Holding());

    r.Give(true);  // Retry, the file still failing: asked again at the next write
    r.Write("d\r");
    EXPECT_EQ(r.Questions.size(), 2u);
    r.Sink.Broken = false;
    r.Give(true);
    r.Write("");
    EXPECT_EQ(r.Sink.Data, "a\rb\rc\rd\r");
    EXPECT_FALSE(r.Log->Holding());
    EXPECT_EQ(r.Cancels, 0);
}

TEST(HeldLogAsking, CancelDropsWhatWasHeldAndAnAnswerAfterTheLogIsGoneDoesNothing) {
    AskingRig r;
    r.Sink.Broken = true;
    r.Write("a\r");
    r.Write("b\r");
    r.Give(false);
    EXPECT_EQ(r.Cancels, 1);
    EXPECT_FALSE(r.Log->Holding());
    r.Sink.Broken = false;
    r.Write("c\r");
    EXPECT_EQ(r.Sink.Data, "c\r");

    r.Sink.Broken = true;
    r.Write("d\r");
    ASSERT_TRUE(r.Answer);
    r.Log.reset();  // the activation ended with the question open
    r.Give(false);
    EXPECT_EQ(r.Cancels, 1);
}

}  // namespace
}  // namespace tessaron
