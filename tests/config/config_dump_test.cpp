#include "config/config_dump.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

TEST(ConfigDump, QuotesEveryByteOutsidePrintableAscii) {
    struct Case {
        std::string bytes;
        const char* quoted;
    } cases[] = {
        {"", R"("")"},
        {"plain text ~", R"("plain text ~")"},
        {"back\\slash \"quoted\"", R"("back\\slash \"quoted\"")"},
        {"\r\n\t", R"("\r\n\t")"},
        {std::string("\0\x01\x1f\x7f", 4), R"("\x00\x01\x1f\x7f")"},
        {"\x80\xa0\xff", R"("\x80\xa0\xff")"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuoteBytes(c.bytes), c.quoted);
}

TEST(ConfigDump, FlagsAndNumbersAreWrittenInTheirOwnForms) {
    Configuration c;
    c.BeepOnInput = true;
    c.ComPort = 12;
    c.HotKeyCode[0] = -1;
    const std::string dump = DumpConfiguration(c);
    for (const char* line : {"\nBeepOnInput=true\n", "ComPort=12\n", "\nHotKeyCode[0]=-1\n",
                             "\nAlwaysOnTop=false\n", "\nDelimiter=\",\"\n"})
        EXPECT_NE(dump.find(line), std::string::npos) << line;
    EXPECT_EQ(dump.substr(0, 10), "ComPort=12");
}

}  // namespace
}  // namespace tessaron
