#include <gtest/gtest.h>

#include "setup/key_picker.h"

namespace tessaron {
namespace {

struct PickCase {
    std::string Name;
    KeyModifiers Modifiers;
    std::string Expect;
};

const PickCase Picks[] = {
    {"ENTER", {false, true, false}, "^{ENTER}"},
    {"+", {}, "{+}"},
    {"SPACE", {false, false, true}, "% "},
    {"F1", {true, true, true}, "%^+{F1}"},
    {"NUL", {true, true, true}, "NUL"},
    {"\xc8", {false, true, false}, "\xc8"},  // code 200 drops the prefix
    {"a", {true, false, true}, "%+a"},
    {"~", {}, "{~}"},
    {"(", {false, true, false}, "^{(}"},
    {"]", {}, "{]}"},
    {"\x7e", {}, "{~}"},
    {"PGDN", {true, false, false}, "+{PGDN}"},
    {"\xa1", {true, false, false}, "\xa1"},
    {"SPACE", {}, " "},
};

TEST(KeyPicker, GivesTheKeystrokeInMacroNotation) {
    for (const PickCase& p : Picks) EXPECT_EQ(PickedKeystroke(p.Name, p.Modifiers), p.Expect) << p.Name;
}

TEST(KeyPicker, OkMarksTheConfigurationChanged) {
    Configuration config;
    EXPECT_EQ(ConfirmKeyPick(config, "TAB", {}), "{TAB}");
    EXPECT_TRUE(config.ConfigChanged);
}

TEST(KeyPicker, ListsNulFirstOnlyWhenOffered) {
    const auto with = KeyPickerEntries(true);
    const auto without = KeyPickerEntries(false);
    ASSERT_EQ(with.size(), 228u);
    ASSERT_EQ(without.size(), 227u);
    EXPECT_EQ(with[0], "NUL");
    EXPECT_EQ(without[0], "SPACE");
    EXPECT_EQ(with[16], "HELP");
    EXPECT_EQ(with[22], "PRTSC");
    EXPECT_EQ(with[23], "F1");
    EXPECT_EQ(with[38], "F16");
    EXPECT_EQ(with[39], "!");
    EXPECT_EQ(with[132], "~");
    EXPECT_EQ(with[133], "\xa1");
    EXPECT_EQ(with[227], "\xff");
}

}  // namespace
}  // namespace tessaron
