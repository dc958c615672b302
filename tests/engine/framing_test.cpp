#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_rig.h"

namespace tessaron {
namespace {

struct FramingCase {
    const char* Name;
    std::function<void(Configuration&)> Setup;
    std::vector<std::string> Bursts;  // one tick each, followed by 10 silent ticks at the end
    std::vector<Record> Expected;
};

void Delimited(Configuration& c, int fields, std::string delimiter = ",") {
    c.RecordStructure = 1;
    c.NumFields = static_cast<int16_t>(fields);
    c.Delimiter = std::move(delimiter);
}

void FixedLength(Configuration& c, std::vector<int16_t> lengths) {
    c.RecordStructure = 2;
    c.NumFields = static_cast<int16_t>(lengths.size());
    for (size_t i = 0; i < lengths.size(); ++i) c.FieldLength[i + 1] = lengths[i];
}

const std::vector<FramingCase>& Cases() {
    static const std::vector<FramingCase> cases = {
        {"CrEndsTheRecordAndTheLfStartsTheNext",
         [](Configuration&) {},
         {"12.5\r\n", "13\r\n"},
         {{"12.5\r"}, {"\n13\r"}}},
        {"NumericStartDropsLettersBeforeTheMinus",
         [](Configuration& c) { c.StartOfRecordEvent = 2; },
         {"ab-3.5\r"},
         {{"-3.5\r"}}},
        {"AlphaNumericStartTakesASpaceButNotALineFeed",
         [](Configuration& c) { c.StartOfRecordEvent = 1; },
         {"\n 5\r"},
         {{" 5\r"}}},
        {"SpecialStartCharacter",
         [](Configuration& c) {
             c.StartOfRecordEvent = 3;
             c.StartOfRecordChars = "#";
         },
         {"xx#1\r"},
         {{"#1\r"}}},
        {"RunsOfSpacesCountAsOneDelimiter",
         [](Configuration& c) { Delimited(c, 3, " "); },
         {"1   2 3\r"},
         {{"1", "2", "3\r"}}},
        {"SurplusValuesAreNotDelivered",
         [](Configuration& c) { Delimited(c, 2); },
         {"1,2,3,4,5\r", "6,7\r"},
         {{"1", "2"}, {"6", "7\r"}}},
        {"DelimiterThatIsAlsoTheEndCharacterEndsAfterTheLastField",
         [](Configuration& c) { Delimited(c, 3, "\r"); },
         {"a\rb\r", "c\rd\r"},
         {{"a", "b", "c"}}},
        {"SingleFieldTakesTheDelimiterAsData", [](Configuration&) {}, {"1,5\r"}, {{"1,5\r"}}},
        {"SingleFieldWhoseDelimiterIsTheEndCharacterStillEnds",
         [](Configuration& c) { c.Delimiter = "\r"; },
         {"5\r6\r"},
         {{"5\r"}, {"6\r"}}},
        {"SpecialEndCharacter",
         [](Configuration& c) {
             Delimited(c, 2);
             c.EndOfRecordEvent = 3;
             c.EndOfRecordChars = ";!";
         },
         {"1,2;3,4!"},
         {{"1", "2;"}, {"3", "4!"}}},
        {"SpecialEndCharacterEqualToTheDelimiter",
         [](Configuration& c) {
             Delimited(c, 2);
             c.EndOfRecordEvent = 3;
             c.EndOfRecordChars = ",";
         },
         {"a,b,c,d,"},
         {{"a", "b"}, {"c", "d"}}},
        {"ByteCountEndsEveryRecordLengthBytes",
         [](Configuration& c) {
             FixedLength(c, {3, 4});
             c.EndOfRecordEvent = 2;
             c.RecordLength = 7;
         },
         {"abcdefghij", "klmn"},
         {{"abc", "defg"}, {"hij", "klmn"}}},
        {"ByteCountWhoseLengthsMissTheRecordLengthNeverEnds",
         [](Configuration& c) {
             FixedLength(c, {3, 3});
             c.EndOfRecordEvent = 2;
             c.RecordLength = 7;
         },
         {"abcdefghijklmn"},
         {}},
        {"FixedLengthEndedByCrPutsTheCrInTheNextSlot",
         [](Configuration& c) {
             FixedLength(c, {2, 3});
         },
         {"ab123\r", "cd4\r"},
         {{"ab", "123"}, {"cd", "4\r"}}},
        {"IgnoredBytesAreDropped",
         [](Configuration& c) { c.PreInputTable['x'] = "Ignore"; },
         {"1x2\r"},
         {{"12\r"}}},
        {"TranslatedBytesArePlacedAsTheirReplacement",
         [](Configuration& c) {
             Delimited(c, 2);
             c.PreInputTable[';'] = ",.";
         },
         {"1;2\r"},
         {{"1", "2\r"}}},
        {"VoidByteDiscardsTheWholeRecord",
         [](Configuration& c) { c.PreInputTable['#'] = "Void Record"; },
         {"1#2\r3\r", "#4\r"},
         {{"3\r"}}},
        {"OptoRsPromptsOnOneCrAndVoidsOnTheNext",
         [](Configuration& c) { c.FlowControl = 3; },
         {"5.0\r?\r", "6.0\r"},
         {{"5.0\r"}, {"6.0\r"}}},
        {"TimeDelaySingleFieldKeepsDelimiters",
         [](Configuration& c) {
             c.EndOfRecordEvent = 1;
             c.NumFields = 1;
         },
         {"1,2\r\n"},
         {{"1,2\r\n"}}},
        {"TimeDelayDelimited",
         [](Configuration& c) {
             Delimited(c, 2);
             c.EndOfRecordEvent = 1;
         },
         {"1,", "2"},
         {{"1", "2"}}},
        {"TimeDelayFixedLength",
         [](Configuration& c) {
             FixedLength(c, {1, 2});
             c.EndOfRecordEvent = 1;
         },
         {"abcd"},
         {{"a", "bc"}}},
    };
    return cases;
}

class FramingTest : public ::testing::TestWithParam<FramingCase> {};

TEST_P(FramingTest, CutsTheInputIntoTheseRecords) {
    const FramingCase& c = GetParam();
    EngineRig rig;
    c.Setup(rig.Config);
    rig.Activate();
    for (const std::string& burst : c.Bursts) rig.Tick(burst);
    rig.SilentTicks(10);
    EXPECT_EQ(rig.Delivery.Records, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, FramingTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FramingOptoRs, SendsOnePromptPerTwoCarriageReturns) {
    EngineRig rig;
    rig.Config.FlowControl = 3;
    rig.Activate();
    rig.Tick("5.0\r?\r");
    EXPECT_EQ(rig.Output.Queued, "?\r");
    rig.Tick("1\r");
    EXPECT_EQ(rig.Output.Queued, "?\r?\r");
}

// Tick on which a record whose last byte arrived on tick 0 ends.
struct TimeDelayCase {
    int16_t ClockTicks;
    int EndTick;
};

class TimeDelayTest : public ::testing::TestWithParam<TimeDelayCase> {};

TEST_P(TimeDelayTest, EndsOnTheTickWhoseSilenceEqualsClockTicks) {
    EngineRig rig;
    rig.Config.EndOfRecordEvent = 1;
    rig.Config.ClockTicks = GetParam().ClockTicks;
    rig.Activate();
    rig.Tick("42");
    int endTick = rig.Delivery.Records.empty() ? -1 : 0;
    for (int tick = 1; tick <= 300 && endTick < 0; ++tick) {
        rig.Tick();
        if (!rig.Delivery.Records.empty()) endTick = tick;
    }
    EXPECT_EQ(endTick, GetParam().EndTick);
    EXPECT_EQ(rig.Delivery.Records, std::vector<Record>{{"42"}});
}

// With 0 the silence count is already 0 right after the bytes were placed, so the record
// ends on the tick its bytes arrived.
INSTANTIATE_TEST_SUITE_P(Ticks, TimeDelayTest,
                         ::testing::Values(TimeDelayCase{3, 3}, TimeDelayCase{1, 1}, TimeDelayCase{255, 255},
                                           TimeDelayCase{0, 0}));

TEST(FramingTimeDelay, ABytePlacedMeanwhileRestartsTheCount) {
    EngineRig rig;
    rig.Config.EndOfRecordEvent = 1;
    rig.Activate();
    rig.Tick("1");
    rig.SilentTicks(2);
    rig.Tick("2");
    rig.SilentTicks(2);
    EXPECT_TRUE(rig.Delivery.Records.empty());
    rig.Tick();
    EXPECT_EQ(rig.Delivery.Records, std::vector<Record>{{"12"}});
}

TEST(FramingTimeDelay, DroppedBytesDoNotBreakTheSilence) {
    EngineRig rig;
    rig.Config.EndOfRecordEvent = 1;
    rig.Config.PreInputTable['x'] = "Ignore";
    rig.Activate();
    rig.Tick("7");
    rig.SilentTicks(2);
    rig.Tick("x");  // not placed: still counts as silent
    EXPECT_EQ(rig.Delivery.Records, std::vector<Record>{{"7"}});
}

TEST(FramingOverflow, FieldIndexStopsAtTheOverflowSlot) {
    EngineRig rig;
    Delimited(rig.Config, 2);
    rig.Activate();
    rig.Tick(std::string(60, ',') + "z");
    EXPECT_EQ(rig.Engine.Framing().FieldIndex, 41);
    EXPECT_EQ(rig.Fields[41].ToText(), "z");
    rig.Tick("\r");
    rig.Tick("1,2\r");
    EXPECT_EQ(rig.Delivery.Records.back(), (Record{"1", "2\r"}));
    EXPECT_TRUE(rig.Fields[41].IsEmpty()) << "surplus of the earlier record was kept";
}

TEST(FramingOverflow, EveryByteInTheOverflowSlotCompletesAFieldInByteCountMode) {
    EngineRig rig;
    FixedLength(rig.Config, {1});
    for (int i = 2; i <= 40; ++i) rig.Config.FieldLength[static_cast<size_t>(i)] = 1;
    rig.Config.EndOfRecordEvent = 2;
    rig.Config.RecordLength = 42;
    rig.Activate();
    rig.Tick(std::string(40, 'a') + "bc");
    ASSERT_EQ(rig.Delivery.Records.size(), 1u);
    EXPECT_EQ(rig.Engine.Framing().FieldIndex, 1);
}

TEST(FramingOverflow, ARecordThatNeverEndsHoldsAtMostTheSlotLimit) {
    EngineRig rig;
    FixedLength(rig.Config, {3, 3});
    rig.Config.EndOfRecordEvent = 2;
    rig.Config.RecordLength = 5;  // 3 + 3 never equals 5: no record ever ends
    rig.Activate();
    const std::string chunk(size_t{64} * 1024, 'x');
    for (int i = 0; i < 40; ++i) rig.Tick(chunk);  // 2.5 MiB
    EXPECT_TRUE(rig.Delivery.Records.empty());
    // Field 3 has no length: every byte after the first six piles up in it.
    EXPECT_EQ(rig.Fields[3].AsString().size(), RecordEngine::MaxSlotBytes);
}

TEST(FramingPoll, StopsWhenDeliveryAsksAndLeavesTheRestUnread) {
    EngineRig rig;
    rig.Delivery.StopAfter = 1;
    rig.Activate();
    EXPECT_TRUE(rig.Tick("1\r2\r3\r"));
    EXPECT_EQ(rig.Delivery.Records, (std::vector<Record>{{"1\r"}}));
    EXPECT_TRUE(rig.Engine.InputPending());
    EXPECT_FALSE(rig.Tick());
    EXPECT_EQ(rig.Delivery.Records, (std::vector<Record>{{"1\r"}, {"2\r"}, {"3\r"}}));
    EXPECT_FALSE(rig.Engine.InputPending());
}

// A slow delivery (a keystroke target that keeps us waiting) ends the poll once the time is
// spent, however few bytes that took, so that the event loop (signals, bus calls) gets its
// turn; the rest follows in order on the next polls.
TEST(FramingPoll, ASlowDeliveryEndsThePollOnceTheTimeIsSpent) {
    EngineRig rig;
    rig.Delivery.WhileDelivering = [&rig] { rig.Time.Advance(500); };
    rig.Activate();
    EXPECT_FALSE(rig.Tick("1\r2\r3\r"));
    EXPECT_EQ(rig.Delivery.Records, (std::vector<Record>{{"1\r"}}));
    EXPECT_TRUE(rig.Engine.InputPending());
    rig.Engine.ReadMoreInput();
    EXPECT_EQ(rig.Delivery.Records, (std::vector<Record>{{"1\r"}, {"2\r"}}));
    rig.Engine.ReadMoreInput();
    EXPECT_EQ(rig.Delivery.Records, (std::vector<Record>{{"1\r"}, {"2\r"}, {"3\r"}}));
    rig.Engine.ReadMoreInput();
    EXPECT_FALSE(rig.Engine.InputPending());
}

TEST(FramingReset, StartsTheNextRecordAfresh) {
    EngineRig rig;
    Delimited(rig.Config, 2);
    rig.Activate();
    rig.Tick("1,2");
    rig.Engine.ResetFraming();
    rig.Fields.Empty(1, 2);
    rig.Tick("3,4\r");
    EXPECT_EQ(rig.Delivery.Records, (std::vector<Record>{{"3", "4\r"}}));
}

TEST(FramingModes, DerivedFromEndEventAndStructure) {
    using M = FramingMode;
    const struct {
        int16_t End, Structure;
        M Mode;
    } table[] = {
        {0, 0, M::EndCharDelimited},   {0, 1, M::EndCharDelimited},     {0, 2, M::EndCharFixedLength},
        {3, 1, M::EndCharDelimited},   {3, 2, M::EndCharFixedLength},   {1, 0, M::TimeDelaySingleField},
        {1, 1, M::TimeDelayDelimited}, {1, 2, M::TimeDelayFixedLength}, {1, 7, M::TimeDelayFixedLength},
        {2, 0, M::ByteCount},          {9, 2, M::EndCharFixedLength}};
    for (const auto& row : table)
        EXPECT_EQ(DeriveFramingMode(row.End, row.Structure), row.Mode) << row.End << "/" << row.Structure;
}

TEST(FramingPoll, ABoundedPollLeavesTheRestInOrderForTheNextRead) {
    EngineRig rig;
    rig.Activate();
    std::string data;
    std::vector<Record> expected;
    for (int i = 0; data.size() < 3 * RecordEngine::PollByteBudget; ++i) {
        const std::string text = std::to_string(i) + std::string(static_cast<size_t>(i % 97), 'x') + "\r";
        data += text;
        expected.push_back({text});
    }
    rig.Input.BlockLimit = 1000;  // blocks that cut records anywhere
    rig.Input.Push(data);
    EXPECT_FALSE(rig.Engine.PollInput());
    EXPECT_TRUE(rig.Engine.InputPending());  // one poll did not take it all
    EXPECT_LT(rig.Delivery.Records.size(), expected.size() / 2);
    int passes = 1;
    while (rig.Engine.InputPending()) {
        rig.Engine.ReadMoreInput();
        ++passes;
    }
    EXPECT_GE(passes, 3);
    EXPECT_EQ(rig.Delivery.Records, expected);
}

TEST(FramingRuns, PlainRunsAndSingleBytesGiveTheSameFieldsWhereverTheInputIsCut) {
    // Delimited fields with a numeric filter, an ignored field and a translated byte.
    const auto configure = [](EngineRig& rig) {
        Delimited(rig.Config, 3);
        rig.Config.FieldFilter[2] = "N";
        rig.Config.FieldFilter[3] = "I";
        rig.Config.PreInputTable[static_cast<size_t>('#')] = "+";
    };
    const std::string data = "ab c#,1x2.5 ,zz z\rq  r,77,\r" + std::string(600, 'w') + ",3,4\r";
    std::vector<Record> whole;
    {
        EngineRig rig;
        configure(rig);
        rig.Activate();
        rig.Tick(data);
        whole = rig.Delivery.Records;
    }
    EXPECT_EQ(whole, (std::vector<Record>{
                         {"ab c+", "12.5", ""}, {"q  r", "77", ""}, {std::string(600, 'w'), "3", ""}}));
    for (size_t limit : {1u, 2u, 5u, 7u}) {
        EngineRig rig;
        configure(rig);
        rig.Activate();
        rig.Input.BlockLimit = limit;
        rig.Tick(data);
        EXPECT_EQ(rig.Delivery.Records, whole) << "blocks of " << limit;
    }
}

}  // namespace
}  // namespace tessaron
