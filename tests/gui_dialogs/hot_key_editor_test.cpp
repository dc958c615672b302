// The hot key editor `HotKeyFrm` and its picker `GetAKey2`: what they show, keys defined by
// pressing them and by picking them, the output string with the ASCII chart, OK and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "dialog_rig.h"
#include "gui/dialogs/hot_key_editor.h"
#include "gui/dialogs/hot_key_picker.h"
#include "gui/widgets/control_char_box.h"
#include "gui/widgets/picker_dialogs.h"

namespace tessaron {
namespace {

using dialog_test::Child;
using dialog_test::Rig;
using dialog_test::SaveScreenshot;
using dialog_test::ShowActive;
using dialog_test::WhenModalNamed;

constexpr int16_t CtrlAltF1 = 6 * 256 + 112;

struct HotKeyRig {
    Rig rig;
    QWidget window;
    PickerDialogs pickers{*rig.App, &window};
    std::unique_ptr<HotKeyEditor> editor;

    explicit HotKeyRig(const std::function<void(Configuration&)>& shape = {}) {
        if (shape) shape(rig.Config());
        rig.Config().ConfigChanged = false;
        editor = std::make_unique<HotKeyEditor>(*rig.App, pickers, &window);
        editor->Load();
        ShowActive(*editor);
    }
    template <typename T = QWidget>
    T* Get(const char* name) {
        return Child<T>(*editor, name);
    }
    QListWidget* Numbers() { return Get<QListWidget>("HKNumList"); }
    QListWidget* Actions() { return Get<QListWidget>("HKActionList"); }
    QLineEdit* Key() { return Get<QLineEdit>("HKKey"); }
    ControlCharBox* Output() { return Get<ControlCharBox>("Text1"); }
    QPushButton* KeyList() { return Get<QPushButton>("KeyListButton"); }
    void Focus(QWidget* w) {
        w->setFocus();
        QCoreApplication::processEvents();
    }
    void SelectNumber(int row) {
        Numbers()->setCurrentRow(row);
        QCoreApplication::processEvents();
    }
};

TEST(HotKeyEditorDialog, ShowsTheNumbersTheActionsAndTheSelectedEntry) {
    HotKeyRig r([](Configuration& c) {
        c.HotKeyCode[4] = CtrlAltF1;
        c.HotKeyAction[4] = 1;
        c.HotKeyString[4] = std::string("T\0\r", 3);
        c.HotKeyCode[5] = 256 + 117;
        c.HotKeyAction[5] = 11;
    });
    EXPECT_EQ(r.editor->windowTitle(), "Hot Keys and Hot Key Actions ");
    ASSERT_EQ(r.Numbers()->count(), 50);
    EXPECT_EQ(r.Numbers()->item(49)->text(), "50");
    ASSERT_EQ(r.Actions()->count(), 14);
    EXPECT_EQ(r.Actions()->item(4)->text(), "Enable  Timer");
    EXPECT_EQ(r.Actions()->item(12)->text(), "Enable  Tessaron");
    EXPECT_EQ(r.Numbers()->currentRow(), 0);
    EXPECT_EQ(r.Actions()->currentRow(), 0);
    EXPECT_EQ(r.Key()->text(), "None");
    EXPECT_FALSE(r.Key()->isEnabled());  // "None"
    EXPECT_FALSE(r.Output()->isVisible());
    EXPECT_FALSE(r.KeyList()->isVisible());

    r.SelectNumber(4);
    EXPECT_EQ(r.Actions()->currentRow(), 1);
    EXPECT_EQ(r.Key()->text(), "ALT+CTRL+F1");
    EXPECT_TRUE(r.Key()->isEnabled());
    EXPECT_TRUE(r.Output()->isVisible());
    EXPECT_TRUE(r.Get<QLabel>("Label4")->isVisible());
    EXPECT_EQ(r.Get<QLabel>("Label4")->text(), "O&utput String:");
    EXPECT_EQ(r.Output()->String(), std::string("T\0\r", 3));
    EXPECT_EQ(r.Output()->text().size(), 3);
    EXPECT_EQ(r.Output()->text()[1], QChar(0xFF));  // NUL shown as code 255
    EXPECT_TRUE(SaveScreenshot(*r.editor, "hot_key_editor"));

    r.SelectNumber(5);
    EXPECT_EQ(r.Actions()->currentRow(), 11);
    EXPECT_EQ(r.Key()->text(), "SHIFT+F6");
    EXPECT_FALSE(r.Output()->isVisible());

    r.Actions()->setCurrentRow(1);  // the action is chosen for number 6
    EXPECT_TRUE(r.Output()->isVisible());
    EXPECT_EQ(r.editor->Working().Action[5], 1);
    r.Actions()->setCurrentRow(0);
    EXPECT_FALSE(r.Key()->isEnabled());
    EXPECT_EQ(r.rig.Config().HotKeyAction[5], 11);  // the working copy only
}

TEST(HotKeyEditorDialog, APressedKeyBecomesTheHotKeyAndNothingIsTypedIntoTheBox) {
    HotKeyRig r([](Configuration& c) { c.HotKeyAction[2] = 1; });
    r.SelectNumber(2);
    r.Focus(r.Key());
    EXPECT_TRUE(r.KeyList()->isVisible());
    EXPECT_EQ(r.KeyList()->text(), "&Keystroke List...");
    EXPECT_EQ(r.Key()->selectedText(), "None");

    QTest::keyClick(r.Key(), Qt::Key_F1, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(r.Key()->text(), "ALT+CTRL+F1");
    EXPECT_EQ(r.editor->Working().KeyCode[2], 1648);
    QTest::keyClick(r.Key(), Qt::Key_Control, Qt::ControlModifier);  // alone: nothing
    QTest::keyClick(r.Key(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(r.editor->Working().KeyCode[2], 1648);
    QTest::keyClick(r.Key(), Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(r.Key()->text(), "ALT+CTRL+J");
    QTest::keyClick(r.Key(), Qt::Key_C, Qt::AltModifier);  // not the "&Cancel" mnemonic here
    EXPECT_EQ(r.Key()->text(), "ALT+C");
    EXPECT_TRUE(r.editor->isVisible());
    QTest::keyClick(r.Key(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(r.Key()->text(), "SHIFT+F6");
    EXPECT_EQ(r.editor->Working().KeyCode[2], 256 + 117);
    QTest::keyClicks(r.Key(), "x");
    EXPECT_EQ(r.Key()->text(), "X");     // the X key, not a typed x
    EXPECT_TRUE(r.editor->isVisible());  // Enter and Escape would be hot keys too
    QTest::keyClick(r.Key(), Qt::Key_Return);
    EXPECT_EQ(r.Key()->text(), "ENTER");
    EXPECT_TRUE(r.editor->isVisible());

    r.Focus(r.Output());
    EXPECT_EQ(r.KeyList()->text(), "&ASCII Chart...");
    r.Focus(r.Actions());
    EXPECT_FALSE(r.KeyList()->isVisible());
    EXPECT_EQ(r.rig.Config().HotKeyCode[2], 0);
    EXPECT_FALSE(r.rig.Config().ConfigChanged);
}

TEST(HotKeyEditorDialog, TheKeyBoxSelectsItsWholeTextHoweverItGetsTheFocus) {
    enum class Way { SetFocus, TabFromTheActions, Click, DoubleClick, ClickWhileFocused };
    for (const Way way :
         {Way::SetFocus, Way::TabFromTheActions, Way::Click, Way::DoubleClick, Way::ClickWhileFocused}) {
        SCOPED_TRACE(static_cast<int>(way));
        HotKeyRig r([](Configuration& c) {
            c.HotKeyAction[0] = 2;
            c.HotKeyCode[0] = CtrlAltF1;
        });
        r.Focus(r.Actions());
        const QPoint inside(r.Key()->width() - 4, r.Key()->height() / 2);
        switch (way) {
            case Way::SetFocus:
                r.Focus(r.Key());
                break;
            case Way::TabFromTheActions:
                QTest::keyClick(r.Actions(), Qt::Key_Tab);
                break;
            case Way::Click:
                QTest::mouseClick(r.Key(), Qt::LeftButton, {}, inside);
                break;
            case Way::DoubleClick:
                QTest::mouseDClick(r.Key(), Qt::LeftButton, {}, inside);
                break;
            case Way::ClickWhileFocused:
                r.Focus(r.Key());
                QTest::mouseClick(r.Key(), Qt::LeftButton, {}, inside);
                QTest::mouseClick(r.Key(), Qt::MiddleButton, {}, inside);  // no paste either
                break;
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(r.Key()->hasFocus());
        EXPECT_EQ(r.Key()->text(), "ALT+CTRL+F1");
        EXPECT_EQ(r.Key()->selectedText(), "ALT+CTRL+F1");
        EXPECT_TRUE(r.KeyList()->isVisible());
        EXPECT_EQ(r.KeyList()->text(), "&Keystroke List...");
    }
}

TEST(HotKeyEditorDialog, ThePickerGivesTheKeyAndMarksTheConfigurationChangedEvenWhenCancelled) {
    HotKeyRig r([](Configuration& c) { c.HotKeyAction[0] = 1; });
    r.Focus(r.Key());
    bool shot = false;
    WhenModalNamed("GetAKey2", [&](QWidget& picker) {
        EXPECT_EQ(picker.windowTitle(), "Select Hot Key");
        auto* list = Child<QListWidget>(picker, "KeyList");
        EXPECT_EQ(list->count(), 100);
        EXPECT_EQ(list->item(0)->text(), "None");
        Child<QCheckBox>(picker, "Ctrl")->setChecked(true);
        shot = SaveScreenshot(picker, "hot_key_picker");
        Child<QPushButton>(picker, "OkButton")->click();
    });
    r.KeyList()->click();
    EXPECT_TRUE(shot);
    EXPECT_EQ(r.Key()->text(), "CTRL+None");
    EXPECT_EQ(r.editor->Working().KeyCode[0], 512);
    EXPECT_TRUE(r.rig.Config().ConfigChanged);
    ASSERT_NE(r.editor->Picker(), nullptr);
    EXPECT_FALSE(Child<QCheckBox>(*r.editor->Picker(), "Ctrl")->isChecked());  // cleared on close

    // Cancelling the picker changes nothing; the picker is the same one, kept hidden.
    HotKeyPicker* first = r.editor->Picker();
    r.Focus(r.Key());
    WhenModalNamed("GetAKey2", [](QWidget& picker) {
        Child<QListWidget>(picker, "KeyList")->setCurrentRow(27);
        Child<QPushButton>(picker, "CancelButton")->click();
    });
    r.KeyList()->click();
    EXPECT_EQ(r.Key()->text(), "CTRL+None");
    EXPECT_EQ(r.editor->Picker(), first);

    r.Get<QPushButton>("CancelButton")->click();
    EXPECT_EQ(r.rig.Config().HotKeyCode[0], 0);  // the table stays as it was
    EXPECT_TRUE(r.rig.Config().ConfigChanged);   // the picker's OK counted all the same
}

// Every key pressed in the key box defines the hot key, Alt+K too: Tab takes the keyboard to
// "Keystroke List...", and Space presses it.
TEST(HotKeyEditorDialog, TabFromTheKeyBoxReachesTheKeystrokeListWhichSpacePresses) {
    HotKeyRig r([](Configuration& c) { c.HotKeyAction[0] = 1; });
    r.Focus(r.Key());
    QTest::keyClick(r.Key(), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(r.Key()->text(), "ALT+K");
    QTest::keyClick(r.Key(), Qt::Key_Tab);
    ASSERT_TRUE(r.KeyList()->hasFocus());
    EXPECT_EQ(r.KeyList()->text(), "&Keystroke List...");
    bool picked = false;
    QString key;
    WhenModalNamed("GetAKey2", [&](QWidget& picker) {
        auto* list = Child<QListWidget>(picker, "KeyList");
        list->setCurrentRow(1);
        key = list->currentItem()->text();
        QTest::keyClick(list, Qt::Key_Return);
        picked = true;
    });
    QTest::keyClick(r.KeyList(), Qt::Key_Space);
    EXPECT_TRUE(picked);
    ShowActive(*r.editor);
    EXPECT_EQ(r.editor->focusWidget(), r.Key());  // back in the box, with the picked key
    EXPECT_EQ(r.Key()->text(), key);
    // Tab goes on to the output string, where the button turns into the ASCII Chart.
    QTest::keyClick(r.Key(), Qt::Key_Tab);
    QTest::keyClick(r.KeyList(), Qt::Key_Tab);
    EXPECT_EQ(r.editor->focusWidget(), r.Output());
    EXPECT_EQ(r.KeyList()->text(), "&ASCII Chart...");
}

TEST(HotKeyEditorDialog, TheAsciiChartPutsARealNulIntoTheOutputStringAndOkStoresIt) {
    HotKeyRig r([](Configuration& c) {
        c.HotKeyAction[0] = 1;
        c.HotKeyString[0] = "AB";
    });
    r.Focus(r.Output());
    r.Output()->setCursorPosition(1);
    WhenModalNamed("AsciiChart", [](QWidget& m) {
        Child<QListWidget>(m, "AsciiMenu")->setCurrentRow(0);
        Child<QPushButton>(m, "AsciiOkButton")->click();
    });
    r.KeyList()->click();
    EXPECT_EQ(r.Output()->String(), std::string("A\0B", 3));
    EXPECT_EQ(r.Output()->text(), QString("A") + QChar(0xFF) + "B");
    EXPECT_EQ(r.rig.Config().HotKeyString[0], "AB");  // the working copy only

    r.Get<QPushButton>("OkButton")->click();
    EXPECT_FALSE(r.editor->isVisible());
    EXPECT_EQ(r.rig.Config().HotKeyString[0], std::string("A\0B", 3));
    EXPECT_TRUE(r.rig.Config().ConfigChanged);
}

TEST(HotKeyEditorDialog, OkWithoutADifferenceLeavesConfigChangedAlone) {
    HotKeyRig r([](Configuration& c) {
        c.HotKeyCode[3] = CtrlAltF1;
        c.HotKeyAction[3] = 2;
    });
    r.SelectNumber(3);
    r.Actions()->setCurrentRow(5);
    r.Actions()->setCurrentRow(2);  // back to what it was
    r.Get<QPushButton>("OkButton")->click();
    EXPECT_FALSE(r.rig.Config().ConfigChanged);
    EXPECT_EQ(r.rig.Config().HotKeyAction[3], 2);

    // Shown again, it starts from the configuration at number 1.
    r.editor->Load();
    ShowActive(*r.editor);
    EXPECT_EQ(r.Numbers()->currentRow(), 0);
    EXPECT_EQ(r.editor->Working().Selected, 0);
    EXPECT_EQ(r.editor->Working().Action[3], 2);
}

}  // namespace
}  // namespace tessaron
