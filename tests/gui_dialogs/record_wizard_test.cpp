#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <deque>
#include <fstream>

#include "dialog_rig.h"
#include "gui/dialogs/record_definition_editor.h"
#include "gui/dialogs/record_wizard_dialogs.h"
#include "gui/widgets/control_char_box.h"
#include "gui/widgets/picker_dialogs.h"
#include "gui/windows/setup_dialog_table.h"
#include "gui/windows/setup_window.h"
#include "platform/qt/qt_byte_text.h"
#include "setup/input_analysis.h"
#include "setup/record_wizard.h"

namespace tessaron {
namespace {

using dialog_test::Child;
using dialog_test::Rig;
using dialog_test::SaveScreenshot;

// Answers the modal dialogs of a chain in order: each step waits for its dialog to be the
// active modal window, then acts on it (and usually presses one of its buttons).
class ModalScript {
public:
    struct Step {
        const char* Dialog;
        std::function<void(QWidget&)> Act;
    };
    explicit ModalScript(std::vector<Step> steps) : steps_(steps.begin(), steps.end()) {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start();
    }
    ~ModalScript() {
        poll_.stop();
        // Whatever did not come up is no reason to leave a dialog open.
        while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }
    const std::vector<std::string>& Seen() const { return seen_; }
    bool Done() const { return steps_.empty(); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (steps_.empty() || modal->objectName() != steps_.front().Dialog) {
            if (++strays_ > 2000) modal->close();  // a dialog the script does not expect: give up
            return;
        }
        strays_ = 0;
        const Step step = steps_.front();
        steps_.pop_front();
        seen_.push_back(modal->objectName().toStdString());
        SaveScreenshot(*modal, "wizard-" + seen_.back() + std::to_string(seen_.size()));
        // Out of the poll's own slot: the step may open the next modal dialog, and a timer does
        // not fire again while its slot is still running.
        QPointer<QWidget> dialog = modal;
        QTimer::singleShot(0, [dialog, act = step.Act] {
            if (dialog) act(*dialog);
        });
    }

    std::deque<Step> steps_;
    std::vector<std::string> seen_;
    QTimer poll_;
    int strays_ = 0;
};

void Press(QWidget& dialog, const char* button) { Child<QPushButton>(dialog, button)->click(); }

void Type(QWidget& dialog, const char* box, const QString& text) {
    auto* edit = Child<QLineEdit>(dialog, box);
    ASSERT_NE(edit, nullptr) << box;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

struct Chain {
    Rig rig;
    gui_test::TempFolder folder;
    SetupWindow form{*rig.App};

    Chain() {
        form.SetShowSplash(false);
        form.SetDialogs(SetupDialogTable());
    }
    QAction* Action(const char* name) { return form.findChild<QAction*>(name); }
    // File > New, the wizard by the script, then File > Save As to a new file.
    std::string DefineAndSave(std::vector<ModalScript::Step> steps, const std::string& name) {
        Action("FileNew")->trigger();
        {
            ModalScript script(std::move(steps));
            Action("DefineRecords")->trigger();
            EXPECT_TRUE(script.Done()) << "the chain stopped after " << script.Seen().size() << " dialogs";
        }
        std::string path = folder.File(name);
        rig.Prompts.FileAnswers.push_back(path);
        Action("FileSaveAs")->trigger();
        EXPECT_FALSE(rig.Config().ConfigChanged);
        return path;
    }
    // tessaron --replay on the saved file and a capture; the lines it printed.
    std::vector<std::string> Replay(const std::string& config, const std::string& capture) {
        const std::string burst = folder.File("capture.bin");
        std::ofstream(burst, std::ios::binary) << capture;
        QProcess replay;
        replay.start(TESSARON_BINARY_DIR "/src/tessaron",
                     {"--replay", QString::fromStdString(config), QString::fromStdString(burst)});
        EXPECT_TRUE(replay.waitForFinished(20000));
        EXPECT_EQ(replay.exitCode(), 0) << replay.readAllStandardError().toStdString();
        std::vector<std::string> lines;
        for (const QByteArray& line : replay.readAllStandardOutput().split('\n'))
            if (!line.isEmpty()) lines.push_back(line.toStdString());
        return lines;
    }
};

// The JSON text of the fields of a replayed record line.
std::string Fields(const std::string& line) {
    const size_t from = line.find("\"fields\":[");
    if (from == std::string::npos) return line;
    const size_t to = line.find(']', from);
    return line.substr(from + 9, to - from - 8);
}

TEST(RecordWizardChain, DelimitedFieldsWithAChosenDelimiterAMathExpressionAndAFormat) {
    Chain c;
    const std::string file = c.DefineAndSave(
        {
            {"RecType", [](QWidget& d) { Press(d, "RectypeOkButton"); }},
            {"RecStructure",
             [](QWidget& d) {
                 Child<QRadioButton>(d, "RecStrucSel1")->click();
                 Press(d, "OkButton");
             }},
            {"Delim",
             [](QWidget& d) {
                 Child<QListWidget>(d, "DelimOptions")->setCurrentRow(';');
                 Type(d, "Text1", "3");
                 Press(d, "Command1");
             }},
            {"RecDefs",
             [](QWidget& d) {
                 EXPECT_EQ(d.windowTitle(), "Input Record Definition Editor - Send Keystrokes Mode");
                 EXPECT_FALSE(Child(d, "FieldLength")->isVisible());
                 EXPECT_FALSE(Child(d, "BytesRow")->isVisible());
                 EXPECT_FALSE(Child(d, "PrevButton")->isEnabled());
                 auto* filter = Child<QComboBox>(d, "FilterTypes");
                 filter->setFocus();
                 QTest::keyClick(filter, Qt::Key_Down);
                 QTest::keyClick(filter, Qt::Key_Down);
                 Type(d, "FieldExpression", "field(1)*2");
                 Press(d, "NextButton");
                 EXPECT_EQ(Child<QLabel>(d, "FieldName")->text(), "2");
                 EXPECT_FALSE(Child(d, "PreambleMacro")->isVisible());  // field 1 only
                 QTest::keyClicks(Child<QComboBox>(d, "FieldFormat")->lineEdit(), "0.00");
                 Press(d, "NextButton");
                 auto* filter3 = Child<QComboBox>(d, "FilterTypes");
                 filter3->setFocus();
                 QTest::keyClick(filter3, Qt::Key_Down);
                 QTest::keyClick(filter3, Qt::Key_Down);
                 EXPECT_FALSE(Child(d, "NextButton")->isEnabled());  // field 3 of 3
                 SaveScreenshot(d, "record-editor-delimited-field3");
                 Press(d, "OkButton");
             }},
        },
        "delimited.QR3");
    EXPECT_EQ(c.rig.Config().Delimiter, ";");
    EXPECT_EQ(c.rig.Config().NumFields, 3);
    const auto lines = c.Replay(file, "1.5 kg;2;7 pcs\r4;5;9\r");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Fields(lines[0]), "[\"3\",\"2.00\",\"7\"]");
    EXPECT_EQ(Fields(lines[1]), "[\"8\",\"5.00\",\"9\"]");
}

TEST(RecordWizardChain, SingleFieldRecordsClearTheLengthsAndShowOnlyFieldOne) {
    Chain c;
    const std::string file = c.DefineAndSave(
        {
            {"RecType", [](QWidget& d) { Press(d, "RectypeOkButton"); }},
            {"RecStructure", [](QWidget& d) { Press(d, "OkButton"); }},
            {"RecDefs",
             [](QWidget& d) {
                 EXPECT_FALSE(Child(d, "PrevButton")->isVisible());
                 EXPECT_FALSE(Child(d, "NextButton")->isVisible());
                 EXPECT_FALSE(Child(d, "FieldLength")->isVisible());
                 auto* format = Child<QComboBox>(d, "FieldFormat");
                 format->setCurrentIndex(format->findText("Fixed"));
                 Press(d, "OkButton");
             }},
        },
        "single.QR3");
    EXPECT_EQ(c.rig.Config().NumFields, 1);
    const auto lines = c.Replay(file, "12.345\r");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Fields(lines[0]), "[\"12.35\"]");
}

TEST(RecordWizardChain, FixedNumberOfBytesWithFieldLengthsThatAddUp) {
    Chain c;
    const std::string file = c.DefineAndSave(
        {
            {"RecType",
             [](QWidget& d) {
                 Child<QRadioButton>(d, "RecTypeSel2")->click();
                 Press(d, "RectypeOkButton");
             }},
            {"Fixed",
             [&](QWidget& d) {
                 Type(d, "Text1", "0");
                 Press(d, "Command1");  // refused: the dialog stays
                 Type(d, "Text1", "6");
                 Press(d, "Command1");
             }},
            {"RecDefs",
             [](QWidget& d) {
                 EXPECT_TRUE(Child(d, "BytesRow")->isVisible());
                 EXPECT_EQ(Child<QLabel>(d, "BytesOf")->text(), "6");
                 Type(d, "FieldLength", "2");
                 Press(d, "NextButton");
                 Type(d, "FieldLength", "3");
                 Press(d, "OkButton");  // 5 of 6: refused
                 Type(d, "FieldLength", "4");
                 EXPECT_EQ(Child<QLabel>(d, "BytesDefined")->text(), "6");
                 EXPECT_FALSE(Child(d, "NextButton")->isEnabled());
                 SaveScreenshot(d, "record-editor-fixed-bytes");
                 Press(d, "OkButton");
             }},
        },
        "fixed.QR3");
    ASSERT_EQ(c.rig.Prompts.Messages.size(), 2u);
    EXPECT_EQ(c.rig.Prompts.Messages[0].Text, "Record Length Must Be Between 1 and 32766");
    EXPECT_EQ(c.rig.Prompts.Messages[1].Text,
              "Total sum of field lengths is not equal to the total record length. ( 6).");
    EXPECT_EQ(c.rig.Config().NumFields, 2);
    EXPECT_EQ(c.rig.Config().RecordStructure, 2);
    const auto lines = c.Replay(file, "ab1234cd5678");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Fields(lines[0]), "[\"ab\",\"1234\"]");
    EXPECT_EQ(Fields(lines[1]), "[\"cd\",\"5678\"]");
}

TEST(RecordWizardChain, AnExistingRecordReachesTheEditorWithItsFieldsAndCancelKeepsThem) {
    Chain c;
    c.rig.Config().RecordStructure = 1;
    c.rig.Config().NumFields = 2;
    c.rig.Config().FieldExpression[2] = "field(1)+1";
    c.rig.Config().EndOfRecordEvent = 1;
    std::string shown;
    ModalScript script({
        {"RecType", [](QWidget& d) { Press(d, "RectypeOkButton"); }},
        {"Timed",
         [](QWidget& d) {
             EXPECT_EQ(Child<QLineEdit>(d, "ClockTicks")->text(), "3");
             Type(d, "ClockTicks", "1x.5");  // typed, only the digits stay
             EXPECT_EQ(Child<QLineEdit>(d, "ClockTicks")->text(), "15");
             // Pasted, 2.5 rounds to the even 2.
             QApplication::clipboard()->setText("2.5");
             auto* ticks = Child<QLineEdit>(d, "ClockTicks");
             ticks->selectAll();
             QTest::keyClick(ticks, Qt::Key_V, Qt::ControlModifier);
             Press(d, "OkButton");
         }},
        {"RecStructure",
         [](QWidget& d) {
             EXPECT_TRUE(Child<QRadioButton>(d, "RecStrucSel1")->isChecked());
             Press(d, "OkButton");
         }},
        {"Delim",
         [](QWidget& d) {
             EXPECT_EQ(Child<QLineEdit>(d, "Text1")->text(), "2");
             EXPECT_EQ(Child<QListWidget>(d, "DelimOptions")->currentRow(), ',');
             Press(d, "Command1");
         }},
        {"RecDefs",
         [&](QWidget& d) {
             Press(d, "NextButton");
             shown = Child<QLineEdit>(d, "FieldExpression")->text().toStdString();
             Type(d, "FieldExpression", "x*1000");
             // Going back is never refused, so the user is not trapped on the field.
             Press(d, "PrevButton");
             EXPECT_EQ(Child<QLabel>(d, "FieldName")->text(), "1");
             EXPECT_TRUE(c.rig.Prompts.Messages.empty());
             // OK finds the field, shows it and says why, in the evaluator's words.
             Press(d, "OkButton");
             EXPECT_EQ(Child<QLabel>(d, "FieldName")->text(), "2");
             EXPECT_EQ(Child<QLineEdit>(d, "FieldExpression")->text(), "x*1000");
             EXPECT_TRUE(d.isVisible());
             Press(d, "CancelButton");
         }},
    });
    c.Action("DefineRecords")->trigger();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(shown, "field(1)+1");
    EXPECT_EQ(c.rig.Config().ClockTicks, 2);
    EXPECT_EQ(c.rig.Config().FieldExpression[2], "field(1)+1");
    ASSERT_EQ(c.rig.Prompts.Messages.size(), 1u);
    EXPECT_EQ(c.rig.Prompts.Messages.back().Title, "Math Expression Error");
    EXPECT_EQ(c.rig.Prompts.Messages.back().Text,
              "The math expression of field 2 cannot be evaluated:\rx*1000\r\runknown name 'x': a field is "
              "written Field(1)");
}

TEST(RecordWizardChain, TheAnalyzersGuessIsWhatTheWizardOffersOnTheWayToTheEditor) {
    Chain c;
    ApplyAnalysis(c.rig.Config(), AnalyzeInput("1,2\r"));
    int fields = 0;
    ModalScript script({
        {"RecType", [](QWidget& d) { Press(d, "RectypeOkButton"); }},
        {"RecStructure",
         [](QWidget& d) {
             EXPECT_TRUE(Child<QRadioButton>(d, "RecStrucSel1")->isChecked());
             Press(d, "OkButton");
         }},
        {"Delim",
         [](QWidget& d) {
             EXPECT_EQ(Child<QLineEdit>(d, "Text1")->text(), "2");
             Press(d, "Command1");
         }},
        {"RecDefs",
         [&](QWidget& d) {
             // The guess keeps the record's end out of the fields: printable characters only.
             EXPECT_EQ(Child<QComboBox>(d, "FilterTypes")->currentText(), "Printable Characters Only");
             while (Child(d, "NextButton")->isEnabled()) Press(d, "NextButton");
             fields = Child<QLabel>(d, "FieldName")->text().toInt();
             EXPECT_EQ(Child<QComboBox>(d, "FilterTypes")->currentText(), "Printable Characters Only");
             Press(d, "OkButton");
         }},
    });
    c.Action("DefineRecords")->trigger();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(fields, 2);
}

TEST(DelimiterDialog, TheRowsHoldTheDelimiterRowsAndAreDrawnUnderTheirHeadings) {
    Rig rig;
    DelimiterDialog dialog(*rig.App, nullptr);
    dialog.Load();
    auto* list = Child<QListWidget>(dialog, "DelimOptions");
    ASSERT_EQ(list->count(), 256);
    const auto rows = DelimiterRows();
    for (const int code : {0, 9, 13, 32, 44, 65, 160, 255})
        EXPECT_EQ(list->item(code)->text(), BytesToQString(rows[static_cast<size_t>(code)])) << code;
    EXPECT_EQ(list->item(0)->text(), " 0\t    NUL  ");
    EXPECT_EQ(list->item(13)->text(), " 13  \t\rCR    ");
    EXPECT_EQ(list->item(160)->text(), QString(" 160  \t") + QChar(0xA0));
    // The character stands under the heading's "Char".
    const int charColumn = static_cast<int>(Child<QLabel>(dialog, "Label3")->text().indexOf("Char"));
    EXPECT_EQ(charColumn, 11);
    // Its name, NUL, SPACE and COMMA too, under "Ctrl".
    const int nameColumn = static_cast<int>(Child<QLabel>(dialog, "Label3")->text().indexOf("Ctrl"));
    EXPECT_EQ(nameColumn, 19);
    EXPECT_EQ(dialog_test::ShownRow(*list, 0), " 0" + QString(17, ' ') + "NUL");
    EXPECT_EQ(dialog_test::ShownRow(*list, 13),
              QString(" 13") + QString(8, ' ') + QChar(0x266A) + QString(7, ' ') + "CR");
    EXPECT_EQ(dialog_test::ShownRow(*list, 255), QString(" 255") + QString(7, ' ') + QChar(0xFF));
    EXPECT_EQ(dialog_test::ShownRow(*list, 65).indexOf('A'), charColumn);
    EXPECT_EQ(dialog_test::ShownRow(*list, 13).indexOf("CR"), nameColumn);
    EXPECT_EQ(dialog_test::ShownRow(*list, 32).indexOf("SPACE"), nameColumn);
    EXPECT_EQ(dialog_test::ShownRow(*list, 44).indexOf("COMMA"), nameColumn);
}

TEST(WizardDigitBoxes, TheFocusSelectsTheTextSoThatTypingReplacesIt) {
    struct Case {
        std::function<SetupDialog*(Application&)> Make;
        const char* Box;
        const char* Cancel;
    };
    const Case cases[] = {
        {[](Application& app) { return new TimeDelayDialog(app, nullptr); }, "ClockTicks", "CancelButton"},
        {[](Application& app) { return new FixedLengthDialog(app, nullptr); }, "Text1", "Command2"},
        {[](Application& app) { return new DelimiterDialog(app, nullptr); }, "Text1", "Command2"},
    };
    for (const Case& k : cases) {
        Rig rig;
        rig.Config().ClockTicks = 18;
        rig.Config().RecordLength = 12;
        rig.Config().NumFields = 40;
        std::unique_ptr<SetupDialog> dialog(k.Make(*rig.App));
        dialog->Load();
        dialog_test::ShowActive(*dialog);
        auto* box = Child<QLineEdit>(*dialog, k.Box);
        Child(*dialog, k.Cancel)->setFocus();
        QCoreApplication::processEvents();
        box->setFocus();
        QTest::keyClicks(box, "3");
        EXPECT_EQ(box->text(), "3") << dialog->objectName().toStdString();
        dialog->close();
    }
}

TEST(RecordEventsDialog, SpecialCharacterBoxesSelectTheirOptionAndTheArrowsMoveToOptionsTwoAndZero) {
    Rig rig;
    PickerDialogs pickers(*rig.App, nullptr);
    RecordEventsDialog dialog(*rig.App, pickers);
    dialog.Load();
    dialog_test::ShowActive(dialog);
    auto* text1 = Child<ControlCharBox>(dialog, "Text1");
    auto* chart = Child<QPushButton>(dialog, "Command1");
    EXPECT_FALSE(chart->isEnabled());
    text1->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Child<QRadioButton>(dialog, "StartOfRec3")->isChecked());
    EXPECT_TRUE(chart->isEnabled());
    QTest::keyClick(text1, Qt::Key_Up);
    EXPECT_TRUE(Child<QRadioButton>(dialog, "StartOfRec2")->isChecked());
    EXPECT_TRUE(Child(dialog, "StartOfRec2")->hasFocus());
    EXPECT_FALSE(chart->isEnabled());
    auto* text2 = Child<ControlCharBox>(dialog, "Text2");
    text2->setFocus();
    QTest::keyClick(text2, Qt::Key_Down);
    EXPECT_TRUE(Child<QRadioButton>(dialog, "RecTypeSel0")->isChecked());

    // Special characters for both events, one of them a NUL picked from the chart in place
    // of the selected character (the mouse click on the button leaves the selection alone).
    Child<QRadioButton>(dialog, "RecTypeSel3")->click();
    EXPECT_TRUE(text2->hasFocus());
    QTest::keyClicks(text2, "xy");
    text2->setSelection(0, 1);
    dialog_test::WhenModal([](QWidget& chartDialog) {
        Child<QListWidget>(chartDialog, "AsciiMenu")->setCurrentRow(0);
        Press(chartDialog, "AsciiOkButton");
    });
    QTest::mousePress(chart, Qt::LeftButton);  // the press is where a button would take the focus
    QTest::mouseRelease(chart, Qt::LeftButton);
    dialog_test::ShowActive(dialog);  // back from the chart
    EXPECT_EQ(text2->String(), std::string("\0y", 2));
    EXPECT_EQ(text2->text(), QString(QChar(0xFF)) + "y");
    Child<QRadioButton>(dialog, "StartOfRec3")->click();
    EXPECT_TRUE(text1->hasFocus());
    Child(dialog, "RectypeOkButton")->setFocus();
    Press(dialog, "RectypeOkButton");
    EXPECT_EQ(rig.Prompts.Messages.back().Title, "Invalid Start of Record Event");
    EXPECT_TRUE(text1->hasFocus());
    dialog.close();
}

TEST(RecordWizardChain, EscapeInAControlCharacterBoxIsTheDialogsCancel) {
    // The X server gives Escape the text of code 27, as QTest does.
    Rig rig;
    PickerDialogs pickers(*rig.App, nullptr);
    RecordEventsDialog recType(*rig.App, pickers);
    recType.Load();
    dialog_test::ShowActive(recType);
    auto* text1 = Child<ControlCharBox>(recType, "Text1");
    text1->setFocus();
    QTest::keyClick(text1, Qt::Key_Escape);
    EXPECT_FALSE(recType.isVisible());
    EXPECT_EQ(text1->String(), "");

    rig.Config().TransferMode = 0;
    RecordDefinitionEditor editor(*rig.App, pickers);
    editor.Setup({false, true});
    dialog_test::ShowActive(editor);
    auto* postamble = Child<ControlCharBox>(editor, "FieldMacro");
    postamble->setFocus();
    QTest::keyClick(postamble, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
}

TEST(RecordDefinitionEditor, ControlsOfEachTransferModeAndNoNulWhileOpen) {
    Rig rig;
    PickerDialogs pickers(*rig.App, nullptr);
    RecordDefinitionEditor editor(*rig.App, pickers);
    Configuration& c = rig.Config();
    c.RecordStructure = 2;
    c.NumFields = 40;
    const char* names[] = {"keystrokes", "dde", "log"};
    for (int mode = 0; mode < 3; ++mode) {
        c.TransferMode = static_cast<int16_t>(mode);
        editor.Setup({false, true});
        dialog_test::ShowActive(editor);
        EXPECT_FALSE(pickers.Keys().NulOffered());
        EXPECT_EQ(Child(editor, "KeyButton")->isVisible(), mode == 0);
        EXPECT_EQ(Child(editor, "AsciiButton")->isVisible(), mode == 2);
        EXPECT_EQ(Child(editor, "FieldMacro")->isVisible(), mode != 1);
        EXPECT_EQ(Child(editor, "PreambleMacro")->isVisible(), mode != 1);
        if (mode != 1) {
            EXPECT_EQ(Child<QLabel>(editor, "PostambleLabel")->text(),
                      mode == 0 ? "Field Pos&tamble Keystrokes" : "Field Pos&tamble Characters");
        }
        EXPECT_TRUE(Child(editor, "FieldLength")->isVisible());
        EXPECT_TRUE(SaveScreenshot(editor, std::string("record-editor-") + names[mode]));
        editor.reject();
        EXPECT_TRUE(pickers.Keys().NulOffered());
    }

    // The postamble gets a key from the picker, and the insert buttons follow the focus.
    c.TransferMode = 0;
    editor.Setup({false, true});
    dialog_test::ShowActive(editor);
    auto* postamble = Child<ControlCharBox>(editor, "FieldMacro");
    postamble->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Child(editor, "KeyButton")->isEnabled());
    QTest::keyClicks(postamble, "ab");
    postamble->setSelection(0, 1);
    dialog_test::WhenModal([](QWidget& picker) {
        auto* list = Child<QListWidget>(picker, "KeyList");
        EXPECT_NE(list->item(0)->text(), "NUL");
        list->setCurrentRow(list->row(list->findItems("TAB", Qt::MatchExactly).value(0)));
        Press(picker, "OkButton");
    });
    QTest::mousePress(Child(editor, "KeyButton"), Qt::LeftButton);
    QTest::mouseRelease(Child(editor, "KeyButton"), Qt::LeftButton);
    EXPECT_EQ(postamble->String(), "{TAB}b");  // in place of the selected "a"
    dialog_test::ShowActive(editor);           // back from the picker
    Child(editor, "FieldExpression")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Child(editor, "KeyButton")->isEnabled());
    Type(editor, "FieldLength", "4");
    Child<QComboBox>(editor, "FilterTypes")->setCurrentIndex(2);  // chosen by the program
    Press(editor, "OkButton");
    EXPECT_EQ(c.FieldPostamble[1], "{TAB}b");
    EXPECT_EQ(c.FieldFilter[1], "N");
    EXPECT_EQ(c.NumFields, 1);
}

}  // namespace
}  // namespace tessaron
