#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "dialog_rig.h"
#include "gui/windows/setup_dialog_table.h"
#include "gui/windows/setup_window.h"
#include "gui/windows/virtual_device_window.h"

namespace tessaron {
namespace {

using dialog_test::Child;
using dialog_test::Rig;
using dialog_test::WhenModal;

struct SetupRig {
    Rig rig;
    SetupWindow form{*rig.App};

    SetupRig() { form.SetDialogs(SetupDialogTable()); }
    QAction* Action(const char* name) { return form.findChild<QAction*>(name); }
    // Triggers the menu entry and answers the modal dialog it opens with `button`.
    std::string TriggerAndAnswer(const char* action, const char* button,
                                 const std::function<void(QWidget&)>& edit = {}) {
        std::string seen;
        WhenModal([&](QWidget& modal) {
            seen = modal.objectName().toStdString();
            if (edit) edit(modal);
            Child<QPushButton>(modal, button)->click();
        });
        Action(action)->trigger();
        return seen;
    }
};

TEST(SetupMenus, EntriesAreEnabledAndEveryRowOfTheTableCounts) {
    SetupRig s;
    for (const char* name :
         {"PortSettings", "PortAnalyze", "DefineRecords", "DefinePreferences", "MHKActions"}) {
        ASSERT_NE(s.Action(name), nullptr) << name;
        EXPECT_TRUE(s.Action(name)->isEnabled()) << name;
    }
    // An entry without its row is disabled; the row alone enables it again.
    std::vector<SetupDialogRow> rows = SetupDialogTable();
    std::erase_if(rows, [](const SetupDialogRow& row) { return std::string(row.Action) == "MHKActions"; });
    s.form.SetDialogs(rows);
    EXPECT_FALSE(s.Action("MHKActions")->isEnabled());
    rows.push_back({"MHKActions", [](Application&, QWidget*) { return nullptr; }});
    s.form.SetDialogs(rows);
    EXPECT_TRUE(s.Action("MHKActions")->isEnabled());
}

TEST(SetupMenus, HotKeysOpensTheHotKeyEditor) {
    SetupRig s;
    EXPECT_EQ(s.Action("MHKActions")->text(), "&Hot Keys and Hot Key Actions...");
    EXPECT_EQ(s.TriggerAndAnswer("MHKActions", "CancelButton"), "HotKeyFrm");
}

TEST(SetupMenus, ModeEntriesSetTheModeAndOpenTheirTargetDialogFilledFromTheConfiguration) {
    SetupRig s;
    s.rig.Config().TransferMode = 1;
    s.rig.Config().KeyAppTitle = "Calc";
    std::string shownTitle;
    EXPECT_EQ(s.TriggerAndAnswer(
                  "ModeKeystrokes", "CancelButton",
                  [&](QWidget& d) { shownTitle = Child<QLineEdit>(d, "AppName")->text().toStdString(); }),
              "AppSelect");
    EXPECT_EQ(shownTitle, "Calc");
    EXPECT_EQ(s.rig.Config().TransferMode, 0);  // Cancel does not undo the mode

    std::string caption;
    EXPECT_EQ(s.TriggerAndAnswer("ModeDdeServer", "DDEOkButton",
                                 [&](QWidget& d) {
                                     caption = d.windowTitle().toStdString();
                                     Child<QLineEdit>(d, "DDEItm")->setText("[Beep]");
                                 }),
              "DDEParms");
    EXPECT_EQ(caption, "Target Application DDE Command");
    EXPECT_EQ(s.rig.Config().TransferMode, 1);
    EXPECT_EQ(s.rig.Config().DdeCommand, "[Beep]");
}

TEST(SetupMenus, PreferencesFromBothEntriesAndPortSettingsClosesTheAnalyzer) {
    SetupRig s;
    EXPECT_EQ(s.TriggerAndAnswer("DefinePreferences", "Command1"), "Preferences");
    EXPECT_TRUE(s.rig.Config().ConfigChanged);
    EXPECT_EQ(s.TriggerAndAnswer("ActivateSuspended", "Command2"), "Preferences");

    s.Action("PortAnalyze")->trigger();
    ASSERT_NE(s.form.PortAnalyzer(), nullptr);
    EXPECT_TRUE(s.rig.App->Serial().IsPortOpen());
    EXPECT_EQ(s.TriggerAndAnswer("PortSettings", "Cancel_Button"), "PortSetup");
    EXPECT_EQ(s.form.PortAnalyzer(), nullptr);
    EXPECT_FALSE(s.rig.App->Serial().IsPortOpen());
}

}  // namespace
}  // namespace tessaron
