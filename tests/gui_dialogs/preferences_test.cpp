#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "dialog_rig.h"
#include "gui/dialogs/preferences_dialog.h"

namespace tessaron {
namespace {

using dialog_test::Child;
using dialog_test::Rig;
using dialog_test::ShowActive;

struct PreferencesRig {
    Rig rig;
    PreferencesDialog dialog{*rig.App};
    QLineEdit* topic = Child<QLineEdit>(dialog, "Text1");
    QLineEdit* format = Child<QLineEdit>(dialog, "Text2");

    explicit PreferencesRig(const std::function<void(Configuration&)>& shape = {}) {
        if (shape) shape(rig.Config());
        dialog.Load();
        ShowActive(dialog);
    }
    QCheckBox* Check(int i) {
        return Child<QCheckBox>(dialog, QString("Check%1").arg(i).toLatin1().constData());
    }
    void Ok() { Child<QPushButton>(dialog, "Command1")->click(); }
};

TEST(Preferences, LoadsTheOptionsAndEnablesTheBoxesThatApply) {
    PreferencesRig r([](Configuration& c) {
        c.DdeTopic = "Scale";
        c.RuntimeButtons = 2;
        c.AlwaysOnTop = true;
        c.DateTimeFormat = "hh:mm";
    });
    EXPECT_EQ(r.dialog.windowTitle(), "Tessaron Preferences");
    EXPECT_TRUE(Child<QRadioButton>(r.dialog, "Option2")->isChecked());
    EXPECT_TRUE(r.topic->isEnabled());
    EXPECT_EQ(r.topic->text(), "Scale");
    const bool ticked[] = {false, false, false, false, true, false, true, false};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(r.Check(i)->isChecked(), ticked[i]) << i;
    EXPECT_EQ(Child<QRadioButton>(r.dialog, "Option1")->text(),
              "&Use Com Port Name As DDE Topic (i.e.\"COM1\")");
    EXPECT_FALSE(r.format->isEnabled());
    r.Check(7)->click();
    EXPECT_TRUE(r.format->isEnabled());
    EXPECT_TRUE(dialog_test::SaveScreenshot(r.dialog, "preferences"));
    Child<QRadioButton>(r.dialog, "Option1")->click();
    EXPECT_FALSE(r.topic->isEnabled());
}

TEST(Preferences, ABlankTopicIsRefusedAndKeepsTheDialogOpen) {
    PreferencesRig r([](Configuration& c) { c.DdeTopic = "Scale"; });
    r.topic->setText("   ");
    r.Check(1)->click();
    r.Ok();
    ASSERT_EQ(r.rig.Prompts.Messages.size(), 1u);
    EXPECT_EQ(
        r.rig.Prompts.Messages[0].Text,
        "DDE Topic value cannot be blank.\rPlease enter the text that you want to use as the DDE Topic for "
        "Tessaron.");
    EXPECT_EQ(r.rig.Prompts.Messages[0].Title, "Invalid DDE Topic");
    EXPECT_EQ(r.rig.Beeper.Beeps, 1);
    EXPECT_TRUE(r.dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), r.topic);
    EXPECT_EQ(r.rig.Config().DdeTopic, "Scale");
    EXPECT_FALSE(r.rig.Config().BeepOnInput);
    EXPECT_FALSE(r.rig.Config().ConfigChanged);
}

TEST(Preferences, OkStoresTheTrimmedTopicAndAFormatTypedBeforeTheDisplayWasSwitchedOff) {
    PreferencesRig r([](Configuration& c) { c.ShowDateTime = true; });
    Child<QRadioButton>(r.dialog, "Option2")->click();
    r.topic->setText("  My Scale ");
    r.format->setText("yyyy-mm-dd");
    r.Check(7)->click();
    EXPECT_FALSE(r.format->isEnabled());
    r.Check(5)->click();
    r.Ok();
    EXPECT_FALSE(r.dialog.isVisible());
    EXPECT_EQ(r.rig.Config().DdeTopic, "My Scale");
    EXPECT_FALSE(r.rig.Config().ShowDateTime);
    EXPECT_EQ(r.rig.Config().DateTimeFormat, "yyyy-mm-dd");
    EXPECT_EQ(r.rig.Config().RuntimeButtons, 1);
    EXPECT_TRUE(r.rig.Config().ConfigChanged);
}

TEST(Preferences, CancelStoresNothing) {
    PreferencesRig r;
    r.Check(2)->click();
    Child<QPushButton>(r.dialog, "Command2")->click();
    EXPECT_FALSE(r.dialog.isVisible());
    EXPECT_FALSE(r.rig.Config().MinimizeOnActivation);
    EXPECT_FALSE(r.rig.Config().ConfigChanged);
}

}  // namespace
}  // namespace tessaron
