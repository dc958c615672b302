// The shared ASCII chart and keystroke picker: what they list, what they return, and that they
// stay loaded with their last choice.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include "dialog_rig.h"
#include "gui/widgets/picker_dialogs.h"
#include "platform/qt/qt_byte_text.h"
#include "setup/ascii_chart.h"

namespace tessaron {
namespace {

using namespace std::string_literals;
using dialog_test::Child;
using dialog_test::Rig;
using dialog_test::SaveScreenshot;
using dialog_test::ShownRow;
using dialog_test::WhenModal;

// Chooses `row` in the modal list `list` and presses `button`.
void Choose(QWidget& modal, const char* list, int row, const char* button) {
    Child<QListWidget>(modal, list)->setCurrentRow(row);
    Child<QPushButton>(modal, button)->click();
}

TEST(AsciiChartDialog, ListsTheCodesAndReturnsTheChosenCharacter) {
    Rig rig;
    PickerDialogs pickers(*rig.App, nullptr);
    AsciiChart& chart = pickers.Chart();
    EXPECT_EQ(chart.objectName(), "AsciiChart");
    EXPECT_EQ(chart.windowTitle(), "ASCII Chart");
    auto* list = Child<QListWidget>(chart, "AsciiMenu");
    ASSERT_EQ(list->count(), 256);
    // The items hold the chart's lines as they are, TABs and control codes included ...
    const auto lines = AsciiChartLines();
    for (const int code : {0, 9, 13, 32, 65, 160, 255})
        EXPECT_EQ(list->item(code)->text(), BytesToQString(lines[static_cast<size_t>(code)])) << code;
    EXPECT_EQ(list->item(9)->text(), " 9\t    TAB");
    EXPECT_EQ(list->item(13)->text(), " 13   \t\rCR    ");
    EXPECT_EQ(list->item(128)->text(), QString(" 128   \t") + QChar(0x20AC) + "   ");
    EXPECT_EQ(list->item(160)->text(), QString(" 160   \t") + QChar(0xA0) + "   ");
    // ... and the list draws them with the codes as glyphs, the character under "Char" and its
    // name (NUL and TAB too) under "Code".
    const QString heading = Child<QLabel>(chart, "Label2")->text();
    EXPECT_EQ(ShownRow(*list, 0), " 0" + QString(15, ' ') + "NUL");
    EXPECT_EQ(ShownRow(*list, 27), QString(" 27     ") + QChar(0x2190) + QString(8, ' ') + "ESC");
    EXPECT_EQ(ShownRow(*list, 27).indexOf(QChar(0x2190)), heading.indexOf("Char"));
    for (const int code : {0, 9, 27})
        EXPECT_EQ(ShownRow(*list, code).indexOf(QRegularExpression("[A-Z]")), heading.indexOf("Code"))
            << code;
    EXPECT_EQ(Child<QPushButton>(chart, "AsciiOkButton")->text(), "&OK");
    EXPECT_TRUE(Child<QPushButton>(chart, "AsciiOkButton")->isDefault());
    EXPECT_EQ(Child<QPushButton>(chart, "AsciiCancelButton")->text(), "&Cancel");

    WhenModal([](QWidget& modal) { Choose(modal, "AsciiMenu", 27, "AsciiOkButton"); });
    EXPECT_EQ(chart.Pick(), "\x1b");
    EXPECT_TRUE(rig.Config().ConfigChanged);
    EXPECT_FALSE(chart.isVisible());

    // Hidden, not unloaded: the last line stays selected; a double click is OK.
    int selectedWhenShown = -1;
    WhenModal([&](QWidget& modal) {
        selectedWhenShown = Child<QListWidget>(modal, "AsciiMenu")->currentRow();
        dialog_test::DoubleClickRow(*Child<QListWidget>(modal, "AsciiMenu"), 0);
    });
    EXPECT_EQ(chart.Pick(), "\0"s);
    EXPECT_EQ(selectedWhenShown, 27);

    WhenModal([](QWidget& modal) { Choose(modal, "AsciiMenu", 65, "AsciiCancelButton"); });
    EXPECT_EQ(chart.Pick(), "");
    EXPECT_EQ(chart.Result(), "");
    EXPECT_TRUE(pickers.ChartLoaded());
    pickers.Unload();
    EXPECT_FALSE(pickers.ChartLoaded());
}

TEST(AsciiChartDialog, ExtraLinesOnTopAreReturnedAsTheirText) {
    Rig rig;
    PickerDialogs pickers(*rig.App, nullptr);
    AsciiChart& chart = pickers.Chart();
    chart.SetExtraLines(PreInputChartExtraLines);
    auto* list = Child<QListWidget>(chart, "AsciiMenu");
    ASSERT_EQ(list->count(), 258);
    EXPECT_EQ(list->item(1)->text(), " Void Record");
    EXPECT_EQ(list->item(2 + 13)->text(), BytesToQString(AsciiChartLines()[13]));
    EXPECT_EQ(ShownRow(*list, 2 + 13), QString(" 13     ") + QChar(0x266A) + QString(8, ' ') + "CR");
    EXPECT_TRUE(SaveScreenshot(chart, "ascii_chart"));
    chart.hide();
    const std::pair<int, std::string> picks[] = {{0, " Ignore"}, {1, " Void Record"}, {2, "\0"s}, {15, "\r"}};
    for (const auto& [row, expected] : picks) {
        WhenModal([row = row](QWidget& modal) { Choose(modal, "AsciiMenu", row, "AsciiOkButton"); });
        EXPECT_EQ(chart.Pick(), expected) << row;
    }
    chart.ClearExtraLines();
    EXPECT_EQ(list->count(), 256);
    EXPECT_EQ(list->currentRow(), 0);
    WhenModal([](QWidget& modal) { Child<QPushButton>(modal, "AsciiOkButton")->click(); });
    EXPECT_EQ(chart.Pick(), "\0"s);
}

TEST(KeyPickerDialog, ReturnsTheKeyInMacroNotationAndClearsTheShiftBoxes) {
    Rig rig;
    PickerDialogs pickers(*rig.App, nullptr);
    KeyPicker& picker = pickers.Keys();
    EXPECT_EQ(picker.objectName(), "GetAKey");
    EXPECT_EQ(picker.windowTitle(), "Select Keystroke:");
    auto* list = Child<QListWidget>(picker, "KeyList");
    ASSERT_EQ(list->count(), 228);
    EXPECT_EQ(list->item(227)->text(), QString(QChar(0xFF)));
    EXPECT_EQ(Child<QCheckBox>(picker, "Shift")->text(), "&Shift (+)");
    EXPECT_EQ(Child<QCheckBox>(picker, "Ctrl")->text(), "C&trl (^)");
    EXPECT_EQ(Child<QCheckBox>(picker, "Alt")->text(), "&Alt (%)");
    EXPECT_TRUE(Child<QPushButton>(picker, "OkButton")->isDefault());

    auto pick = [&](int row, std::initializer_list<const char*> ticks, const char* button = "OkButton") {
        WhenModal([row, ticks, button](QWidget& modal) {
            for (const char* box : ticks) Child<QCheckBox>(modal, box)->setChecked(true);
            Choose(modal, "KeyList", row, button);
        });
        return picker.Pick();
    };
    EXPECT_EQ(pick(2, {"Ctrl"}), "^{ENTER}");  // "ENTER" follows "NUL" and "SPACE"
    EXPECT_TRUE(rig.Config().ConfigChanged);
    EXPECT_FALSE(Child<QCheckBox>(picker, "Ctrl")->isChecked());
    EXPECT_EQ(pick(23, {"Shift", "Ctrl", "Alt"}), "%^+{F1}");
    EXPECT_EQ(pick(1, {"Alt"}), "% ");
    EXPECT_EQ(pick(0, {"Shift"}), "NUL");
    EXPECT_EQ(pick(5, {"Shift"}, "CancelButton"), "");
    EXPECT_FALSE(Child<QCheckBox>(picker, "Shift")->isChecked());
    EXPECT_TRUE(SaveScreenshot(picker, "get_a_key"));
    picker.hide();

    // Taking "NUL" out selects the first remaining entry; putting it back selects "NUL".
    list->setCurrentRow(4);  // "TAB"
    picker.SetNulOffered(false);
    EXPECT_EQ(list->count(), 227);
    WhenModal([](QWidget& modal) { Child<QPushButton>(modal, "OkButton")->click(); });
    EXPECT_EQ(picker.Pick(), " ");  // "SPACE"
    list->setCurrentRow(3);         // "TAB"
    picker.SetNulOffered(true);
    EXPECT_EQ(list->count(), 228);
    EXPECT_EQ(list->item(0)->text(), "NUL");
    EXPECT_EQ(list->currentRow(), 0);
}

}  // namespace
}  // namespace tessaron
