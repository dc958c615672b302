#include <gtest/gtest.h>

#include "runtime/output_strings.h"

namespace tessaron {
namespace {

TEST(OutputStrings, OnlyStringsWithTextGetAButtonAndCloseTheGaps) {
    Configuration config;
    EXPECT_TRUE(VisibleStringButtons(config).empty());
    config.StringText[3] = "a";
    config.StringText[1] = "b";
    config.StringText[20] = std::string(1, '\0');
    EXPECT_EQ(VisibleStringButtons(config), (std::vector<int>{1, 3, 20}));
    EXPECT_EQ(StringButtonTop(1), ButtonRowTop + StringButtonHeight);
    EXPECT_EQ(StringButtonTop(2) - StringButtonTop(1), StringButtonHeight);
}

}  // namespace
}  // namespace tessaron
