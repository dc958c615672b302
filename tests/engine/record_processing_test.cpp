#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_rig.h"

namespace tessaron {
namespace {

struct FilterCase {
    const char* Filter;
    char DecimalSeparator;
    int16_t TransferMode;
    uint8_t Byte;
    std::string Expected;
};

TEST(FilterChar, WhatEachFilterStoresForAByte) {
    const FilterCase cases[] = {
        {"N", '.', 2, '5', "5"},
        {"N", '.', 2, '-', "-"},
        {"N", '.', 2, '.', "."},
        {"N", '.', 2, ',', ""},
        {"N", ',', 2, '.', ""},
        {"N", ',', 2, ',', ","},
        {"N", '.', 2, '\r', ""},
        {"I", '.', 2, '7', ""},
        {"B", '.', 2, 13, "0D"},
        {"B", '.', 2, 200, "C8"},
        {"B", '.', 2, 1, "01"},
        {"C", '.', 2, 'a', "a"},
        {"H", '.', 2, 'F', "F"},
        {"O", '.', 2, '7', "7"},
        {"x", '.', 2, 'q', "q"},
        // Printable characters only: no control character, in any mode (the CR and LF that end
        // a record among them).
        {"T", '.', 2, '\r', ""},
        {"T", '.', 2, '\n', ""},
        {"T", '.', 0, '\t', ""},
        {"T", '.', 2, 0x7F, ""},
        {"T", '.', 2, 'g', "g"},
        {"T", '.', 2, ' ', " "},
        {"T", '.', 1, 0xE9, "\xE9"},
        // The DDE table maps control codes to NUL: they never reach a field in that mode.
        {"C", '.', 1, '\r', ""},
        {"C", '.', 1, 'a', "a"},
        {"C", '.', 2, '\r', "\r"},
        {"C", '.', 2, 0, std::string(1, '\0')},
    };
    for (const FilterCase& c : cases) {
        EngineRig rig;
        rig.Config.FieldFilter[1] = c.Filter;
        rig.Config.TransferMode = c.TransferMode;
        rig.Activate(c.DecimalSeparator);
        EXPECT_EQ(rig.Engine.FilterChar(c.Byte, 1), c.Expected)
            << c.Filter << " " << c.DecimalSeparator << " mode " << c.TransferMode << " byte " << int(c.Byte);
    }
}

TEST(FilterChar, KeystrokeEntryNulDropsTheByteOnlyOutsideTheLogMode) {
    for (int16_t mode : {0, 2}) {
        EngineRig rig;
        rig.Config.TransferMode = mode;
        rig.Config.KeyTransTable[10] = "NUL";
        rig.Activate();
        rig.Tick("1\r\n2\r");
        ASSERT_EQ(rig.Delivery.Records.size(), 2u);
        EXPECT_EQ(rig.Delivery.Records[1][0].front() == '\n', mode == 2) << "mode " << mode;
    }
}

struct ProcessCase {
    const char* Name;
    std::function<void(Configuration&)> Setup;
    std::string Input;
    Record Expected;
};

class ProcessFieldsTest : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(ProcessFieldsTest, TurnsRawTextIntoTheDeliveredValue) {
    EngineRig rig;
    GetParam().Setup(rig.Config);
    rig.Activate();
    rig.Tick(GetParam().Input);
    ASSERT_EQ(rig.Delivery.Records.size(), 1u);
    EXPECT_EQ(rig.Delivery.Records[0], GetParam().Expected);
}

void TwoFields(Configuration& c) {
    c.RecordStructure = 1;
    c.NumFields = 2;
}

const std::vector<ProcessCase>& ProcessCases() {
    static const std::vector<ProcessCase> cases = {
        {"NumericFilterKeepsTheNumber",
         [](Configuration& c) { c.FieldFilter[1] = "N"; },
         "-12.5\r",
         {"-12.5"}},
        {"ByteToHex", [](Configuration& c) { c.FieldFilter[1] = "B"; }, "\x01\xff\r", {"01FF0D"}},
        {"PrintableOnlyDropsTheEndOfRecordInLogMode",
         [](Configuration& c) {
             c.TransferMode = 2;
             c.FieldFilter[1] = "T";
         },
         "g\x07 kg\r",
         {"g kg"}},
        {"HexToDecimal", [](Configuration& c) { c.FieldFilter[1] = "H"; }, " 1F\r", {"31"}},
        {"HexFFFFIsMinusOne", [](Configuration& c) { c.FieldFilter[1] = "H"; }, "FFFF\r", {"-1"}},
        {"OctalToDecimal", [](Configuration& c) { c.FieldFilter[1] = "O"; }, "17\r", {"15"}},
        {"HexWithoutDigitsGivesZero", [](Configuration& c) { c.FieldFilter[1] = "H"; }, "xyz\r", {"0"}},
        {"IgnoredFieldCanStillBeComputed",
         [](Configuration& c) {
             c.FieldFilter[1] = "I";
             c.FieldExpression[1] = "2+3";
         },
         "abc\r",
         {"5"}},
        {"PercentFormat",
         [](Configuration& c) {
             c.FieldFilter[1] = "N";
             c.FieldFormat[1] = "Percent";
         },
         "0.256\r",
         {"25.60%"}},
        {"LaterFieldSeesTheFinishedEarlierField",
         [](Configuration& c) {
             TwoFields(c);
             c.FieldFormat[1] = "Fixed";
             c.FieldFilter[2] = "N";
             c.FieldExpression[2] = "field(1)+field(2)";
         },
         "3,1\r",
         {"3.00", "3.001"}},
        {"EarlierFieldSeesTheRawLaterField",
         [](Configuration& c) {
             TwoFields(c);
             c.NumFields = 3;
             c.FieldExpression[1] = "field(2)";
             c.FieldFilter[2] = "H";
         },
         "0,1F,x\r",
         {"1F", "31", "x\r"}},
        {"LogTableTranslatesEveryCharacter",
         [](Configuration& c) {
             c.LogTransTable[static_cast<size_t>('a')] = 'b';
             c.LogTransTable[13] = '!';
         },
         "abc\r",
         {"bbc!"}},
        {"KeystrokeTableExpandsToMacros",
         [](Configuration& c) {
             c.TransferMode = 0;
             c.KeyTransTable[13] = "{ENTER}";
         },
         "7\r",
         {"7{ENTER}"}},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Chain, ProcessFieldsTest, ::testing::ValuesIn(ProcessCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// The engine keeps each field's expression and format ready between records; a text changed
// in the configuration between two records is the one the next record gets.
TEST(ProcessFields, ExpressionOrFormatChangedBetweenRecordsAppliesToTheNextRecord) {
    EngineRig rig;
    rig.Config.FieldFilter[1] = "N";
    rig.Config.FieldExpression[1] = "field(1)*2";
    rig.Config.FieldFormat[1] = "Fixed";
    rig.Activate();
    rig.Tick("1.5\r");
    rig.Config.FieldExpression[1] = "field(1)*3";
    rig.Tick("1.5\r");
    rig.Config.FieldFormat[1] = "Percent";
    rig.Tick("1.5\r");
    rig.Config.FieldExpression[1].clear();
    rig.Config.FieldFormat[1].clear();
    rig.Tick("1.5\r");
    ASSERT_EQ(rig.Delivery.Records.size(), 4u);
    EXPECT_EQ(rig.Delivery.Records[0], Record{"3.00"});
    EXPECT_EQ(rig.Delivery.Records[1], Record{"4.50"});
    EXPECT_EQ(rig.Delivery.Records[2], Record{"450.00%"});
    EXPECT_EQ(rig.Delivery.Records[3], Record{"1.5"});
}

TEST(CompleteRecord, AcknowledgesAndBeepsAlsoForVoidRecordsButDeliversOnlyTheOthers) {
    EngineRig rig;
    rig.Config.AckString = "\x06";
    rig.Config.BeepOnInput = true;
    rig.Config.PreInputTable['#'] = "Void Record";
    rig.Activate();
    rig.Tick("1\r#\r2\r");
    EXPECT_EQ(rig.Output.Queued, "\x06\x06\x06");
    EXPECT_EQ(rig.Beeper.Beeps, 3);
    EXPECT_EQ(rig.Delivery.Records, (std::vector<Record>{{"1\r"}, {"2\r"}}));
    EXPECT_FALSE(rig.Engine.Framing().VoidRecord);
}

TEST(CompleteRecord, SpecialBeepValueSelectsTheMessageSound) {
    EngineRig rig;
    rig.Config.BeepOnInput = true;
    rig.Activate('.', 48);
    rig.Tick("1\r");
    EXPECT_EQ(rig.Beeper.Beeps, 0);
    EXPECT_EQ(rig.Beeper.MessageBeeps, std::vector<long>{48});
}

TEST(CompleteRecord, WithoutBeepOnInputNothingSounds) {
    EngineRig rig;
    rig.Activate('.', 48);
    rig.Tick("1\r");
    EXPECT_EQ(rig.Beeper.Beeps + static_cast<int>(rig.Beeper.MessageBeeps.size()), 0);
}

TEST(Activation, EmptiesTheSlotsAndKeepsOnlyThePreviousSpace) {
    EngineRig rig;
    rig.Activate();
    rig.Tick("5 ");
    ASSERT_TRUE(rig.Engine.Framing().PrevSpace);
    rig.Engine.Framing().PromptSent = 1;
    rig.Activate();
    EXPECT_TRUE(rig.Fields[1].IsEmpty());
    EXPECT_FALSE(rig.Engine.Framing().InRecord);
    EXPECT_EQ(rig.Engine.Framing().PromptSent, 0);
    EXPECT_TRUE(rig.Engine.Framing().PrevSpace);
}

TEST(BuildTransferTable, TakesTheTableOfTheTransferMode) {
    Configuration c;
    c.KeyTransTable[65] = "NUL";
    c.DdeTransTable[65] = 'd';
    c.LogTransTable[65] = 'l';
    c.TransferMode = 0;
    EXPECT_EQ(BuildTransferTable(c)[65], std::string(1, '\0'));
    c.TransferMode = 1;
    EXPECT_EQ(BuildTransferTable(c)[65], "d");
    c.TransferMode = 2;
    EXPECT_EQ(BuildTransferTable(c)[65], "l");
    c.TransferMode = 5;
    EXPECT_EQ(BuildTransferTable(c)[65], "l");
}

}  // namespace
}  // namespace tessaron
