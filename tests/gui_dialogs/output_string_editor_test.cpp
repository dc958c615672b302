// The Output String Editor: its controls, the string boxes editing the configuration in place,
// the ASCII chart button's focus rule and OK.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "dialog_rig.h"
#include "gui/dialogs/output_string_editor.h"
#include "gui/widgets/control_char_box.h"
#include "gui/widgets/picker_dialogs.h"

namespace tessaron {
namespace {

using dialog_test::Child;
using dialog_test::Rig;
using dialog_test::SaveScreenshot;
using dialog_test::ShowActive;
using dialog_test::WhenModalNamed;

struct EditorRig {
    Rig rig;
    QWidget window;
    PickerDialogs pickers{*rig.App, &window};
    std::unique_ptr<OutputStringEditor> editor;

    explicit EditorRig(const std::function<void(Configuration&)>& shape = {}) {
        if (shape) shape(rig.Config());
        editor = std::make_unique<OutputStringEditor>(*rig.App, pickers, &window);
        editor->Load();
        ShowActive(*editor);
    }
    template <typename T = QWidget>
    T* Get(const char* name) {
        return Child<T>(*editor, name);
    }
    ControlCharBox* Box(const char* name) { return Get<ControlCharBox>(name); }
    QPushButton* Chart() { return Get<QPushButton>("AsciiChartButton"); }
    void Focus(QWidget* w) {
        w->setFocus();
        QCoreApplication::processEvents();
    }
    // "&ASCII Chart..." choosing code `code`.
    void PickFromChart(int code) {
        WhenModalNamed("AsciiChart", [code](QWidget& m) {
            Child<QListWidget>(m, "AsciiMenu")->setCurrentRow(code);
            Child<QPushButton>(m, "AsciiOkButton")->click();
        });
        Chart()->click();
    }
};

TEST(OutputStringEditorDialog, LoadsTheConfigurationIntoItsControls) {
    EditorRig r([](Configuration& c) {
        c.StringText[1] = std::string("T\0\r", 3);
        c.StringCaption[1] = "Tare";
        c.AckString = "\x06";
        c.TimerString = "P\r\n";
        c.TimerInterval = 1500;
        c.TimerOptions = 1 + 4;
    });
    EXPECT_EQ(r.editor->windowTitle(), "Output String Editor");
    auto* names = r.Get<QComboBox>("StringNames");
    ASSERT_EQ(names->count(), 20);
    EXPECT_EQ(names->itemText(19), "String20");
    EXPECT_EQ(names->currentIndex(), 0);
    EXPECT_EQ(r.Box("StringText")->text(), QString("T") + QChar(0xFF) + QChar(0x266A));
    EXPECT_EQ(r.Get<QLineEdit>("StringControlCaption")->text(), "Tare");
    EXPECT_EQ(r.Get<QLineEdit>("Interval")->text(), "1500");
    EXPECT_TRUE(r.Get<QCheckBox>("TimerOn")->isChecked());
    EXPECT_TRUE(r.Get<QRadioButton>("Action1")->isChecked());
    EXPECT_EQ(r.Get<QRadioButton>("Action0")->text(), "Transmit &String");
    EXPECT_EQ(r.Get<QRadioButton>("Action2")->text(), "Issue &Break");
    EXPECT_FALSE(r.Box("TimerString")->isVisible());  // only for "Transmit &String"
    EXPECT_EQ(r.Get<QPushButton>("AsciiChartButton")->text(), "&ASCII Chart...");
    EXPECT_EQ(r.Get<QPushButton>("DoneButton")->text(), "&OK");
    EXPECT_FALSE(r.Chart()->isEnabled());
    EXPECT_FALSE(r.rig.Config().ConfigChanged);  // loading is no change
    r.Get<QRadioButton>("Action0")->click();
    EXPECT_TRUE(r.Box("TimerString")->isVisible());
    EXPECT_TRUE(r.rig.Config().ConfigChanged);
    // Chosen by the program as by a click.
    r.rig.Config().ConfigChanged = false;
    r.Get<QRadioButton>("Action2")->setChecked(true);
    EXPECT_FALSE(r.Box("TimerString")->isVisible());
    EXPECT_TRUE(r.rig.Config().ConfigChanged);
    r.rig.Config().ConfigChanged = false;
    r.Get<QCheckBox>("TimerOn")->setChecked(false);
    EXPECT_TRUE(r.rig.Config().ConfigChanged);
    r.Get<QRadioButton>("Action0")->setChecked(true);
    EXPECT_EQ(r.Box("TimerString")->text(), QString("P") + QChar(0x266A) + QChar(0x25D9));
    EXPECT_EQ(r.Box("AckString")->String(), "\x06");
}

TEST(OutputStringEditorDialog, TheChartButtonFollowsTheFocusAndInsertsIntoTheLastStringBox) {
    EditorRig r;
    r.Focus(r.Box("StringText"));
    EXPECT_TRUE(r.Chart()->isEnabled());
    QTest::keyClicks(r.Box("StringText"), "AB");
    EXPECT_EQ(r.rig.Config().StringText[1], "AB");
    r.Box("StringText")->setCursorPosition(1);
    r.PickFromChart(27);
    EXPECT_EQ(r.rig.Config().StringText[1],
              "A\x1b"
              "B");
    EXPECT_EQ(r.editor->focusWidget(), r.Box("StringText"));
    // Over a selection in the acknowledgement box.
    r.Focus(r.Box("AckString"));
    QTest::keyClicks(r.Box("AckString"), "xyz");
    r.Box("AckString")->setSelection(1, 1);
    r.PickFromChart(6);
    EXPECT_EQ(r.rig.Config().AckString, "x\x06z");
    r.Focus(r.Get("Interval"));
    EXPECT_FALSE(r.Chart()->isEnabled());
    r.Focus(r.Get("StringControlCaption"));
    EXPECT_FALSE(r.Chart()->isEnabled());
    r.Focus(r.Box("TimerString"));
    EXPECT_TRUE(r.Chart()->isEnabled());
    EXPECT_EQ(r.editor->ChartTarget(), r.Box("TimerString"));
    EXPECT_TRUE(SaveScreenshot(*r.editor, "output_string_editor"));
}

TEST(OutputStringEditorDialog, EachStringNameShowsItsOwnStringAndCaption) {
    EditorRig r([](Configuration& c) { c.StringText[3] = "three"; });
    auto* names = r.Get<QComboBox>("StringNames");
    r.Focus(r.Get("StringControlCaption"));
    r.Get<QLineEdit>("StringControlCaption")->setText("Zero");
    r.Focus(names);  // leaving the caption box keeps its text
    EXPECT_EQ(r.rig.Config().StringCaption[1], "Zero");
    r.rig.Config().ConfigChanged = false;
    r.Get<QLineEdit>("StringControlCaption")->setText("One");  // not left before the switch
    names->setCurrentIndex(2);
    EXPECT_EQ(r.rig.Config().StringCaption[1], "One");
    EXPECT_EQ(r.Box("StringText")->String(), "three");
    EXPECT_EQ(r.Get<QLineEdit>("StringControlCaption")->text(), "String3");
    r.Focus(r.Box("StringText"));
    QTest::keyClick(r.Box("StringText"), Qt::Key_Return);
    EXPECT_EQ(r.rig.Config().StringText[3], "three\r\n");
    EXPECT_TRUE(r.rig.Config().ConfigChanged);
    EXPECT_EQ(r.rig.Config().StringText[1], "");

    // Opened again over another configuration: its captions stay as they are.
    r.editor->hide();
    r.rig.Config().StringCaption[3] = "Loaded";
    r.editor->Load();
    EXPECT_EQ(r.rig.Config().StringCaption[3], "Loaded");
    EXPECT_EQ(r.Get<QComboBox>("StringNames")->currentIndex(), 0);
}

// The boxes edit the configuration as they go: Cancel puts back every string, caption and timer
// setting as the editor found them (ConfigChanged too).
TEST(OutputStringEditorDialog, CancelPutsBackEverythingTheBoxesChanged) {
    EditorRig r([](Configuration& c) {
        c.StringText[1] = "one";
        c.TimerInterval = 500;
        c.ConfigChanged = false;
    });
    const Configuration before = r.rig.Config();
    r.Focus(r.Box("StringText"));
    QTest::keyClicks(r.Box("StringText"), "X");
    r.Focus(r.Get("StringControlCaption"));
    r.Get<QLineEdit>("StringControlCaption")->setText("Tare");
    r.Focus(r.Box("AckString"));
    QTest::keyClicks(r.Box("AckString"), "K");
    r.Get<QCheckBox>("TimerOn")->setChecked(true);
    ASSERT_EQ(r.rig.Config().StringCaption[1], "Tare");
    ASSERT_TRUE(r.rig.Config().ConfigChanged);
    auto* cancel = r.Get<QPushButton>("CancelChanges");
    EXPECT_EQ(cancel->text(), "&Cancel");
    cancel->click();
    EXPECT_FALSE(r.editor->isVisible());
    const Configuration& after = r.rig.Config();
    EXPECT_EQ(after.StringText, before.StringText);
    EXPECT_EQ(after.StringCaption, before.StringCaption);
    EXPECT_EQ(after.AckString, before.AckString);
    EXPECT_EQ(after.TimerOptions, before.TimerOptions);
    EXPECT_EQ(after.TimerInterval, 500);
    EXPECT_FALSE(after.ConfigChanged);
    // Shown again, the boxes show what is stored.
    r.editor->Load();
    EXPECT_EQ(r.Box("StringText")->String(), "one");
}

TEST(OutputStringEditorDialog, IntervalTakesOnlyDigitsAndOkChecksItAndSumsTheTimerOptions) {
    EditorRig r;
    auto* interval = r.Get<QLineEdit>("Interval");
    interval->clear();
    r.Focus(interval);
    QTest::keyClicks(interval, "1x0.0");
    EXPECT_EQ(interval->text(), "100");
    EXPECT_EQ(r.rig.Beeper.Beeps, 2);
    QTest::keyClick(interval, Qt::Key_Backspace);
    EXPECT_EQ(interval->text(), "10");
    // Tab and Shift+Tab leave the box; they type nothing and do not beep.
    QTest::keyClick(interval, Qt::Key_Tab);
    EXPECT_FALSE(interval->hasFocus());
    r.Focus(interval);
    QTest::keyClick(interval, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(interval->hasFocus());
    EXPECT_EQ(r.rig.Beeper.Beeps, 2);
    EXPECT_EQ(interval->text(), "10");

    interval->setText("100000000");
    r.Get<QPushButton>("DoneButton")->click();
    ASSERT_EQ(r.rig.Prompts.Messages.size(), 1u);
    EXPECT_EQ(r.rig.Prompts.Messages[0].Text, "Timer interval must be less than 100000000 milliseconds.");
    EXPECT_EQ(r.rig.Prompts.Messages[0].Buttons, MessageButtons::Ok);
    EXPECT_EQ(r.rig.Beeper.Beeps, 2);  // the refusal shows its message without a beep
    EXPECT_TRUE(r.editor->isVisible());
    EXPECT_EQ(r.editor->focusWidget(), interval);
    EXPECT_EQ(r.rig.Config().TimerInterval, 0);

    interval->setText("99999999");
    r.Get<QCheckBox>("TimerOn")->click();
    r.Get<QRadioButton>("Action2")->click();
    r.Get<QPushButton>("DoneButton")->click();
    EXPECT_FALSE(r.editor->isVisible());
    EXPECT_EQ(r.rig.Config().TimerInterval, 99999999);
    EXPECT_EQ(r.rig.Config().TimerOptions, 9);
}

TEST(OutputStringEditorDialog, EscInTheIntervalHidesTheEditorWithoutABeep) {
    EditorRig r;
    auto* interval = r.Get<QLineEdit>("Interval");
    r.Focus(interval);
    QTest::keyClick(interval, Qt::Key_Escape);
    EXPECT_FALSE(r.editor->isVisible());
    EXPECT_EQ(r.rig.Beeper.Beeps, 0);
}

}  // namespace
}  // namespace tessaron
