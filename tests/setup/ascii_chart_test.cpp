#include <gtest/gtest.h>

#include "setup/ascii_chart.h"

namespace tessaron {
namespace {

using namespace std::string_literals;

TEST(AsciiChart, LinesShowCodeCharacterAndControlName) {
    const auto lines = AsciiChartLines();
    EXPECT_EQ(lines[0], " 0\t    NUL");
    EXPECT_EQ(lines[9], " 9\t    TAB");
    EXPECT_EQ(lines[13], " 13   \t\rCR    ");
    EXPECT_EQ(lines[27],
              " 27   \t\x1b"
              "ESC   ");
    EXPECT_EQ(lines[32], " 32   \t    ");
    EXPECT_EQ(lines[65], " 65   \tA   ");
    EXPECT_EQ(lines[255], " 255   \t\xff   ");
}

struct ChartCase {
    size_t Line;
    std::vector<std::string> Extra;
    std::string Expect;
};

TEST(AsciiChart, ResultCountsTheCallersExtraLinesOnTop) {
    const ChartCase cases[] = {
        {0, {}, "\0"s},
        {27, {}, "\x1b"},
        {255, {}, "\xff"},
        {0, PreInputChartExtraLines, " Ignore"},
        {1, PreInputChartExtraLines, " Void Record"},
        {2, PreInputChartExtraLines, "\0"s},
        {15, PreInputChartExtraLines, "\r"},
        {257, PreInputChartExtraLines, "\xff"},
    };
    for (const ChartCase& c : cases) EXPECT_EQ(AsciiChartPick(c.Line, c.Extra), c.Expect) << c.Line;
}

TEST(AsciiChart, OkMarksTheConfigurationChanged) {
    Configuration config;
    EXPECT_EQ(ConfirmAsciiChart(config, 65, {}), "A");
    EXPECT_TRUE(config.ConfigChanged);
}

}  // namespace
}  // namespace tessaron
