#include <gtest/gtest.h>

#include "transfer/dde/execute_string.h"
#include "transfer/dde/output_string.h"

namespace tessaron {
namespace {

TEST(ParseOutputString, QuotedTextAndCodes) {
    struct Case {
        const char* Args;
        std::string Result;
    };
    const Case cases[] = {
        {"'ABC',13,10", "ABC\r\n"},
        {"65 66", "AB"},
        {"300", ","},
        {"256", std::string(1, '\0')},
        {"'12'", "12"},
        {"7'x'", "\x07x"},
        {"'a''b'", "ab"},
        {"39", "'"},
        {"'open", "open"},
        {"", ""},
        {"a;b", ""},
        {"1;;2", "\x01\x02"},
        {"'A, B' 67", "A, BC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args);
        EXPECT_EQ(ParseOutputString(c.Args), c.Result);
    }
}

TEST(NormaliseExecuteString, TrimsCutsAndTurnsBracketsIntoBraces) {
    struct Case {
        const char* Input;
        const char* Command;
        const char* Original;
    };
    const Case cases[] = {
        {"  [beep]  ", "{BEEP}", "[beep]  "},
        {"{Send(Ab)} tail", "{SEND(AB)}", "{Send(Ab)} tail"},
        {"{beep", "{BEEP", "{beep"},
        {"x]y}z", "X]Y}", "x]y}z"},
        {"[a]", "{A}", "[a]"},
        {"]", "}", "]"},
        {"   ", "", ""},
        {"caf\xe9}", "CAF\xc9}", "caf\xe9}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Input);
        const NormalisedCommand n = NormaliseExecuteString(c.Input);
        EXPECT_EQ(n.Command, c.Command);
        EXPECT_EQ(n.Original, c.Original);
    }
}

}  // namespace
}  // namespace tessaron
