// The hot key editor's rules and its key picker.
#include <gtest/gtest.h>

#include "setup/hot_key_editor.h"

namespace tessaron {
namespace {

TEST(HotKeyEditor, ListsTheFourteenActionsInCodeOrderWithTheirExactTexts) {
    const std::vector<std::string> expected = {"None",
                                               "Transmit String",
                                               "Issue BREAK Signal",
                                               "Toggle DTR for 100ms",
                                               "Enable  Timer",
                                               "Disable Timer",
                                               "Raise DTR Line",
                                               "Lower DTR Line",
                                               "Raise RTS Line",
                                               "Lower RTS Line",
                                               "Reset Tessaron",
                                               "Suspend Tessaron",
                                               "Enable  Tessaron",
                                               "Enable For 1 Data Record"};
    EXPECT_EQ(HotKeyActionTexts(), expected);
    const std::vector<std::string> numbers = HotKeyNumberTexts();
    ASSERT_EQ(numbers.size(), 50u);
    EXPECT_EQ(numbers.front(), "1");
    EXPECT_EQ(numbers.back(), "50");
}

TEST(HotKeyEditor, KeyTextsPutAltCtrlShiftInThisOrderBeforeTheKeyName) {
    const struct {
        int16_t Code;
        const char* Text;
    } cases[] = {
        {0, "None"},
        {6 * 256 + 112, "ALT+CTRL+F1"},
        {1648, "ALT+CTRL+F1"},
        {7 * 256 + 'J', "ALT+CTRL+SHIFT+J"},
        {5 * 256 + 117, "ALT+SHIFT+F6"},
        {1 * 256 + 117, "SHIFT+F6"},
        {2 * 256 + 0, "CTRL+None"},
        {13, "ENTER"},
        {4 * 256 + 106, "ALT+Gray *"},
        {3 * 256 + 96, "CTRL+SHIFT+NumPad 0"},
        {42, "PRTSC"},
    };
    for (const auto& c : cases) EXPECT_EQ(HotKeyText(c.Code), c.Text) << c.Code;
}

TEST(HotKeyEditor, SelectingANumberShowsItsEntryAndActionsDecideWhatIsShown) {
    Configuration config;
    config.HotKeyCode[4] = 1648;
    config.HotKeyAction[4] = 1;
    config.HotKeyString[4] = std::string("T\0\r", 3);
    HotKeyEditorModel m;
    m.Load(config);
    EXPECT_EQ(m.Selected, 0);
    EXPECT_EQ(m.SelectedKeyText(), "None");
    m.Select(4);
    EXPECT_EQ(m.SelectedKeyText(), "ALT+CTRL+F1");
    EXPECT_EQ(m.SelectedAction(), 1);
    EXPECT_EQ(m.SelectedOutput(), std::string("T\0\r", 3));
    m.Select(50);  // no such number
    EXPECT_EQ(m.Selected, 4);

    for (int16_t action = 0; action < 14; ++action) {
        EXPECT_EQ(HotKeyOutputShown(action), action == 1) << action;
        EXPECT_EQ(HotKeyKeyBoxEnabled(action), action != 0) << action;
    }
    m.ChooseAction(13);
    EXPECT_EQ(m.Action[4], 13);
    m.ChooseAction(14);  // not in the list
    EXPECT_EQ(m.Action[4], 13);
    EXPECT_EQ(config.HotKeyAction[4], 1);  // the working copy only
}

TEST(HotKeyEditor, PressingAKeyStoresItWithTheShiftStateModifiersAloneDoNothing) {
    HotKeyEditorModel m;
    m.Load(Configuration{});
    m.Select(2);
    for (const int modifier : {16, 17, 18}) EXPECT_FALSE(m.PressKey(modifier, 6));
    EXPECT_EQ(m.KeyCode[2], 0);
    EXPECT_TRUE(m.PressKey(112, 6));
    EXPECT_EQ(m.KeyCode[2], 1648);
    EXPECT_EQ(m.SelectedKeyText(), "ALT+CTRL+F1");
    EXPECT_FALSE(m.PressKey(226, 1));  // beyond the key names: ignored
    EXPECT_EQ(m.KeyCode[2], 1648);
    EXPECT_TRUE(m.PressKey('J', 2));
    EXPECT_EQ(m.KeyCode[2], 2 * 256 + 'J');
}

TEST(HotKeyEditor, OkMarksTheConfigurationChangedOnlyWhenAnEntryDiffers) {
    enum class Edit { None, Key, Action, Output, OutputNulOnly };
    const struct {
        Edit What;
        bool Changed;
    } cases[] = {{Edit::None, false},
                 {Edit::Key, true},
                 {Edit::Action, true},
                 {Edit::Output, true},
                 {Edit::OutputNulOnly, true}};
    for (const auto& c : cases) {
        Configuration config;
        config.HotKeyString[49] = "x";
        config.ConfigChanged = false;
        HotKeyEditorModel m;
        m.Load(config);
        m.Select(49);
        switch (c.What) {
            case Edit::None:
                break;
            case Edit::Key:
                m.PressKey('K', 6);
                break;
            case Edit::Action:
                m.ChooseAction(11);
                break;
            case Edit::Output:
                m.SelectedOutput() = "y";
                break;
            case Edit::OutputNulOnly:
                m.SelectedOutput() += '\0';  // "x" and "x\0" differ
                break;
        }
        const HotKeyEditorModel working = m;
        EXPECT_TRUE(m.Commit(config).Stored);
        EXPECT_EQ(config.ConfigChanged, c.Changed) << static_cast<int>(c.What);
        EXPECT_EQ(config.HotKeyCode, working.KeyCode);
        EXPECT_EQ(config.HotKeyAction, working.Action);
        EXPECT_EQ(config.HotKeyString, working.Output);
    }
}

TEST(HotKeyEditor, TheAsciiChartsNulIsStoredAsARealNulAndCommittedAsSuch) {
    Configuration config;
    config.HotKeyString[0] = "AB";
    HotKeyEditorModel m;
    m.Load(config);
    m.InsertCharacter(1, 0, '\0');  // at the caret between A and B
    EXPECT_EQ(m.SelectedOutput(), std::string("A\0B", 3));
    m.InsertCharacter(0, 1, '\r');  // replacing the selected A
    EXPECT_EQ(m.SelectedOutput(), std::string("\r\0B", 3));
    m.InsertCharacter(9, 4, 'Z');  // a selection past the end appends
    EXPECT_EQ(m.SelectedOutput(), std::string("\r\0BZ", 4));
    m.Commit(config);
    EXPECT_EQ(config.HotKeyString[0], std::string("\r\0BZ", 4));
    EXPECT_EQ(config.HotKeyString[0].size(), 4u);
}

TEST(HotKeyPicker, ListsTheHundredKeyPositionsAndGivesTextAndCode) {
    const std::vector<std::string> entries = HotKeyPickerEntries();
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries[0], "None");
    EXPECT_EQ(entries[1], "SPACE");
    EXPECT_EQ(entries[22], "F1");
    EXPECT_EQ(entries[64], "0");
    EXPECT_EQ(entries[99], "Z");

    const struct {
        int Position;
        bool Shift, Ctrl, Alt;
        const char* Text;
        int16_t Code;
    } cases[] = {
        {0, false, true, false, "CTRL+None", 512},
        {22, false, true, true, "ALT+CTRL+F1", 1648},
        {83, true, false, false, "SHIFT+J", 256 + 'J'},
        {2, true, true, true, "ALT+CTRL+SHIFT+ENTER", 7 * 256 + 13},
        {27, false, false, false, "F6", 117},
    };
    for (const auto& c : cases) {
        Configuration config;
        config.ConfigChanged = false;
        const HotKeyPick pick = ConfirmHotKeyPick(config, c.Position, c.Shift, c.Ctrl, c.Alt);
        EXPECT_EQ(pick.Text, c.Text);
        EXPECT_EQ(pick.KeyCode, c.Code) << c.Text;
        EXPECT_TRUE(config.ConfigChanged);  // even when the editor is cancelled afterwards
    }
}

}  // namespace
}  // namespace tessaron
