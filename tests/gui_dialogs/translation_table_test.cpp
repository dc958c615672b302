// The translation table editor from the Define menu, with the shared chart and picker.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "config/name_tables.h"
#include "dialog_rig.h"
#include "gui/dialogs/translation_table_dialog.h"
#include "gui/widgets/picker_dialogs.h"
#include "gui/windows/setup_dialog_table.h"
#include "gui/windows/setup_window.h"
#include "platform/qt/qt_byte_text.h"
#include "setup/translation_table.h"

namespace tessaron {
namespace {

using namespace std::string_literals;
using dialog_test::Child;
using dialog_test::Rig;
using dialog_test::SaveScreenshot;
using dialog_test::ShowActive;
using dialog_test::ShownRow;
using dialog_test::WhenModal;
using dialog_test::WhenModalNamed;
using Opening = TranslationTableDialog::Opening;

struct EditorRig {
    Rig rig;
    QWidget window;
    PickerDialogs pickers{*rig.App, &window};
    std::unique_ptr<TranslationTableDialog> editor;

    EditorRig(Opening opening, int16_t transferMode) {
        rig.Config().TransferMode = transferMode;
        editor = std::make_unique<TranslationTableDialog>(*rig.App, pickers, opening, &window);
        editor->Load();
        ShowActive(*editor);
    }
    QListWidget* Lines() { return Child<QListWidget>(*editor, "TransTable"); }
    QString Line(int code) { return Lines()->item(code)->text(); }
    static QString Expected(int code, const std::string& entry) {
        return BytesToQString(Names().AsciiRows[static_cast<size_t>(code)] + entry);
    }
    // "Translate..." on line `code`, answering the picker or chart that opens.
    void Translate(int code, const char* modal, const char* list, int row, const char* button) {
        Lines()->setCurrentRow(code);
        WhenModalNamed(modal, [=](QWidget& m) {
            Child<QListWidget>(m, list)->setCurrentRow(row);
            Child<QPushButton>(m, button)->click();
        });
        Child<QPushButton>(*editor, "Command1")->click();
    }
};

TEST(TranslationTableEditor, PreInputLinesTakeIgnoreVoidRecordAndCharactersFromTheChart) {
    EditorRig r(Opening::PreInput, 0);
    EXPECT_EQ(r.editor->windowTitle(), "Pre-Input Character Translations");
    ASSERT_EQ(r.Lines()->count(), 256);
    EXPECT_EQ(r.Line(65), EditorRig::Expected(65, "ASCII 65"));
    // While the editor is shown the chart starts with the two extra lines.
    EXPECT_EQ(Child<QListWidget>(r.pickers.Chart(), "AsciiMenu")->count(), 258);

    r.Translate(10, "AsciiChart", "AsciiMenu", 0, "AsciiOkButton");
    EXPECT_EQ(r.rig.Config().PreInputTable[10], "Ignore");
    EXPECT_EQ(r.Line(10), EditorRig::Expected(10, "Ignore"));
    r.Translate(13, "AsciiChart", "AsciiMenu", 1, "AsciiOkButton");
    EXPECT_EQ(r.rig.Config().PreInputTable[13], "Void Record");
    r.Translate(65, "AsciiChart", "AsciiMenu", 2, "AsciiOkButton");
    EXPECT_EQ(r.rig.Config().PreInputTable[65], "\0"s);
    EXPECT_EQ(r.Line(65), EditorRig::Expected(65, "ASCII 0"));
    r.Translate(66, "AsciiChart", "AsciiMenu", 5, "AsciiCancelButton");
    EXPECT_EQ(r.rig.Config().PreInputTable[66], "B");
    EXPECT_TRUE(SaveScreenshot(*r.editor, "trans_tbl_pre_input"));

    Child<QPushButton>(*r.editor, "Command3")->click();  // Reset All
    EXPECT_EQ(r.rig.Config().PreInputTable[10], "\n");
    EXPECT_EQ(r.Line(13), EditorRig::Expected(13, "ASCII 13"));
    EXPECT_EQ(r.rig.Prompts.WaitDepth, 0);

    Child<QPushButton>(*r.editor, "Command2")->click();  // OK hides it, and the chart's extra lines go
    EXPECT_FALSE(r.editor->isVisible());
    EXPECT_EQ(Child<QListWidget>(r.pickers.Chart(), "AsciiMenu")->count(), 256);
}

TEST(TranslationTableEditor, KeystrokeTableTakesThePickedKeyAndTheWordNul) {
    EditorRig r(Opening::PreTransfer, 0);
    EXPECT_EQ(r.editor->windowTitle(), "Translation Table - Keystroke Mode");
    EXPECT_EQ(r.Line(13), EditorRig::Expected(13, "{ENTER}"));
    r.Translate(65, "GetAKey", "KeyList", 0, "OkButton");
    EXPECT_EQ(r.rig.Config().KeyTransTable[65], "NUL");
    EXPECT_EQ(r.Line(65), EditorRig::Expected(65, "NUL"));
    r.Translate(66, "GetAKey", "KeyList", 2, "OkButton");
    EXPECT_EQ(r.rig.Config().KeyTransTable[66], "{ENTER}");
    EXPECT_TRUE(SaveScreenshot(*r.editor, "trans_tbl_keystroke"));
    Child<QPushButton>(*r.editor, "Command3")->click();
    EXPECT_EQ(r.rig.Config().KeyTransTable[65], "A");
    EXPECT_EQ(r.Line(66), EditorRig::Expected(66, "B"));
}

TEST(TranslationTableEditor, EveryTableHoldsItsLinesAsTheyAreAndDrawsThemUnderTheirHeadings) {
    const std::pair<Opening, int16_t> openings[] = {{Opening::PreInput, 0},
                                                    {Opening::PreTransfer, 0},
                                                    {Opening::PreTransfer, 1},
                                                    {Opening::PreTransfer, 2}};
    for (const auto& [opening, mode] : openings) {
        EditorRig r(opening, mode);
        r.rig.Config().DdeTransTable[160] = '\0';
        r.editor->Load();
        const TransTableKind kind = opening == Opening::PreInput ? TransTableKind::PreInput
                                                                 : PreTransferTableView(r.rig.Config()).Kind;
        for (const int code : {0, 9, 13, 32, 65, 160, 255})
            EXPECT_EQ(r.Line(code), BytesToQString(TransTableLine(r.rig.Config(), kind, code)))
                << mode << " " << code;
        r.editor->hide();
    }
    EditorRig r(Opening::PreTransfer, 0);
    EXPECT_EQ(r.Line(9), QString(" 9\t    TAB\t\t") + QChar(0xA0) + "{TAB}");
    // Drawn in the columns of the headings: the character under "Char", the translation under
    // "Translation".
    const QString heading = r.editor->findChild<QLabel*>("Label2")->text();
    EXPECT_EQ(ShownRow(*r.Lines(), 9),
              QString(" 9") + QString(15, ' ') + "TAB" + QString(18, ' ') + QChar(0xA0) + "{TAB}");
    EXPECT_EQ(ShownRow(*r.Lines(), 13), QString(" 13") + QString(6, ' ') + QChar(0x266A) + QString(7, ' ') +
                                            "CR" + QString(19, ' ') + QChar(0xA0) + "{ENTER}");
    EXPECT_EQ(ShownRow(*r.Lines(), 13).indexOf(QChar(0x266A)), heading.indexOf("Char"));
    EXPECT_EQ(ShownRow(*r.Lines(), 13).indexOf("CR"), heading.indexOf("Control"));
    EXPECT_EQ(ShownRow(*r.Lines(), 9).indexOf("TAB"), heading.indexOf("Control"));
    EXPECT_EQ(ShownRow(*r.Lines(), 13).indexOf("{ENTER}"), heading.indexOf("Translation"));
}

TEST(TranslationTableEditor, CharacterTablesStoreARealNulAndResetOnlyTheirOwnTable) {
    EditorRig r(Opening::PreTransfer, 1);
    EXPECT_EQ(r.editor->windowTitle(), "Translation Table - DDE Server Mode");
    // A double click acts like "Translate...".
    WhenModalNamed("AsciiChart", [](QWidget& m) {
        Child<QListWidget>(m, "AsciiMenu")->setCurrentRow(0);
        Child<QPushButton>(m, "AsciiOkButton")->click();
    });
    dialog_test::DoubleClickRow(*r.Lines(), 65);
    EXPECT_EQ(r.rig.Config().DdeTransTable[65], '\0');
    EXPECT_EQ(r.Line(65), EditorRig::Expected(65, "ASCII 0"));
    r.rig.Config().LogTransTable[66] = 'x';
    Child<QPushButton>(*r.editor, "Command3")->click();
    EXPECT_EQ(r.rig.Config().DdeTransTable[65], 'A');
    EXPECT_EQ(r.rig.Config().LogTransTable[66], 'x');

    r.editor->hide();
    r.rig.Config().TransferMode = 2;
    r.editor->Load();
    EXPECT_EQ(r.editor->windowTitle(), "Translation Table - Log To Disk Mode");
    EXPECT_EQ(r.Line(66), EditorRig::Expected(66, "ASCII 120"));
}

// Each change is made in the table at once: Cancel puts back what the editor found when it
// opened (ConfigChanged too); OK and Esc keep every change.
TEST(TranslationTableEditor, CancelPutsTheTablesBackAsTheyWereWhenItOpened) {
    EditorRig r(Opening::PreTransfer, 1);
    r.rig.Config().ConfigChanged = false;
    r.editor->hide();
    r.editor->Load();
    const Configuration before = r.rig.Config();
    r.Translate(65, "AsciiChart", "AsciiMenu", 66, "AsciiOkButton");
    Child<QPushButton>(*r.editor, "Command3")->click();  // Reset All
    r.rig.Config().DdeTransTable[10] = 'z';
    ASSERT_TRUE(r.rig.Config().ConfigChanged);
    auto* cancel = Child<QPushButton>(*r.editor, "CancelChanges");
    EXPECT_EQ(cancel->text(), "&Cancel");
    cancel->click();
    EXPECT_FALSE(r.editor->isVisible());
    EXPECT_EQ(r.rig.Config().DdeTransTable, before.DdeTransTable);
    EXPECT_EQ(r.rig.Config().LogTransTable, before.LogTransTable);
    EXPECT_FALSE(r.rig.Config().ConfigChanged);

    r.editor->Load();
    ShowActive(*r.editor);
    r.Translate(65, "AsciiChart", "AsciiMenu", 66, "AsciiOkButton");
    QTest::keyClick(r.Lines(), Qt::Key_Escape);
    EXPECT_FALSE(r.editor->isVisible());
    EXPECT_EQ(r.rig.Config().DdeTransTable[65], 'B');
    EXPECT_TRUE(r.rig.Config().ConfigChanged);
}

TEST(TranslationTableEditor, TheDefineMenuOpensTheEditorsAndActivationUnloadsThemWithThePickers) {
    Rig rig;
    SetupWindow form{*rig.App, gui_test::Rig::Services()};
    form.SetDialogs(SetupDialogTable());
    for (const char* name : {"PreInTrans", "DefineTranslate", "DefineOutputStrings"})
        EXPECT_TRUE(form.findChild<QAction*>(name)->isEnabled()) << name;
    QString caption;
    int chartLines = 0;
    WhenModal([&](QWidget& m) {
        caption = m.windowTitle();
        chartLines = Child<QListWidget>(PickerDialogs::Of(*rig.App, form).Chart(), "AsciiMenu")->count();
        Child<QPushButton>(m, "Command2")->click();
    });
    form.findChild<QAction*>("PreInTrans")->trigger();
    EXPECT_EQ(caption, "Pre-Input Character Translations");
    EXPECT_EQ(chartLines, 258);
    EXPECT_TRUE(PickerDialogs::Of(*rig.App, form).ChartLoaded());
    rig.Config().TransferMode = 1;
    WhenModal([&](QWidget& m) {
        caption = m.windowTitle();
        Child<QPushButton>(m, "Command2")->click();
    });
    form.findChild<QAction*>("DefineTranslate")->trigger();
    EXPECT_EQ(caption, "Translation Table - DDE Server Mode");

    rig.Prompts.DefaultMessageAnswer = MessageAnswer::No;  // the save prompt
    form.ActivateNormalMode();
    EXPECT_FALSE(PickerDialogs::Of(*rig.App, form).ChartLoaded());
}

}  // namespace
}  // namespace tessaron
