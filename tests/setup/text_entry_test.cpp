#include <gtest/gtest.h>

#include <optional>

#include "fakes/fake_clipboard.h"
#include "setup/text_entry.h"

namespace tessaron {
namespace {

using namespace std::string_literals;

constexpr int KeyPress = -1;  // a case with this mask is a typed character, not a key-down

struct EntryCase {
    const char* Name;
    std::string Stored;
    TextSelection Selection;
    int Key;                       // virtual-key code, or the typed character code
    int Mask;                      // shift mask, or KeyPress
    std::string Internal, System;  // the clipboards before
    std::string ExpectStored;
    std::optional<BoxEdit> ExpectBox;
    bool ExpectConsumed;
    std::string ExpectInternal, ExpectSystem;
    size_t MaxLength = NoLengthLimit;
    bool ExpectRefused = false;
};

const EntryCase Cases[] = {
    {"CtrlDeleteCutsEverythingFromTheCaret",
     "ABCDE",
     {2, 0},
     vk::Delete,
     CtrlMask,
     "",
     "",
     "AB",
     BoxEdit{2, 3, ""},
     false,
     "",
     ""},
    {"CtrlDeleteWithASelectionRemovesOnlyIt",
     "ABCDE",
     {1, 2},
     vk::Delete,
     CtrlMask,
     "",
     "",
     "ADE",
     BoxEdit{1, 2, ""},
     false,
     "",
     ""},
    {"ShiftDeleteCutsToTheInternalClipboardOnly",
     "A\0BC"s,
     {1, 2},
     vk::Delete,
     ShiftMask,
     "old",
     "sys",
     "AC",
     BoxEdit{1, 2, ""},
     true,
     "\0B"s,
     "sys"},
    {"ShiftDeleteWithoutSelectionRemovesTheCharacterBeforeTheCaret",
     "ABCD",
     {2, 0},
     vk::Delete,
     ShiftMask,
     "",
     "",
     "ACD",
     BoxEdit{1, 1, ""},
     false,
     "",
     ""},
    {"ShiftDeleteAtTheStartChangesNothing",
     "ABCD",
     {0, 0},
     vk::Delete,
     ShiftMask,
     "i",
     "s",
     "ABCD",
     std::nullopt,
     false,
     "i",
     "s"},
    {"DeleteRemovesTheCharacterAfterTheCaret",
     "A\0C"s,
     {0, 0},
     vk::Delete,
     0,
     "",
     "",
     "\0C"s,
     BoxEdit{0, 1, ""},
     false,
     "",
     ""},
    {"DeleteAtTheEndChangesNothing", "AB", {2, 0}, vk::Delete, 0, "", "", "AB", std::nullopt, false, "", ""},
    {"AltDeleteRemovesTheSelection",
     "ABCD",
     {0, 2},
     vk::Delete,
     AltMask,
     "",
     "",
     "CD",
     BoxEdit{0, 2, ""},
     false,
     "",
     ""},
    {"AltBackspaceIsSwallowed", "ABC", {2, 0}, vk::Back, AltMask, "", "", "ABC", std::nullopt, true, "", ""},
    {"PlainBackspaceGoesOnToTheKeyPress",
     "ABC",
     {2, 0},
     vk::Back,
     0,
     "",
     "",
     "ABC",
     std::nullopt,
     false,
     "",
     ""},
    {"EnterInsertsCrLfOverTheSelection",
     "ABC",
     {1, 1},
     vk::Return,
     0,
     "",
     "",
     "A\r\nC",
     BoxEdit{1, 1, "\r\n"},
     true,
     "",
     ""},
    {"EnterWithCtrlInsertsCrLfToo",
     "",
     {0, 0},
     vk::Return,
     CtrlMask,
     "",
     "",
     "\r\n",
     BoxEdit{0, 0, "\r\n"},
     true,
     "",
     ""},
    {"CtrlCCopiesTheStoredCharactersToBothClipboards",
     "X\0Y"s,
     {0, 3},
     vk::C,
     CtrlMask,
     "",
     "sys",
     "X\0Y"s,
     std::nullopt,
     true,
     "X\0Y"s,
     "X\0Y"s},
    {"CtrlInsertCopiesToo",
     "ABCD",
     {1, 2},
     vk::Insert,
     CtrlMask,
     "",
     "",
     "ABCD",
     std::nullopt,
     true,
     "BC",
     "BC"},
    {"CtrlShiftCIsNoCopy",
     "ABCD",
     {1, 2},
     vk::C,
     CtrlMask | ShiftMask,
     "i",
     "s",
     "ABCD",
     std::nullopt,
     false,
     "i",
     "s"},
    {"ShiftInsertPastesTheSystemTextAsItIs",
     "AB",
     {1, 0},
     vk::Insert,
     ShiftMask,
     "i\0"s,
     "pq",
     "ApqB",
     BoxEdit{1, 0, "pq"},
     true,
     "i\0"s,
     "pq"},
    {"ShiftInsertWithAnEmptySystemClipboardIsConsumedAndChangesNothing",
     "AB",
     {0, 1},
     vk::Insert,
     ShiftMask,
     "i",
     "",
     "AB",
     std::nullopt,
     true,
     "i",
     ""},
    {"CtrlVPastesTheInternalClipboardShowingNulAs255",
     "AB",
     {1, 0},
     vk::V,
     CtrlMask,
     "\0\x1b"s,
     "s",
     "A\0\x1b"
     "B"s,
     BoxEdit{1, 0, "\xff\x1b"},
     true,
     "\0\x1b"s,
     "s"},
    {"CtrlVWithAnEmptyInternalClipboardDeletesTheSelection",
     "ABCD",
     {1, 2},
     vk::V,
     CtrlMask,
     "",
     "s",
     "AD",
     BoxEdit{1, 2, ""},
     true,
     "",
     "s"},
    {"CtrlXDoesNothing", "ABCD", {1, 2}, 'X', CtrlMask, "i", "s", "ABCD", std::nullopt, false, "i", "s"},
    {"PlainCGoesOnToTheKeyPress", "AB", {0, 0}, vk::C, 0, "", "", "AB", std::nullopt, false, "", ""},
    {"TypedCtrlXCharacterIsDropped",
     "ABCD",
     {1, 2},
     24,
     KeyPress,
     "",
     "",
     "ABCD",
     std::nullopt,
     true,
     "",
     ""},
    {"TypedControlCodeIsDropped", "AB", {1, 0}, 1, KeyPress, "", "", "AB", std::nullopt, true, "", ""},
    {"BackspaceAtTheStartChangesNothing",
     "AB",
     {0, 0},
     8,
     KeyPress,
     "",
     "",
     "AB",
     std::nullopt,
     false,
     "",
     ""},
    {"BackspaceRemovesTheCharacterBeforeTheCaret",
     "A\0B"s,
     {2, 0},
     8,
     KeyPress,
     "",
     "",
     "AB",
     BoxEdit{1, 1, ""},
     false,
     "",
     ""},
    {"BackspaceRemovesTheSelection",
     "ABCD",
     {1, 2},
     8,
     KeyPress,
     "",
     "",
     "AD",
     BoxEdit{1, 2, ""},
     false,
     "",
     ""},
    {"TypingOverASelectionReplacesIt",
     "A\0\0D"s,
     {1, 2},
     'x',
     KeyPress,
     "",
     "",
     "AxD",
     BoxEdit{1, 2, "x"},
     false,
     "",
     ""},
    {"TypingACodeAbove127StoresThatByte",
     "",
     {0, 0},
     200,
     KeyPress,
     "",
     "",
     "\xc8",
     BoxEdit{0, 0, "\xc8"},
     false,
     "",
     ""},
    {"ASelectionBeyondTheStringIsCutBackToIt",
     "AB",
     {1, 9},
     'x',
     KeyPress,
     "",
     "",
     "Ax",
     BoxEdit{1, 1, "x"},
     false,
     "",
     ""},
    // A box with a length limit refuses a whole insertion that would not fit.
    {"TypingIntoAFullBoxIsRefused",
     "ABC",
     {3, 0},
     'x',
     KeyPress,
     "",
     "",
     "ABC",
     std::nullopt,
     true,
     "",
     "",
     3,
     true},
    {"TypingOverASelectionInAFullBoxFits",
     "ABC",
     {0, 1},
     'x',
     KeyPress,
     "",
     "",
     "xBC",
     BoxEdit{0, 1, "x"},
     false,
     "",
     "",
     3},
    {"EnterThatWouldNotFitIsRefusedAsAWhole",
     "AB",
     {2, 0},
     vk::Return,
     0,
     "",
     "",
     "AB",
     std::nullopt,
     true,
     "",
     "",
     3,
     true},
    {"APasteThatWouldNotFitIsRefusedAsAWhole",
     "AB",
     {1, 0},
     vk::V,
     CtrlMask,
     "123",
     "",
     "AB",
     std::nullopt,
     true,
     "123",
     "",
     4,
     true},
    {"APasteThatFitsExactlyIsTaken",
     "AB",
     {1, 0},
     vk::V,
     CtrlMask,
     "12",
     "",
     "A12B",
     BoxEdit{1, 0, "12"},
     true,
     "12",
     "",
     4},
};

class TextEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(TextEntry, KeepsTheStoredStringAndTheBoxInStep) {
    const EntryCase& c = GetParam();
    std::string internal = c.Internal;
    FakeClipboard system;
    system.PlainText = c.System;
    const TextEntryResult r =
        c.Mask == KeyPress
            ? TextEntryKeyPress(c.Stored, c.Selection, c.Key, c.MaxLength)
            : TextEntryKeyDown(c.Stored, c.Selection, c.Key, c.Mask, {internal, system}, c.MaxLength);
    EXPECT_EQ(r.Stored, c.ExpectStored);
    EXPECT_EQ(r.Box, c.ExpectBox);
    EXPECT_EQ(r.Consumed, c.ExpectConsumed);
    EXPECT_EQ(r.Refused, c.ExpectRefused);
    EXPECT_EQ(internal, c.ExpectInternal);
    EXPECT_EQ(system.PlainText, c.ExpectSystem);
}

INSTANTIATE_TEST_SUITE_P(Keys, TextEntry, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Applies a result to a box text the way the widget does.
std::string Applied(std::string box, const TextEntryResult& r) {
    if (r.Box) box.replace(r.Box->Start, r.Box->Removed, r.Box->Shown);
    return box;
}

TEST(TextEntryClipboard, ANulCopiedWithCtrlCComesBackWithCtrlVButAsTextWithShiftInsert) {
    std::string internal;
    FakeClipboard system;
    const std::string stored = "A\0B"s;
    TextEntryKeyDown(stored, {0, 3}, vk::C, CtrlMask, {internal, system});
    // The system clipboard holds text; the platform's clipboard is free to lose the NUL.
    system.PlainText = "A";

    TextEntryResult r = TextEntryKeyDown("", {0, 0}, vk::V, CtrlMask, {internal, system});
    EXPECT_EQ(r.Stored, "A\0B"s);
    EXPECT_EQ(Applied("", r),
              "A\xff"
              "B");
    r = TextEntryKeyDown(r.Stored, {3, 0}, vk::Insert, ShiftMask, {internal, system});
    EXPECT_EQ(r.Stored, "A\0BA"s);
}

TEST(TextEntryClipboard, ShiftDeleteLeavesTheOlderSystemTextForShiftInsert) {
    std::string internal;
    FakeClipboard system;
    system.PlainText = "older";
    TextEntryResult r = TextEntryKeyDown("cut me", {0, 3}, vk::Delete, ShiftMask, {internal, system});
    EXPECT_EQ(r.Stored, " me");
    r = TextEntryKeyDown(r.Stored, {0, 0}, vk::Insert, ShiftMask, {internal, system});
    EXPECT_EQ(r.Stored, "older me");
    r = TextEntryKeyDown(r.Stored, {0, 0}, vk::V, CtrlMask, {internal, system});
    EXPECT_EQ(r.Stored, "cutolder me");
}

}  // namespace
}  // namespace tessaron
