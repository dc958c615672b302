// Pins the current file layout: what stands on which line, the number-line form, and the raw
// block with its own order after line 1461.
#include <gtest/gtest.h>

#include <climits>

#include "config/config_file.h"
#include "config/config_writer.h"
#include "config_test_support.h"

namespace tessaron {
namespace {

using testing_support::CrLfLines;
using testing_support::Unusual;

TEST(ConfigLayout, NumberLinesCarryASignPlaceAndATrailingBlank) {
    EXPECT_EQ(NumberLine(6), " 6 \r\n");
    EXPECT_EQ(NumberLine(0), " 0 \r\n");
    EXPECT_EQ(NumberLine(-1), "-1 \r\n");
    EXPECT_EQ(NumberLine(INT_MIN), "-2147483648 \r\n");
}

TEST(ConfigLayout, EveryValueStandsOnItsLine) {
    const Configuration c = Unusual();
    const std::string bytes = FormatConfigFile(c);
    const std::vector<std::string> lines = CrLfLines(bytes);
    ASSERT_GT(lines.size(), 1461u);
    auto line = [&](size_t number) { return lines[number - 1]; };

    struct Expect {
        size_t number;
        std::string text;
    } expected[] = {
        {1, std::string(HeaderCurrent)},
        {2, " 3 "},    // ComPort
        {9, " 128 "},  // OutBufferSize
        {10, "-1 "},   // BeepOnInput
        {17, " 40 "},  // NumFields
        {18, " 9 "},   // Delimiter: the code of TAB
        {19, c.KeyAppTitle},
        {21, " 0 "},  // KeyAppSpecified
        {24, c.DdeCommand},
        {25, c.KeyTransTable[0]},
        {280, c.KeyTransTable[255]},
        {281, "Ignore"},       // PreInputTable 0
        {294, "Void Record"},  // PreInputTable 13
        {282, " 254"},         // PreInputTable 1: a character-code line
        {347, " 32"},          // PreInputTable 66 holds a blank
        {537, " 3 "},          // DdeTransTable character 1
        {1048, " 0 "},         // LogTransTable character 256
        {1049, c.StringCaption[1]},
        {1050, c.FieldFilter[1]},
        {1051, " 7 "},  // FieldLength 1
        {1052, c.FieldFilter[21]},
        {1053, " 147 "},  // FieldLength 21
        {1054, c.FieldFormat[1]},
        {1055, c.FieldFormat[21]},
        {1182, c.StringCaption[20]},
        {1188, c.FieldFormat[40]},
        {1189, c.LogFileName},
        {1190, "-1 "},  // MinimizeOnActivation
        {1199, " 0 "},  // BufLinkStripCrLf
        {1200, c.DateTimeFormat},
        {1203, " 99999999 "},  // TimerInterval
        {1204, " 9 "},         // TimerOptions
        {1207, " 1 "},         // HotKeyAction 0
        {1208, " 1089 "},      // HotKeyCode 0
        {1306, " 1138 "},      // HotKeyCode 49
        {1307, c.FieldExpression[1]},
        {1346, c.FieldExpression[40]},
        {1347, " 4 "},    // length of AckString
        {1349, " 11 "},   // length of RecordPreamble
        {1350, " 5 "},    // length of StartOfRecordChars
        {1352, " 257 "},  // length of StringText 1
        {1353, " 8 "},    // length of FieldPostamble 1
        {1412, " 8 "},    // length of HotKeyString 0
        {1461, " 9 "},    // length of HotKeyString 49
    };
    for (const auto& e : expected) EXPECT_EQ(line(e.number), e.text) << "line " << e.number;

    // Up to line 1461 every line ends in CR LF and no other CR or LF occurs.
    size_t rawStart = 0;
    for (int n = 0; n < 1461; ++n) rawStart = bytes.find("\r\n", rawStart) + 2;
    const std::string head = bytes.substr(0, rawStart);
    for (size_t i = 0; i < head.size(); ++i) {
        if (head[i] == '\r') {
            EXPECT_EQ(head[i + 1], '\n') << "byte " << i;
        }
        if (head[i] == '\n') {
            EXPECT_EQ(head[i - 1], '\r') << "byte " << i;
        }
    }

    // The raw block follows at once, in its own order, then the topic and the delay digits.
    std::string tail =
        c.StartOfRecordChars + c.EndOfRecordChars + c.AckString + c.TimerString + c.RecordPreamble;
    for (int n = 1; n <= 20; ++n) tail += c.StringText[n];
    for (int k = 1; k <= 40; ++k) tail += c.FieldPostamble[k];
    for (int n = 0; n < 50; ++n) tail += c.HotKeyString[n];
    tail += c.DdeTopic + "\r\n25\r\n";
    EXPECT_EQ(bytes.substr(rawStart), tail);
}

}  // namespace
}  // namespace tessaron
