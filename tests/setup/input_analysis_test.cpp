#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/input_analysis.h"

namespace tessaron {
namespace {

struct GuessCase {
    std::string Sample;
    RecordGuess Guess;
    int Fields;
    int RecordLength;
    std::string Delimiter;
    std::string Description;
};

class Guesses : public ::testing::TestWithParam<GuessCase> {};

TEST_P(Guesses, DescribeTheSampleAndWriteTheStructureOnYes) {
    const GuessCase& gc = GetParam();
    const InputAnalysis a = AnalyzeInput(gc.Sample);
    EXPECT_EQ(a.Guess, gc.Guess);
    EXPECT_EQ(a.Fields, gc.Fields);
    EXPECT_EQ(a.RecordLength, gc.RecordLength);
    EXPECT_EQ(a.Description, gc.Description);
    EXPECT_EQ(AnalysisQuestion(a), gc.Description + "\r\rConfigure Tessaron Using these Settings?");

    Configuration c;
    c.Delimiter = "#";
    c.FieldLength[1] = 7;
    c.FieldExpression[1] = "field(1)*2";
    ASSERT_TRUE(GuessFitsConfiguration(a));
    ApplyAnalysis(c, a);
    static constexpr int events[] = {0, 1, 0, 2};
    static constexpr int structures[] = {0, 0, 1, 2};
    EXPECT_EQ(c.EndOfRecordEvent, events[static_cast<int>(gc.Guess)]);
    EXPECT_EQ(c.RecordStructure, structures[static_cast<int>(gc.Guess)]);
    EXPECT_EQ(c.NumFields, gc.Fields);
    EXPECT_EQ(c.RecordLength, gc.RecordLength);
    EXPECT_EQ(c.Delimiter, gc.Delimiter);
    EXPECT_EQ(c.FieldLength[1], 7);
    EXPECT_EQ(c.FieldExpression[1], "field(1)*2");
    EXPECT_TRUE(c.ConfigChanged);
}

const std::string Forty(45, ',');

INSTANTIATE_TEST_SUITE_P(
    Samples, Guesses,
    ::testing::Values(GuessCase{"12.5\r\n", RecordGuess::SingleFieldCr, 1, 5, "#",
                                "Single Field Records with Cr or CrLf at end of record."},
                      GuessCase{"1,2,3\r", RecordGuess::DelimitedCr, 3, 6, ",",
                                "Comma delimited records with  3 fields and Cr or CrLf at end of record."},
                      GuessCase{"A  B C\r", RecordGuess::DelimitedCr, 3, 7, " ",
                                "Space delimited records with  3 fields and Cr or CrLf at end of record."},
                      GuessCase{"1\t2\r", RecordGuess::DelimitedCr, 2, 4, "\t",
                                "Tab delimited records with  2 fields and Cr or CrLf at end of record."},
                      GuessCase{"1*2*3*4\r1,2\r", RecordGuess::DelimitedCr, 4, 8, "*",
                                "Asterisk delimited records with  4 fields and Cr or CrLf at end of record."},
                      GuessCase{"1234567890", RecordGuess::SingleFieldTimed, 1, 10, "#",
                                "Single Field Records with time delay between records."},
                      GuessCase{"1,2", RecordGuess::FixedLength, 3, 3, "#",
                                " 3 byte fixed length records with  3 field(s)."},
                      GuessCase{"1" + Forty + "\r", RecordGuess::DelimitedCr, 40, 47, ",",
                                "Comma delimited records with  40 fields and Cr or CrLf at end of record."}));

// The fields the guess sets up for records ended by CR come out clean: an empty first field
// (before the first blank) is ignored, and the first and last fields keep printable characters
// only, so neither the CR nor the LF of CR LF stays in a field. A filter of the field's own stays.
TEST(Guesses, FieldsOfRecordsEndedByCrAreFilteredOfTheRecordsEnd) {
    struct Case {
        std::string Sample;
        std::vector<std::string> Filters;  // fields 1.. after the guess ("C": untouched)
        std::string Described;
    };
    const Case cases[] = {
        {"   12.50 g\r\n",
         {"I", "C", "T"},
         "Space delimited records with  3 fields and Cr or CrLf at end of record."},
        {"\n   12.50 g\r\n",
         {"I", "C", "T"},
         "Space delimited records with  3 fields and Cr or CrLf at end of record."},
        {"1,2,3\r\n",
         {"T", "C", "T"},
         "Comma delimited records with  3 fields and Cr or CrLf at end of record."},
        {",2\r", {"I", "T"}, "Comma delimited records with  2 fields and Cr or CrLf at end of record."},
        {"12.5\r\n", {"T"}, "Single Field Records with Cr or CrLf at end of record."},
        {"1,2", {"C", "C", "C"}, " 3 byte fixed length records with  3 field(s)."},
        {"12.5", {"C"}, "Single Field Records with time delay between records."},
    };
    for (const Case& k : cases) {
        const InputAnalysis a = AnalyzeInput(k.Sample);
        EXPECT_EQ(a.Description, k.Described) << k.Sample;  // the guess's texts stay as they are
        Configuration c;
        ApplyAnalysis(c, a);
        for (size_t n = 1; n <= k.Filters.size(); ++n)
            EXPECT_EQ(c.FieldFilter[n], k.Filters[n - 1]) << k.Sample << " field " << n;
    }
    Configuration own;
    own.FieldFilter[1] = "N";
    own.FieldFilter[3] = "B";
    ApplyAnalysis(own, AnalyzeInput("   12.50 g\r\n"));
    EXPECT_EQ(own.FieldFilter[1], "N");
    EXPECT_EQ(own.FieldFilter[3], "B");
}

TEST(Guesses, OnlyTheTextBeforeTheFirstCrCounts) {
    const InputAnalysis a = AnalyzeInput("12\r1,2,3\r");
    EXPECT_EQ(a.Guess, RecordGuess::SingleFieldCr);
    EXPECT_EQ(a.RecordLength, 3);
}

TEST(Guesses, ARecordLongerThanTheConfigurationHoldsIsNotWritten) {
    const InputAnalysis a = AnalyzeInput(std::string(40000, 'x'));
    EXPECT_EQ(a.RecordLength, 40000);
    EXPECT_FALSE(GuessFitsConfiguration(a));
    EXPECT_TRUE(GuessFitsConfiguration(AnalyzeInput(std::string(32766, 'x'))));
}

}  // namespace
}  // namespace tessaron
