// Setting members by name from listing lines: the inverse of the listing.
#include "config/config_assign.h"

#include <gtest/gtest.h>

#include <sstream>

#include "config/config_dump.h"

namespace tessaron {
namespace {

TEST(ConfigAssign, UnquoteGivesBackWhatQuoteWroteForEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string problem;
    EXPECT_EQ(UnquoteBytes(QuoteBytes(all), &problem), all) << problem;
    EXPECT_EQ(UnquoteBytes("\"\\x4A\\x4a\"", &problem), "JJ");
    EXPECT_EQ(UnquoteBytes("\"\"", &problem), "");
    EXPECT_FALSE(UnquoteBytes("\"a\"b\"", &problem));
    EXPECT_FALSE(UnquoteBytes("\"ends in \\\"", &problem));
}

// Every line of a listing, set onto a fresh configuration, gives the same listing.
TEST(ConfigAssign, EveryListedLineSetsItsMember) {
    Configuration source;
    source.ResetToDefaults();
    source.ComPort = 7;
    source.InBufferSize = 131072;
    source.BufLinkStripCrLf = false;
    source.HotKeyString[49] = std::string("\0\xff", 2);
    source.KeyTransTable[255] = "{F12}";
    source.PreInputTable[0] = "Ignore";
    source.LogTransTable[65] = 'B';
    Configuration target;
    target.ResetToDefaults();
    std::istringstream lines(DumpConfiguration(source));
    for (std::string line; std::getline(lines, line);) EXPECT_EQ(AssignConfigLine(target, line), "") << line;
    EXPECT_EQ(DumpConfiguration(target), DumpConfiguration(source));
}

}  // namespace
}  // namespace tessaron
