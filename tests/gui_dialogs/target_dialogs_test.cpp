#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "dialog_rig.h"
#include "fakes/fake_window_system.h"
#include "gui/dialogs/dde_target_dialog.h"
#include "gui/dialogs/keystroke_target_dialog.h"

namespace tessaron {
namespace {

using dialog_test::Child;
using dialog_test::Rig;
using dialog_test::ShowActive;

struct AppSelectRig {
    Rig rig;
    KeystrokeTargetDialog dialog{*rig.App};
    QLineEdit* name = Child<QLineEdit>(dialog, "AppName");
    QLineEdit* cmd = Child<QLineEdit>(dialog, "AppCmd");
    QLineEdit* delay = Child<QLineEdit>(dialog, "InterCharDelay");

    AppSelectRig() {
        rig.Config().KeyAppTitle = "Calc";
        rig.Config().KeyAppCommand = "gnome-calculator";
        rig.Config().InterCharDelay = 10;
        dialog.Load();
        ShowActive(dialog);
    }
    void Ok() { Child<QPushButton>(dialog, "OkButton")->click(); }
};

TEST(AppSelect, ShowsTheTargetWithItsExplanations) {
    AppSelectRig r;
    EXPECT_EQ(r.dialog.windowTitle(), "Send Keystrokes To:");
    EXPECT_EQ(r.name->text(), "Calc");
    EXPECT_EQ(r.cmd->text(), "gnome-calculator");
    EXPECT_EQ(r.delay->text(), "10");
    EXPECT_EQ(
        Child<QLabel>(r.dialog, "Label6")->text(),
        "The Time Delay Between Keystrokes is the amount of time Tessaron will wait between each keystroke "
        "sent to the target application program.\nSet to 0 for the fastest possible data transfer.\nSet to "
        "higher values for applications that have trouble receiving keystrokes from Tessaron.");
    EXPECT_TRUE(Child<QPushButton>(r.dialog, "OkButton")->isDefault());
    // Tab order: title, Pick Window..., command line, Browse..., delay, OK, Cancel.
    QWidget* w = r.name;
    for (const char* next :
         {"PickWindow", "AppCmd", "Command1", "InterCharDelay", "OkButton", "CancelButton"}) {
        do w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus);
        EXPECT_EQ(w->objectName().toStdString(), next);
    }
    EXPECT_TRUE(dialog_test::SaveScreenshot(r.dialog, "app_select"));
}

TEST(AppSelect, PickWindowPutsTheTitleOfTheWindowClickedIntoTheTitleBox) {
    struct Case {
        const char* What;
        WindowId Clicked;  // 0: Esc
        const char* Title;
    };
    const Case cases[] = {
        {"the spreadsheet clicked", 7, "Book1.gnumeric - Gnumeric"},
        {"Esc", 0, "Calc"},
        {"a window without a title", 8, "Calc"},
    };
    for (const Case& c : cases) {
        FakeWindowSystem windows;
        windows.Pickable = true;
        windows.Windows = {{7, "  Book1.gnumeric - Gnumeric "}, {8, ""}};
        AppSelectRig r;
        r.rig.App->SetDesktopWindows(&windows);
        r.dialog.Load();
        auto* pick = Child<QPushButton>(r.dialog, "PickWindow");
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->text(), "&Pick Window...");
        ASSERT_TRUE(pick->isEnabled()) << c.What;
        pick->click();
        EXPECT_TRUE(r.dialog.Picking()) << c.What;
        EXPECT_FALSE(pick->isEnabled()) << c.What;
        EXPECT_TRUE(Child<QLabel>(r.dialog, "PickHint")->isVisible()) << c.What;
        if (c.Clicked == 7) EXPECT_TRUE(dialog_test::SaveScreenshot(r.dialog, "app_select_picking"));
        windows.FinishPick(c.Clicked);
        EXPECT_FALSE(r.dialog.Picking()) << c.What;
        EXPECT_TRUE(pick->isEnabled()) << c.What;
        EXPECT_FALSE(Child<QLabel>(r.dialog, "PickHint")->isVisible()) << c.What;
        EXPECT_EQ(r.name->text().toStdString(), c.Title) << c.What;
        r.rig.App->SetDesktopWindows(nullptr);
    }
}

// Where the keyboard stays with the dialog while the user points (Wayland), Esc ends the pick
// and leaves the dialog open; a window that is one of ours by its title picks nothing.
TEST(AppSelect, EscEndsAPickNotTheDialogAndOurOwnWindowByTitlePicksNothing) {
    FakeWindowSystem windows;
    windows.Pickable = true;
    windows.Windows = {{9, "Send Keystrokes To:"}};
    AppSelectRig r;
    r.rig.App->SetDesktopWindows(&windows);
    r.dialog.Load();
    auto* pick = Child<QPushButton>(r.dialog, "PickWindow");
    pick->click();
    ASSERT_TRUE(r.dialog.Picking());
    QTest::keyClick(r.name, Qt::Key_Escape);
    EXPECT_FALSE(r.dialog.Picking());
    EXPECT_EQ(windows.Calls.back(), "CancelPick");
    EXPECT_TRUE(r.dialog.isVisible());
    EXPECT_TRUE(pick->isEnabled());

    pick->click();
    ASSERT_TRUE(r.dialog.Picking());
    windows.FinishPick(9);
    EXPECT_FALSE(r.dialog.Picking());
    EXPECT_EQ(r.name->text(), "Calc");
    // Not picking, Esc is the dialog's Cancel as ever.
    QTest::keyClick(r.name, Qt::Key_Escape);
    EXPECT_FALSE(r.dialog.isVisible());
    r.rig.App->SetDesktopWindows(nullptr);
}

TEST(AppSelect, PickWindowIsOffWithoutADesktopThatPicksAndEndsWithTheDialog) {
    AppSelectRig none;
    EXPECT_FALSE(Child<QPushButton>(none.dialog, "PickWindow")->isEnabled());

    FakeWindowSystem windows;
    AppSelectRig r;
    r.rig.App->SetDesktopWindows(&windows);
    r.dialog.Load();
    EXPECT_FALSE(Child<QPushButton>(r.dialog, "PickWindow")->isEnabled());  // not pickable
    windows.Pickable = true;
    r.dialog.Load();
    Child<QPushButton>(r.dialog, "PickWindow")->click();
    ASSERT_TRUE(r.dialog.Picking());
    r.dialog.hide();
    EXPECT_FALSE(r.dialog.Picking());
    EXPECT_EQ(windows.Calls.back(), "CancelPick");
    EXPECT_EQ(windows.PendingPick, nullptr);
    r.rig.App->SetDesktopWindows(nullptr);
}

TEST(AppSelect, DelayBoxRefusesLettersAndBlanksButBackspaceDeletes) {
    AppSelectRig r;
    r.delay->setFocus();
    r.delay->end(false);
    QTest::keyClicks(r.delay, "a 5");
    EXPECT_EQ(r.rig.Beeper.Beeps, 2);
    EXPECT_EQ(r.delay->text(), "105");
    QTest::keyClick(r.delay, Qt::Key_Backspace);
    EXPECT_EQ(r.delay->text(), "10");
}

TEST(AppSelect, TabEnterAndEscInTheDelayBoxKeepTheirDialogMeaning) {
    {
        AppSelectRig r;
        r.delay->setFocus();
        QTest::keyClick(r.delay, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(r.dialog, "OkButton"));
        r.delay->setFocus();
        QTest::keyClick(r.delay, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(r.dialog, "Command1"));
        r.delay->setFocus();
        r.delay->setText("3");
        QTest::keyClick(r.delay, Qt::Key_Return);
        EXPECT_FALSE(r.dialog.isVisible());
        EXPECT_EQ(r.rig.Config().InterCharDelay, 3);
        EXPECT_EQ(r.rig.Beeper.Beeps, 0);
    }
    AppSelectRig r;
    r.delay->setFocus();
    r.delay->setText("4");
    QTest::keyClick(r.delay, Qt::Key_Escape);
    EXPECT_FALSE(r.dialog.isVisible());
    EXPECT_EQ(r.rig.Config().InterCharDelay, 10);
    EXPECT_EQ(r.rig.Beeper.Beeps, 0);
}

TEST(AppSelect, TitleLosesItsBlanksWhenTheFocusLeavesAndOkStoresTheBoxes) {
    AppSelectRig r;
    r.name->setFocus();
    r.name->setText("  Notes  ");
    r.cmd->setFocus();
    EXPECT_EQ(r.name->text(), "Notes");
    r.cmd->setText("gedit ");
    r.delay->setText("2.5");
    r.Ok();
    EXPECT_FALSE(r.dialog.isVisible());
    EXPECT_EQ(r.rig.Config().KeyAppTitle, "Notes");
    EXPECT_EQ(r.rig.Config().KeyAppCommand, "gedit");
    EXPECT_EQ(r.rig.Config().InterCharDelay, 2);
    EXPECT_TRUE(r.rig.Config().ConfigChanged);
}

TEST(AppSelect, ADelayBeyond32BitsKeepsTheDialogOpen) {
    AppSelectRig r;
    r.delay->setText("99999999999");
    r.Ok();
    ASSERT_EQ(r.rig.Prompts.Messages.size(), 1u);
    EXPECT_EQ(r.rig.Prompts.Messages[0].Text, DelayRangeMessage);
    EXPECT_EQ(r.rig.Prompts.Messages[0].Icon, MessageIcon::Exclamation);
    EXPECT_TRUE(r.dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), r.delay);
    EXPECT_EQ(r.rig.Config().InterCharDelay, 10);
    EXPECT_FALSE(r.rig.Config().ConfigChanged);
}

TEST(AppSelect, BrowseFillsTheCommandLineUnlessNoFileIsReported) {
    AppSelectRig r;
    r.cmd->setText("");
    r.rig.Prompts.FileAnswers = {"/usr/bin/gedit", ""};
    Child<QPushButton>(r.dialog, "Command1")->click();
    ASSERT_EQ(r.rig.Prompts.FileDialogs.size(), 1u);
    const FileDialogRequest& request = r.rig.Prompts.FileDialogs[0];
    // Every file, executables marked: programs have no extension of their own here.
    EXPECT_EQ(request.Filter, "All Files (*.*)|*.*");
    EXPECT_TRUE(request.MarkExecutables);
    EXPECT_TRUE(request.FileMustExist);
    EXPECT_TRUE(request.Title.empty());
    EXPECT_TRUE(request.InitialName.empty());  // no command yet: the chooser's own start
    EXPECT_EQ(r.cmd->text(), "/usr/bin/gedit");
    Child<QPushButton>(r.dialog, "Command1")->click();
    EXPECT_EQ(r.cmd->text(), "/usr/bin/gedit");
}

TEST(AppSelect, BrowseStartsAtTheProgramOfTheCommandLineAndQuotesAPathWithBlanks) {
    AppSelectRig r;
    const QString sh = QStandardPaths::findExecutable("sh");
    ASSERT_FALSE(sh.isEmpty());
    struct Case {
        QString Command;
        QString Start;  // where the chooser starts: that program, in its folder
    };
    const Case cases[] = {
        {"/opt/tools/logger --append data.csv", "/opt/tools/logger"},
        {"\"/opt/my tools/logger\" -v", "/opt/my tools/logger"},
        {"sh -c true", sh},  // a bare name as PATH finds it
    };
    for (const Case& c : cases) {
        r.cmd->setText(c.Command);
        r.rig.Prompts.FileAnswers = {""};
        Child<QPushButton>(r.dialog, "Command1")->click();
        EXPECT_EQ(QString::fromStdString(r.rig.Prompts.FileDialogs.back().InitialName), c.Start)
            << c.Command.toStdString();
        EXPECT_EQ(r.cmd->text(), c.Command);  // cancelled: unchanged
    }
    r.rig.Prompts.FileAnswers = {"/opt/my tools/run \"it\""};
    Child<QPushButton>(r.dialog, "Command1")->click();
    EXPECT_EQ(r.cmd->text(), "\"/opt/my tools/run \"\"\"it\"\"\"\"");
    EXPECT_EQ(QProcess::splitCommand(r.cmd->text()), QStringList{"/opt/my tools/run \"it\""});
}

TEST(AppSelect, CancelStoresNothing) {
    AppSelectRig r;
    r.name->setText("Other");
    Child<QPushButton>(r.dialog, "CancelButton")->click();
    EXPECT_FALSE(r.dialog.isVisible());
    EXPECT_EQ(r.rig.Config().KeyAppTitle, "Calc");
    EXPECT_FALSE(r.rig.Config().ConfigChanged);
}

TEST(DDEParms, OkStoresTheTextsAsTypedAndCancelNothing) {
    Rig rig;
    DdeTargetDialog dialog(*rig.App);
    dialog.Load();
    ShowActive(dialog);
    EXPECT_EQ(Child<QLineEdit>(dialog, "DDEApp")->text(), "Excel");
    EXPECT_EQ(Child<QLineEdit>(dialog, "DDETop")->text(), "System");
    EXPECT_TRUE(Child<QPushButton>(dialog, "DDEOkButton")->isDefault());
    EXPECT_TRUE(dialog_test::SaveScreenshot(dialog, "dde_parms"));

    Child<QLineEdit>(dialog, "DDETop")->setText("system");
    Child<QPushButton>(dialog, "DDECancelButton")->click();
    EXPECT_EQ(rig.Config().DdeCmdTopic, "System");
    EXPECT_FALSE(rig.Config().ConfigChanged);

    ShowActive(dialog);
    Child<QLineEdit>(dialog, "DDEItm")->setText("  [Beep]");
    Child<QPushButton>(dialog, "DDEOkButton")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(rig.Config().DdeCmdTopic, "system");
    EXPECT_EQ(rig.Config().DdeCommand, "  [Beep]");
    EXPECT_TRUE(rig.Config().ConfigChanged);
}

}  // namespace
}  // namespace tessaron
