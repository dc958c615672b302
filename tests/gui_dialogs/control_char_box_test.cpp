// The shared control-character box under real key events: the stored string comes out byte
// for byte, and the box always shows it in display notation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include "gui/widgets/control_char_box.h"
#include "gui/widgets/glyph_text.h"
#include "gui_dialogs/dialog_rig.h"

namespace tessaron {
namespace {

using namespace std::string_literals;
using dialog_test::Rig;
using dialog_test::ShowActive;

class ControlCharBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box = std::make_unique<ControlCharBox>(*rig.App);
        box->resize(300, 30);
        ShowActive(*box);
        box->setFocus();
        QApplication::clipboard()->clear();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(box.get(), key, modifiers);
    }
    void Type(const char* text) { QTest::keyClicks(box.get(), text); }
    // A character that has no key of its own on a US keyboard, as the window system sends it.
    void TypeCharacter(const char* utf8) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(utf8));
        QApplication::sendEvent(box.get(), &press);
    }
    // The box shows the stored string with one glyph per byte.
    void ExpectInStep() const {
        EXPECT_EQ(box->text(), DisplayGlyphs(box->String()));
        EXPECT_EQ(static_cast<size_t>(box->text().size()), box->String().size());
    }

    Rig rig;
    std::unique_ptr<ControlCharBox> box;
};

TEST_F(ControlCharBoxTest, TypedTextAndEnterGiveTheStoredBytes) {
    Type("A");
    Key(Qt::Key_Return);
    Type("B");
    TypeCharacter("\xc3\xa9");  // é and € are Windows-1252 0xE9 and 0x80
    TypeCharacter("\xe2\x82\xac");
    TypeCharacter("\xe2\x98\x83");  // a snowman has no byte: refused with a beep
    EXPECT_EQ(box->String(), "A\r\nB\xe9\x80");
    EXPECT_EQ(rig.Beeper.Beeps, 1);
    ExpectInStep();
    EXPECT_EQ(box->text().at(1), QChar(0x266A));  // CR drawn as the terminal font draws it
}

TEST_F(ControlCharBoxTest, TypingAndDeletingAroundANulKeepsIt) {
    box->SetString("XB");
    box->setCursorPosition(1);
    ASSERT_TRUE(box->InsertText("\0"s));
    box->setCursorPosition(1);
    Type("A");  // before the NUL
    Key(Qt::Key_End);
    Type("C");
    EXPECT_EQ(box->String(), "XA\0BC"s);
    box->setCursorPosition(1);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(box->String(), "\0BC"s);
    ExpectInStep();
    EXPECT_EQ(box->text().at(0), QChar(0xFF));
}

TEST_F(ControlCharBoxTest, CtrlCAndCtrlVCarryANulThroughTheInternalClipboard) {
    box->SetString("A\0B"s);
    box->selectAll();
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(rig.App->InternalClipboard(), "A\0B"s);
    Key(Qt::Key_End);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->String(), "A\0BA\0B"s);
    ExpectInStep();
}

TEST_F(ControlCharBoxTest, ShiftDeleteCutsToTheInternalClipboardOnlyAndShiftInsertPastesTheSystemText) {
    QApplication::clipboard()->setText("sys");
    box->SetString("cut me");
    box->setSelection(0, 4);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(box->String(), "me");
    EXPECT_EQ(rig.App->InternalClipboard(), "cut ");
    EXPECT_EQ(QApplication::clipboard()->text(), "sys");
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->String(), "sysme");
    ExpectInStep();
}

TEST_F(ControlCharBoxTest, CtrlLettersOtherThanCAndVDoNothing) {
    box->SetString("ABCD");
    box->setSelection(1, 2);
    for (Qt::Key key : {Qt::Key_X, Qt::Key_A, Qt::Key_Z, Qt::Key_K, Qt::Key_Y}) Key(key, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->String(), "ABCD");
    EXPECT_EQ(box->text(), "ABCD");
    EXPECT_EQ(rig.App->InternalClipboard(), "");
}

TEST_F(ControlCharBoxTest, CtrlDeleteRemovesToTheEndAndTypingReplacesASelection) {
    box->SetString("0123456789");
    box->setCursorPosition(6);
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(box->String(), "012345");
    Key(Qt::Key_Home);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Type("x");
    EXPECT_EQ(box->String(), "x2345");
    Key(Qt::Key_Home);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(box->String(), "x2345");
    ExpectInStep();
}

TEST_F(ControlCharBoxTest, ALengthLimitRefusesTheWholeInsertionWithABeep) {
    box->SetLengthLimit(4);
    Type("ABCDE");
    EXPECT_EQ(box->String(), "ABCD");
    EXPECT_EQ(rig.Beeper.Beeps, 1);
    rig.App->InternalClipboard() = "12";
    box->setCursorPosition(2);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Return);
    EXPECT_EQ(box->String(), "ABCD");
    EXPECT_EQ(rig.Beeper.Beeps, 3);
    box->setSelection(1, 2);
    Key(Qt::Key_V, Qt::ControlModifier);  // fits in place of the selection
    EXPECT_EQ(box->String(), "A12D");
    EXPECT_FALSE(box->InsertText("xy"));
    EXPECT_EQ(rig.Beeper.Beeps, 4);
    ExpectInStep();
}

TEST_F(ControlCharBoxTest, AnAttachedStringIsEditedInPlace) {
    std::string stored = "\x1b";
    box->Attach(stored);
    EXPECT_EQ(box->text(), QString(QChar(0x2190)));
    Type("P");
    EXPECT_EQ(stored, "\x1bP");
    box->SetString("own");
    Type("!");
    EXPECT_EQ(stored, "\x1bP");
    EXPECT_EQ(box->String(), "own!");
}

TEST_F(ControlCharBoxTest, TheContextMenuCutsCopiesAndPastesByTheSameRules) {
    QMenu* menu = box->EditMenu();
    auto action = [menu](const char* name) { return menu->findChild<QAction*>(name); };
    ASSERT_TRUE(action("ControlCharCut") && action("ControlCharCopy") && action("ControlCharPaste"));
    box->SetString("A\0B"s);
    box->setSelection(0, 2);
    action("ControlCharCopy")->trigger();
    EXPECT_EQ(rig.App->InternalClipboard(), "A\0"s);
    action("ControlCharCut")->trigger();
    EXPECT_EQ(box->String(), "B");
    box->setCursorPosition(1);
    action("ControlCharCut")->trigger();  // nothing selected: nothing to cut
    EXPECT_EQ(box->String(), "B");
    action("ControlCharPaste")->trigger();
    EXPECT_EQ(box->String(), "BA\0"s);
    ExpectInStep();
}

TEST_F(ControlCharBoxTest, EscapeAndFunctionKeysGoOnToTheWindow) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box.get(), &escape);
    EXPECT_FALSE(escape.isAccepted());
    // As the X server sends it: with the text of code 27.
    QKeyEvent escapeWithText(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(box.get(), &escapeWithText);
    EXPECT_FALSE(escapeWithText.isAccepted());
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(box.get(), &typed);
    EXPECT_TRUE(typed.isAccepted());
    EXPECT_EQ(box->String(), "a");
}

}  // namespace
}  // namespace tessaron
