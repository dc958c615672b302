#include <gtest/gtest.h>

#include "gui_test_support.h"

namespace tessaron {
namespace {

using gui_test::FlushDeletes;
using gui_test::Rig;

struct Start {
    Rig rig;
    std::unique_ptr<SetupWindow> form = std::make_unique<SetupWindow>(*rig.App, Rig::Services());
    SetupWindow::StartResult result{};

    SetupWindow::StartResult Run(const std::string& commandLine) {
        form->SetShowSplash(false);
        result = form->Start(commandLine);
        return result;
    }
    ~Start() {
        form.reset();
        FlushDeletes();
    }
};

TEST(StartUp, ValidFileOnTheCommandLineActivatesNormalModeWithoutAnyPrompt) {
    Start s;
    const std::string path = s.rig.WriteConfig("Scale.qr3", [](Configuration& c) { c.NumFields = 4; });
    EXPECT_EQ(s.Run(path), SetupWindow::StartResult::Activated);
    EXPECT_TRUE(s.rig.Prompts.Messages.empty());
    EXPECT_EQ(s.rig.App->Mode(), ActivationMode::Normal);
    ASSERT_NE(s.form->Runtime(), nullptr);
    EXPECT_TRUE(s.form->Runtime()->isVisible());
    EXPECT_NE(s.form->Runtime()->findChild<QWidget*>("Field4"), nullptr);
    EXPECT_FALSE(s.form->isVisible());
    EXPECT_FALSE(s.form->ProgramEnded());
    // The file name is used as given: its case is kept.
    EXPECT_EQ(s.rig.Config().ConfigFileName, path);

    // Closing the runtime window in Normal Mode ends the program.
    s.form->Runtime()->close();
    EXPECT_TRUE(s.form->ProgramEnded());
}

TEST(StartUp, PreviousVersionFileShowsItsMessageThenTheSavePrompt) {
    Start s;
    const std::string path = std::string(TESSARON_SOURCE_DIR) + "/tests/data/config/version200.qr3";
    s.rig.Prompts.MessageAnswers = {MessageAnswer::Ok, MessageAnswer::No};
    EXPECT_EQ(s.Run(path), SetupWindow::StartResult::Activated);
    // The file's automatic output buffer link finds nobody serving BApp|BTop.
    ASSERT_EQ(s.rig.Prompts.Messages.size(), 3u);
    EXPECT_EQ(s.rig.Prompts.Messages[0].Title, PreviousVersionTitle);
    EXPECT_EQ(s.rig.Prompts.Messages[1].Text, "File " + path + " has changed. Save?");  // as given
    EXPECT_EQ(s.rig.Prompts.Messages[2].Text,
              "Cannot Establish DDE Output Buffer Link With: BApp,BTop,BItem");
    EXPECT_EQ(s.rig.App->Mode(), ActivationMode::Normal);
}

TEST(StartUp, CancellingTheSavePromptLeavesTheSetupWindowInCharge) {
    Start s;
    const std::string path = std::string(TESSARON_SOURCE_DIR) + "/tests/data/config/version200.qr3";
    s.rig.Prompts.MessageAnswers = {MessageAnswer::Ok, MessageAnswer::Cancel};
    EXPECT_EQ(s.Run(path), SetupWindow::StartResult::ShowSetup);
    EXPECT_TRUE(s.form->isVisible());
    EXPECT_EQ(s.form->Runtime(), nullptr);
    EXPECT_FALSE(s.rig.App->Serial().IsPortOpen());
    EXPECT_TRUE(s.form->SetupActive());
}

TEST(StartUp, MissingFileEndsTheProgramWithoutAMessage) {
    Start s;
    EXPECT_EQ(s.Run(s.rig.Folder.File("absent.qr3")), SetupWindow::StartResult::EndProgram);
    EXPECT_TRUE(s.rig.Prompts.Messages.empty());
    EXPECT_TRUE(s.form->ProgramEnded());
    EXPECT_FALSE(s.form->isVisible());
}

TEST(StartUp, PortFailureShowsTheSetupWindow) {
    Start s;
    s.rig.FakeDevice.FailOpen = true;
    const std::string path = s.rig.WriteConfig("Scale.qr3");
    EXPECT_EQ(s.Run(path), SetupWindow::StartResult::ShowSetup);
    EXPECT_TRUE(s.form->isVisible());
    EXPECT_TRUE(s.form->SetupActive());
    EXPECT_FALSE(s.rig.Prompts.Messages.empty());  // the driver's report
}

TEST(StartUp, WithoutACommandLineTheSetupWindowShowsTheDefaults) {
    Start s;
    s.rig.Settings.SaveSetting("Tessaron", "MRUFiles", "0", "/lab/a.qr3");
    EXPECT_EQ(s.Run(""), SetupWindow::StartResult::ShowSetup);
    EXPECT_TRUE(s.form->isVisible());
    EXPECT_EQ(s.form->windowTitle(), "Tessaron Setup (Untitled)");
    EXPECT_EQ(s.form->Recent().Entries(), std::vector<std::string>{"/lab/a.qr3"});
    EXPECT_TRUE(s.rig.Prompts.Messages.empty());
}

}  // namespace
}  // namespace tessaron
