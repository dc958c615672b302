#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fakes/fake_keyboard_injector.h"
#include "transfer/keystrokes/key_names.h"
#include "transfer/keystrokes/macro_parser.h"

namespace tessaron {
namespace {

std::vector<int> Entries(const KeyQueue& queue) {
    std::vector<int> entries;
    entries.reserve(static_cast<size_t>(queue.Count()));
    for (int i = 0; i < queue.Count(); ++i) entries.push_back(queue[i]);
    return entries;
}

struct ParseCase {
    std::string Macro;
    uint16_t Code;
    std::vector<int> Queue;  // checked when Code is 0
};

class MacroParserTest : public ::testing::Test {
protected:
    FakeKeyboardInjector keyboard;
    KeyQueue queue;
    MacroParser parser{keyboard, queue};
};

TEST_F(MacroParserTest, ParsesEveryElementIntoTheQueue) {
    const std::vector<ParseCase> cases = {
        {"abc", 0, {65, 66, 67}},
        {"Abc", 0, {16, 65, 16, 66, 67}},
        {"~", 0, {13}},
        {"{ENTER 3}", 0, {13, 13, 13}},
        {"{enter}", 0, {13}},
        {"{Enter  2 and more}", 0, {13, 13}},
        {"{}}", 0, {16, 221, 16}},
        {"{{}", 0, {16, 219, 16}},
        {"{+}", 0, {16, 187, 16}},
        {"{~}", 0, {16, 192, 16}},
        {"{(}", 0, {16, 57, 16}},
        {"{} 2}", 0, {16, 221, 221, 16}},
        {"{a 3}", 0, {65, 65, 65}},
        {"{A 2}", 0, {16, 65, 65, 16}},
        {"{a 2.5}", 0, {65, 65}},  // halves round to the even neighbour
        {"{a 3.5}", 0, {65, 65, 65, 65}},
        {"{a &H3}", 0, {65, 65, 65}},
        {"+(ab)", 0, {16, 65, 66, 16}},
        {"^c", 0, {17, 67, 17}},
        {"%f", 0, {18, 70, 18}},
        {"+^a", 0, {16, 17, 65, 17, 16}},
        {"+A", 0, {16, 16, 65, 16, 16}},
        {"a+", 0, {65, 16, 16}},
        {"a)b", 0, {65, 16, 48, 16, 66}},
        {"a}b", 0, {65, 16, 221, 16, 66}},
        {"(a(b)c)", 0, {65, 66, 67}},
        {"{BREAK}", 0, {19}},
        {"{F16}{NUMPAD9}{bksp}", 0, {127, 105, 8}},
        {"{ENTER }", 4, {}},
        {"{ENTER 0.4}", 4, {}},
        {"{ENTER x}", 4, {}},
        {"{ ENTER}", 2, {}},
        {"{ }", 2, {}},
        {"{FOO}", 2, {}},
        {"{}", 1, {}},
        {"{ENTER", 1, {}},
        {"{ENTER 3", 1, {}},
        {"(ab", 3, {}},
        {"(+", 3, {}},
        {"+(a{FOO})", 2, {}},
        {"{a -1}", 5, {}},
        {"{a 1E9}", 5, {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.Macro);
        EXPECT_EQ(parser.ParseMacro(c.Macro), c.Code);
        if (c.Code == 0) {
            EXPECT_EQ(Entries(queue), c.Queue);
        }
    }
}

TEST_F(MacroParserTest, TheQueueHolds4096Entries) {
    struct SizeCase {
        std::string Macro;
        uint16_t Code;
    };
    const std::vector<SizeCase> cases = {
        {std::string(4096, 'a'), 0},
        {std::string(4097, 'a'), 5},
        {std::string(1365, 'A') + "a", 0},  // 4095 + 1 entries
        {std::string(1366, 'A'), 5},        // three entries each
        {"{a 4096}", 0},
        {"{a 4097}", 5},
        {"{A 4094}", 0},
        {"{A 4095}", 5},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.Macro.substr(0, 12) + " (" + std::to_string(c.Macro.size()) + ")");
        EXPECT_EQ(parser.ParseMacro(c.Macro), c.Code);
        if (c.Code == 0) {
            EXPECT_EQ(queue.Count(), 4096);
        }
    }
}

TEST_F(MacroParserTest, DeeplyNestedGroupsDoNotExhaustTheStack) {
    const std::string macro = std::string(200000, '(') + "a" + std::string(200000, ')');
    EXPECT_EQ(parser.ParseMacro(macro), 0);
    EXPECT_EQ(Entries(queue), std::vector<int>{65});
    EXPECT_EQ(parser.ParseMacro(std::string(200000, '(')), 3);
}

TEST_F(MacroParserTest, CharactersTheLayoutCannotTypePlainly) {
    keyboard.Missing = {0xB5};  // micro sign
    keyboard.NeedAltGr = {'@'};
    // Without another way: a key that types nothing, and the AltGr key without AltGr.
    EXPECT_EQ(parser.ParseMacro("\xB5@"), 0);
    EXPECT_EQ(Entries(queue), (std::vector<int>{16, 255, 16, 'Q'}));
    // With one: the characters themselves.
    keyboard.DirectTyping = true;
    EXPECT_EQ(parser.ParseMacro("\xB5+@{\xB5 2}"), 0);
    EXPECT_EQ(Entries(queue), (std::vector<int>{0x1B5, 16, 0x140, 16, 0x1B5, 0x1B5}));
}

TEST_F(MacroParserTest, LookupKeyNamesAndSingleCharacters) {
    struct LookupCase {
        std::string Name;
        std::optional<QueuedKey> Key;
    };
    const std::vector<LookupCase> cases = {
        {"ENTER", QueuedKey{13, false}},
        {"esc", QueuedKey{27, false}},
        {"ScrolLock", QueuedKey{145, false}},
        {"F1", QueuedKey{112, false}},
        {"NUMPAD0", QueuedKey{96, false}},
        {"DEL", QueuedKey{46, false}},
        {"a", QueuedKey{65, false}},
        {"A", QueuedKey{65, true}},
        {"~", QueuedKey{192, true}},
        {"F17", std::nullopt},
        {"SPACE", std::nullopt},
        {"SHIFT", std::nullopt},
        {"", std::nullopt},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(parser.LookupKey(c.Name), c.Key);
    }
}

TEST(KeyNameTable, HoldsFiftyOneDistinctNames) {
    std::set<std::string_view> names;
    for (const KeyName& key : KeyNameTable()) {
        names.insert(key.Name);
        EXPECT_NE(key.VirtualKey, 0) << key.Name;
        EXPECT_EQ(KeyNameCode(key.Name), key.VirtualKey) << key.Name;
    }
    EXPECT_EQ(names.size(), 51u);
    EXPECT_EQ(KeyNameCode(" pgdn "), 34);
}

}  // namespace
}  // namespace tessaron
