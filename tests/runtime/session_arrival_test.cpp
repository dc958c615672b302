// Records delivered as soon as their end arrives, between ticks: the same input gives the same
// records, fields, log bytes and output to the device wherever it is cut and whenever it is
// read, and the tick still counts the time of the time-delay record ends.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/session_fixture.h"

namespace tessaron {
namespace {

// Every record as "number: [field] [field]", and where each batch of deliveries ended.
class BatchLog : public RecordOutlet {
public:
    std::vector<std::string> Heard;
    int Batches = 0;
    void RecordDelivered(const DeliveredRecord& record) override {
        std::string line = record.Number + ":";
        for (const std::string& field : record.Fields) line += " [" + field + "]";
        Heard.push_back(line);
    }
    void EndOfBatch() override {
        ++Batches;
        Heard.push_back("--");
    }
};

struct Outcome {
    std::string Log;
    std::string Written;  // acknowledgements and prompts sent to the device
    std::vector<std::string> Records;
    std::string RecordNumber;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << "log [" << o.Log << "] written [" << o.Written << "] number " << o.RecordNumber << " records";
    for (const auto& r : o.Records) out << " {" << r << "}";
    return out;
}

struct ArrivalCase {
    const char* Name;
    std::function<void(Configuration&)> Configure;
    std::string Input;
    // The records end by silences, so where the pauses fall (here: after every fourth piece)
    // decides the records: cut alike, read on the tick or on arrival, they are the same.
    bool EndsBySilence = false;
};

std::vector<ArrivalCase> Cases() {
    const auto fields = [](Configuration& c, int n) {
        c.RecordStructure = 1;
        c.NumFields = static_cast<int16_t>(n);
        for (int i = 1; i <= n; ++i) c.FieldPostamble[static_cast<size_t>(i)] = "|";
    };
    return {
        {"CarriageReturnAndLineFeed",
         [](Configuration& c) {
             c.FieldPostamble[1] = "|";
             c.AckString = "A";
         },
         "12.5\r\n13.0\r\n\r\n-7\r\n"},
        {"DelimitedFieldsWithTheDelimiterAsEnd",
         [&](Configuration& c) {
             fields(c, 3);
             c.Delimiter = "\r";
         },
         "1\r2\r3\r4\r5\r6\r7\r"},
        {"FixedLengthEndedByASpecialCharacter",
         [](Configuration& c) {
             c.RecordStructure = 2;
             c.EndOfRecordEvent = 3;
             c.EndOfRecordChars = "#";
             c.NumFields = 2;
             c.FieldLength[1] = 2;
             c.FieldLength[2] = 3;
             c.FieldPostamble[1] = "|";
         },
         "ab123#xyz#12345678#"},
        {"ByteCount",
         [](Configuration& c) {
             c.RecordStructure = 2;
             c.EndOfRecordEvent = 2;
             c.NumFields = 2;
             c.FieldLength[1] = 3;
             c.FieldLength[2] = 4;
             c.RecordLength = 7;
             c.FieldPostamble[2] = "|";
         },
         "abcdefg1234567ABCDEFGxy"},
        {"OptoRsPromptsAndVoidedRecords",
         [](Configuration& c) {
             c.FlowControl = 3;
             c.FieldPostamble[1] = "|";
         },
         "5.0\r?\r6.0\r?\r7"},
        {"StartCharactersAndVoidBytes",
         [](Configuration& c) {
             c.StartOfRecordEvent = 2;
             c.PreInputTable[static_cast<size_t>('!')] = "Void Record";
             c.FieldPostamble[1] = "|";
         },
         "ab-3.5\rzz7!1\r42\r"},
        {"TimeDelaySingleField",
         [](Configuration& c) {
             c.EndOfRecordEvent = 1;
             c.FieldPostamble[1] = "|";
         },
         "abcdefghijklmnop", true},
        {"TimeDelayDelimitedWithNoSilence",
         [&](Configuration& c) {
             fields(c, 2);
             c.EndOfRecordEvent = 1;
             c.ClockTicks = 1;
         },
         "1,2,3,4,5,6", true},
    };
}

void PrintTo(const ArrivalCase& c, std::ostream* out) { *out << c.Name; }

// Pieces of `input`, each `cut` bytes long (the last may be shorter). After every fourth piece
// the line stays silent for four ticks, so that the time-delay records end in between.
std::vector<std::string> Pieces(const std::string& input, size_t cut) {
    std::vector<std::string> pieces;
    for (size_t at = 0; at < input.size(); at += cut) pieces.push_back(input.substr(at, cut));
    return pieces;
}

// Each piece arrives in the interval before a tick. Read between ticks or not, the session
// gets the same bytes in the same tick intervals.
Outcome Feed(const ArrivalCase& c, size_t cut, bool readOnArrival, std::string* failure = nullptr) {
    SessionFixture f;
    c.Configure(f.Config());
    BatchLog outlet;
    f.app.SetMode(ActivationMode::Normal);
    f.app.Serial().OpenPort();
    f.session = std::make_unique<RuntimeSession>(f.app, f.view, TransferPorts{nullptr, nullptr, &f.log});
    f.session->AddOutlet(outlet);
    f.session->Activate();
    const bool onArrival = f.session->FramesOnArrival();
    const std::vector<std::string> pieces = Pieces(c.Input, cut);
    for (size_t i = 0; i < pieces.size(); ++i) {
        f.device.Incoming += pieces[i];
        if (readOnArrival) {
            const size_t before = outlet.Heard.size();
            f.session->ContinueInput();
            // What arrived is read at once when the framing allows it; otherwise it waits.
            const bool read = f.device.Incoming.empty();
            if (failure && read != onArrival)
                *failure = "piece " + std::to_string(i) + " read: " + (read ? "yes" : "no");
            if (failure && !onArrival && outlet.Heard.size() != before)
                *failure = "a time-delay record ended between ticks";
        }
        f.Tick();
        if (i % 4 == 3) f.Tick(4);
    }
    f.Tick(8);
    Outcome o;
    o.Log = f.log.Data;
    o.Written = f.device.Written;
    // The batches differ by when the records came; the records do not.
    for (const auto& line : outlet.Heard)
        if (line != "--") o.Records.push_back(line);
    o.RecordNumber = f.view.RecordNumber;
    return o;
}

class SessionArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(SessionArrival, GivesTheSameRecordsWhereverTheInputIsCutAndWhenItIsRead) {
    const ArrivalCase& c = GetParam();
    const Outcome whole = Feed(c, c.Input.size(), false);
    ASSERT_FALSE(whole.Records.empty());
    for (size_t cut : {1u, 2u, 3u, 5u, 7u, 64u}) {
        const Outcome onTicks = Feed(c, cut, false);
        if (!c.EndsBySilence) EXPECT_EQ(onTicks, whole) << "cut every " << cut << " bytes, read on the tick";
        std::string failure;
        EXPECT_EQ(Feed(c, cut, true, &failure), onTicks) << "cut every " << cut << " bytes, read on arrival";
        EXPECT_EQ(failure, "") << "cut every " << cut << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SessionArrival, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SessionArrivalTiming, ARecordThatEndsBetweenTicksIsLoggedAndToldBeforeTheNextTick) {
    SessionFixture f;
    f.Config().AckString = "A";
    BatchLog outlet;
    f.Start();
    f.session->AddOutlet(outlet);
    f.Tick();

    f.device.Incoming = "12.";  // half a record: nothing yet
    EXPECT_FALSE(f.session->ContinueInput());
    EXPECT_EQ(f.log.Data, "");
    EXPECT_EQ(outlet.Batches, 0);

    f.device.Incoming = "5\r7\r";
    f.session->ContinueInput();
    EXPECT_EQ(f.log.Data, "12.5\r7\r");
    EXPECT_EQ(f.view.RecordNumber, "2");
    EXPECT_EQ(outlet.Heard, (std::vector<std::string>{"1: [12.5\r]", "2: [7\r]", "--"}));
    // The acknowledgements go out with the next tick's flush, as when the tick had read them.
    EXPECT_EQ(f.device.Written, "");
    f.Tick();
    EXPECT_EQ(f.device.Written, "AA");
    EXPECT_EQ(outlet.Batches, 1) << "a tick without records ends no batch";
}

TEST(SessionArrivalTiming, NothingIsReadBetweenTicksWhileSuspendedAndOneRecordAfterResumeForOne) {
    SessionFixture f;
    f.Start();
    f.session->SuspendToggle();
    f.device.Incoming = "1\r2\r3\r";
    EXPECT_FALSE(f.session->ContinueInput());
    EXPECT_EQ(f.device.Incoming, "1\r2\r3\r");

    f.session->ResumeForOneRecord();
    f.session->ContinueInput();
    EXPECT_EQ(f.log.Data, "1\r");
    EXPECT_TRUE(f.session->IsSuspended());
    f.Tick(2);
    EXPECT_EQ(f.log.Data, "1\r");

    f.session->SuspendToggle();
    f.Tick();
    EXPECT_EQ(f.log.Data, "1\r2\r3\r");
}

TEST(SessionArrivalTiming, ATimeDelayRecordStillEndsOnTheTickWhoseSilenceEqualsClockTicks) {
    SessionFixture f;
    f.Config().EndOfRecordEvent = 1;
    f.Config().ClockTicks = 3;
    f.Start();
    EXPECT_FALSE(f.session->FramesOnArrival());
    f.device.Incoming = "42";
    f.session->ContinueInput();  // waits for the tick
    f.Tick();                    // placed on this tick
    f.Tick(2);
    EXPECT_EQ(f.log.Data, "");
    f.session->ContinueInput();
    f.Tick();  // the third silent tick
    EXPECT_EQ(f.log.Data, "42");
}

}  // namespace
}  // namespace tessaron
