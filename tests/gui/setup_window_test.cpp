#include <gtest/gtest.h>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "config/load_or_reset.h"
#include "gui_test_support.h"
#include "platform/qt/qt_user_prompts.h"

namespace tessaron {
namespace {

using gui_test::FlushDeletes;
using gui_test::Rig;

// A setup window with a loaded file that has unsaved changes.
struct ChangedFile {
    Rig rig;
    std::string path = rig.WriteConfig("scale.qr3", [](Configuration& c) { c.NumFields = 3; });
    std::string other = rig.WriteConfig("other.qr3", [](Configuration& c) { c.NumFields = 7; });
    SetupWindow form{*rig.App, Rig::Services()};

    ChangedFile() {
        form.SetShowSplash(false);
        form.Start("");
        rig.Config().ConfigFileName = path;
        LoadOrReset(rig.Config(), ConfigFileEnvironment{rig.Prompts});
        rig.Config().NumFields = 5;
        rig.Config().ConfigChanged = true;
        rig.Prompts.Clear();
    }
    // NumFields as stored in the file on disk.
    int16_t FieldsOnDisk() {
        Configuration c;
        c.ConfigFileName = path;
        FakeUserPrompts quiet;
        ReadConfigFile(c, ConfigFileEnvironment{quiet});
        return c.NumFields;
    }
};

enum class Command { New, Open, Exit, NormalMode };

struct PromptCase {
    Command Which;
    MessageAnswer Answer;
    bool Saved;      // the changed configuration was written
    bool WentAhead;  // the command did its work
};

class SavePrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(SavePrompt, AnswersDecideWhetherToSaveAndWhetherToGoOn) {
    const PromptCase& pc = GetParam();
    ChangedFile f;
    f.rig.Prompts.MessageAnswers = {pc.Answer};
    f.rig.Prompts.FileAnswers = {f.other};
    switch (pc.Which) {
        case Command::New:
            f.form.FileNew();
            break;
        case Command::Open:
            f.form.FileOpen();
            break;
        case Command::Exit:
            f.form.close();
            break;
        case Command::NormalMode:
            f.form.ActivateNormalMode();
            break;
    }

    ASSERT_FALSE(f.rig.Prompts.Messages.empty());
    const Message& m = f.rig.Prompts.Messages.front();
    EXPECT_EQ(m.Text, "File " + f.path + " has changed. Save?");  // the name as given
    EXPECT_EQ(m.Title, "Tessaron");
    EXPECT_EQ(m.Icon, MessageIcon::Question);
    EXPECT_EQ(m.Buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(f.FieldsOnDisk(), pc.Saved ? 5 : 3);
    EXPECT_EQ(f.rig.Config().SaveCancelled, !pc.WentAhead);

    switch (pc.Which) {
        case Command::New:
            EXPECT_EQ(f.rig.Config().ConfigFileName.empty(), pc.WentAhead);
            break;
        case Command::Open:
            EXPECT_EQ(f.rig.Prompts.FileDialogs.size(), pc.WentAhead ? 1u : 0u);
            EXPECT_EQ(f.rig.Config().ConfigFileName, pc.WentAhead ? f.other : f.path);
            break;
        case Command::Exit:
            EXPECT_EQ(f.form.ProgramEnded(), pc.WentAhead);
            break;
        case Command::NormalMode:
            EXPECT_EQ(f.form.Runtime() != nullptr, pc.WentAhead);
            EXPECT_EQ(f.rig.App->Mode(), pc.WentAhead ? ActivationMode::Normal : ActivationMode::NotActive);
            EXPECT_EQ(f.rig.App->Serial().IsPortOpen(), pc.WentAhead);
            EXPECT_TRUE(f.form.SetupActive() == !pc.WentAhead);
            EXPECT_EQ(f.form.isVisible(), !pc.WentAhead);
            break;
    }
    FlushDeletes();
}

INSTANTIATE_TEST_SUITE_P(EveryCommandAndAnswer, SavePrompt,
                         ::testing::Values(PromptCase{Command::New, MessageAnswer::Yes, true, true},
                                           PromptCase{Command::New, MessageAnswer::No, false, true},
                                           PromptCase{Command::New, MessageAnswer::Cancel, false, false},
                                           PromptCase{Command::Open, MessageAnswer::Yes, true, true},
                                           PromptCase{Command::Open, MessageAnswer::No, false, true},
                                           PromptCase{Command::Open, MessageAnswer::Cancel, false, false},
                                           PromptCase{Command::Exit, MessageAnswer::Yes, true, true},
                                           PromptCase{Command::Exit, MessageAnswer::No, false, true},
                                           PromptCase{Command::Exit, MessageAnswer::Cancel, false, false},
                                           PromptCase{Command::NormalMode, MessageAnswer::Yes, true, true},
                                           PromptCase{Command::NormalMode, MessageAnswer::No, false, true},
                                           PromptCase{Command::NormalMode, MessageAnswer::Cancel, false,
                                                      false}));

TEST(SetupWindow, UnchangedConfigurationAsksNothing) {
    ChangedFile f;
    f.rig.Config().ConfigChanged = false;
    f.form.FileNew();
    EXPECT_TRUE(f.rig.Prompts.Messages.empty());
    EXPECT_TRUE(f.rig.Config().ConfigFileName.empty());
}

TEST(SetupWindow, SavingAnUntitledConfigurationGoesThroughSaveAsAndCancelKeepsTheChange) {
    Rig rig;
    SetupWindow form(*rig.App, Rig::Services());
    form.SetShowSplash(false);
    form.Start("");
    rig.Config().ConfigChanged = true;
    rig.Prompts.MessageAnswers = {MessageAnswer::Yes};
    form.close();  // Yes -> Save -> Save As -> cancelled

    EXPECT_EQ(rig.Prompts.MessageTexts(), std::vector<std::string>{"Save Current Configuration?"});
    ASSERT_EQ(rig.Prompts.FileDialogs.size(), 1u);
    const FileDialogRequest& r = rig.Prompts.FileDialogs[0];
    EXPECT_EQ(r.Title, "Save Tessaron Configuration As...");
    EXPECT_EQ(r.Filter, "Tessaron Config (*.QR3)|*.QR3|All Files (*.*)|*.*");
    EXPECT_EQ(r.DefaultExtension, "QR3");
    EXPECT_TRUE(r.Save);
    EXPECT_FALSE(r.OverwritePrompt);
    EXPECT_TRUE(rig.Config().ConfigChanged);
    EXPECT_TRUE(rig.Config().SaveCancelled);
    EXPECT_FALSE(form.ProgramEnded());
}

TEST(SetupWindow, SaveAsWritesTheFileAndNamesTheWindowAfterIt) {
    Rig rig;
    SetupWindow form(*rig.App, Rig::Services());
    form.SetShowSplash(false);
    form.Start("");
    EXPECT_EQ(form.windowTitle(), "Tessaron Setup (Untitled)");
    const std::string path = rig.Folder.File("SCALE.QR3");
    rig.Prompts.FileAnswers = {path};
    rig.Config().ConfigChanged = true;
    form.FileSaveAs();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(form.windowTitle(), "Tessaron Setup (SCALE.QR3)");
    EXPECT_TRUE(rig.Config().ConfigLoaded);
    EXPECT_FALSE(rig.Config().ConfigChanged);
    EXPECT_EQ(form.Recent().Entries(), std::vector<std::string>{path});
}

TEST(SetupWindow, TitleShowsTheFileNameWithoutItsFolder) {
    const std::pair<std::string, QString> cases[] = {
        {"", "Tessaron Setup (Untitled)"},
        {"/data/scales/Scale.qr3", "Tessaron Setup (Scale.qr3)"},
        {"C:\\DATA\\SCALE.QR3", "Tessaron Setup (SCALE.QR3)"},
        {"plain.qr3", "Tessaron Setup (plain.qr3)"},
    };
    Rig rig;
    SetupWindow form(*rig.App, Rig::Services());
    for (const auto& [name, title] : cases) {
        rig.Config().ConfigFileName = name;
        form.RefreshTitle();
        EXPECT_EQ(form.windowTitle(), title) << name;
    }
}

std::vector<std::string> RecentCaptions(SetupWindow& form) {
    std::vector<std::string> captions;
    for (int i = 1; i <= 4; ++i) {
        QAction* entry = form.findChild<QAction*>(QString("RecentFile%1").arg(i));
        if (entry && entry->isVisible()) captions.push_back(entry->text().toStdString());
    }
    return captions;
}

TEST(SetupWindow, RecentFilesKeepFourMostRecentFirstWithoutDuplicates) {
    Rig rig;
    std::vector<std::string> files;
    for (const char* name : {"a.qr3", "b.qr3", "c.qr3", "d.qr3", "e.qr3"})
        files.push_back(rig.WriteConfig(name));
    SetupWindow form(*rig.App, Rig::Services());
    form.SetShowSplash(false);
    form.Start("");
    EXPECT_FALSE(form.findChild<QAction*>("FileSeparator1")->isVisible());

    for (int i = 0; i < 4; ++i) {
        rig.Prompts.FileAnswers = {files[static_cast<size_t>(i)]};
        form.FileOpen();
    }
    EXPECT_EQ(RecentCaptions(form), (std::vector<std::string>{files[3], files[2], files[1], files[0]}));
    EXPECT_TRUE(form.findChild<QAction*>("FileSeparator1")->isVisible());
    EXPECT_TRUE(form.findChild<QAction*>("FileSeparator2")->isVisible());

    rig.Prompts.FileAnswers = {files[4]};
    form.FileOpen();
    EXPECT_EQ(RecentCaptions(form), (std::vector<std::string>{files[4], files[3], files[2], files[1]}));

    // Reopening the third entry, spelt in other letters' case, moves it up without a copy.
    std::string shouted = files[2];
    std::transform(shouted.begin(), shouted.end(), shouted.begin(), ::toupper);
    rig.Prompts.FileAnswers = {shouted};
    form.FileOpen();
    EXPECT_EQ(RecentCaptions(form), (std::vector<std::string>{shouted, files[4], files[3], files[1]}));

    // With changes pending an entry asks first, as File > Open does: Cancel keeps everything,
    // No opens the entry.
    rig.Config().ConfigChanged = true;
    rig.Config().NumFields = 7;
    const std::string before = rig.Config().ConfigFileName;
    rig.Prompts.Clear();
    rig.Prompts.MessageAnswers = {MessageAnswer::Cancel};
    form.OpenRecent(2);
    ASSERT_EQ(rig.Prompts.Messages.size(), 1u);
    // The upper-cased name is another (missing) file: the configuration is untitled now.
    EXPECT_EQ(rig.Prompts.Messages[0].Text, "Save Current Configuration?");
    EXPECT_EQ(rig.Prompts.Messages[0].Buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(rig.Config().ConfigFileName, before);
    EXPECT_EQ(rig.Config().NumFields, 7);
    EXPECT_EQ(RecentCaptions(form), (std::vector<std::string>{shouted, files[4], files[3], files[1]}));
    rig.Prompts.Clear();
    rig.Prompts.MessageAnswers = {MessageAnswer::No};
    form.OpenRecent(2);
    EXPECT_EQ(rig.Prompts.Messages.size(), 1u);
    EXPECT_EQ(rig.Config().ConfigFileName, files[3]);
    EXPECT_TRUE(rig.Config().ConfigLoaded);
    EXPECT_EQ(RecentCaptions(form), (std::vector<std::string>{files[3], shouted, files[4], files[1]}));

    // Closing stores the list; the next start reads it back.
    rig.Prompts.MessageAnswers = {MessageAnswer::No};
    form.close();
    EXPECT_EQ(rig.Settings.GetSetting("Tessaron", "MRUFiles", "0", ""), files[3]);
    EXPECT_EQ(rig.Settings.GetSetting("Tessaron", "MRUFiles", "3", ""), files[1]);
    SetupWindow again(*rig.App, Rig::Services());
    again.SetShowSplash(false);
    again.Start("");
    EXPECT_EQ(RecentCaptions(again), RecentCaptions(form));
}

TEST(SetupWindow, RecentListStopsAtTheFirstEmptyKey) {
    Rig rig;
    rig.Settings.SaveSetting("Tessaron", "MRUFiles", "0", "/x/one.qr3");
    rig.Settings.SaveSetting("Tessaron", "MRUFiles", "1", "");
    rig.Settings.SaveSetting("Tessaron", "MRUFiles", "2", "/x/three.qr3");
    RecentFiles recent;
    recent.Load(rig.Settings);
    EXPECT_EQ(recent.Entries(), std::vector<std::string>{"/x/one.qr3"});
}

TEST(SetupWindow, MenuBarHasItsMenusInOrderWithTheHiddenItemsPresent) {
    Rig rig;
    SetupWindow form(*rig.App, Rig::Services());
    QStringList titles;
    for (QAction* a : form.menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Mode", "&Port", "&Define", "&Activate", "&Help"}));

    const std::pair<const char*, bool> shown[] = {
        {"ModeKeystrokes", true},     {"ModeLogToDisk", true},     {"PortBeepOnInput", false},
        {"DefineCommandLink", false}, {"ActivateTest", true},      {"ActivateSuspended", false},
        {"ActivateOnTop", false},     {"ActivateDdeTopic", false}, {"HelpSupport", true},
    };
    for (const auto& [name, visible] : shown) {
        QAction* a = form.findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->isVisible(), visible) << name;
    }
    // Dialogs that have not been plugged in are shown disabled.
    EXPECT_FALSE(form.findChild<QAction*>("PortSettings")->isEnabled());
    bool called = false;
    form.SetDialogs({{"PortSettings", [&](Application&, QWidget*) {
                          called = true;
                          return static_cast<SetupDialog*>(nullptr);
                      }}});
    QAction* settings = form.findChild<QAction*>("PortSettings");
    ASSERT_TRUE(settings->isEnabled());
    settings->trigger();
    EXPECT_TRUE(called);
}

TEST(SetupWindow, ModeMenuSetsTheTransferModeAndLogToDiskAsksForTheFile) {
    Rig rig;
    SetupWindow form(*rig.App, Rig::Services());
    rig.Config().TransferMode = 1;
    form.findChild<QAction*>("ModeKeystrokes")->trigger();
    EXPECT_EQ(rig.Config().TransferMode, 0);
    EXPECT_TRUE(rig.Config().ConfigChanged);
    EXPECT_TRUE(form.findChild<QAction*>("ModeKeystrokes")->isChecked());
    EXPECT_FALSE(form.findChild<QAction*>("ModeDdeServer")->isChecked());

    rig.Config().ConfigChanged = false;
    const std::string before = rig.Config().LogFileName;
    form.ModeLogToDisk();  // cancelled
    ASSERT_EQ(rig.Prompts.FileDialogs.size(), 1u);
    EXPECT_EQ(rig.Prompts.FileDialogs[0].Title, "Log Incoming Serial Data To File...");
    EXPECT_EQ(rig.Prompts.FileDialogs[0].Filter, "Tessaron Log (*.log)|*.log|All Files (*.*)|*.*");
    EXPECT_EQ(rig.Prompts.FileDialogs[0].InitialName, before);
    EXPECT_EQ(rig.Config().TransferMode, 0);
    EXPECT_FALSE(rig.Config().ConfigChanged);

    rig.Prompts.FileAnswers = {rig.Folder.File("Data.Log")};
    form.ModeLogToDisk();
    EXPECT_EQ(rig.Config().TransferMode, 2);
    EXPECT_EQ(rig.Config().LogFileName, rig.Folder.File("Data.Log"));
    EXPECT_TRUE(rig.Config().ConfigChanged);
    EXPECT_TRUE(form.findChild<QAction*>("ModeLogToDisk")->isChecked());
}

TEST(SetupWindow, LogToDiskIsShownInTheModeMenuAndAsksForTheFileByItsRules) {
    Rig rig;
    SetupWindow form(*rig.App, Rig::Services());
    auto* menu = form.findChild<QMenu*>("ModeMenu");
    ASSERT_NE(menu, nullptr);
    QStringList shown;
    for (QAction* a : menu->actions())
        if (a->isVisible()) shown << a->text();
    EXPECT_EQ(shown, (QStringList{"&Send Keystrokes To...", "&DDE Server...", "&Log To Disk..."}));
    QAction* log = form.findChild<QAction*>("ModeLogToDisk");

    // Cancelled from the menu: nothing changes, and the entry's own toggle is undone.
    log->trigger();
    ASSERT_EQ(rig.Prompts.FileDialogs.size(), 1u);
    const FileDialogRequest& asked = rig.Prompts.FileDialogs[0];
    EXPECT_TRUE(asked.PathMustExist);
    EXPECT_FALSE(asked.FileMustExist);  // a new log file may be named
    // A save chooser ("Save", not "Open") that does not ask to overwrite: the log is appended to.
    EXPECT_TRUE(asked.Save);
    EXPECT_FALSE(asked.OverwritePrompt);
    {
        auto chooser = BuildFileDialog(asked, nullptr);
        EXPECT_EQ(chooser->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(chooser->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(chooser->labelText(QFileDialog::Accept).remove('&'), "Save");
    }
    EXPECT_FALSE(log->isChecked());
    EXPECT_EQ(rig.Config().TransferMode, 0);
    EXPECT_FALSE(rig.Config().ConfigChanged);

    // The same file while already in Log To Disk mode changes nothing; another file does.
    const std::string logFile = rig.Folder.File("balance.log");
    rig.Config().TransferMode = 2;
    rig.Config().LogFileName = logFile;
    emit menu->aboutToShow();
    EXPECT_TRUE(log->isChecked());
    EXPECT_FALSE(form.findChild<QAction*>("ModeKeystrokes")->isChecked());
    rig.Prompts.FileAnswers = {logFile};
    log->trigger();
    EXPECT_EQ(rig.Prompts.FileDialogs.back().InitialName, logFile);
    EXPECT_TRUE(log->isChecked());
    EXPECT_FALSE(rig.Config().ConfigChanged);
    rig.Prompts.FileAnswers = {rig.Folder.File("other.log")};
    log->trigger();
    EXPECT_EQ(rig.Config().LogFileName, rig.Folder.File("other.log"));
    EXPECT_TRUE(rig.Config().ConfigChanged);
    EXPECT_TRUE(log->isChecked());
}

TEST(SetupWindow, HiddenItemsStillActOnTheConfiguration) {
    Rig rig;
    SetupWindow form(*rig.App, Rig::Services());
    form.findChild<QAction*>("ActivateBreakButton")->trigger();
    EXPECT_EQ(rig.Config().RuntimeButtons, 2);
    form.findChild<QAction*>("ActivateDtrButton")->trigger();
    EXPECT_EQ(rig.Config().RuntimeButtons, 3);
    form.findChild<QAction*>("ActivateOnTop")->trigger();
    EXPECT_TRUE(rig.Config().AlwaysOnTop);
    form.findChild<QAction*>("PortBeepOnInput")->trigger();
    EXPECT_TRUE(rig.Config().BeepOnInput);
    EXPECT_TRUE(form.findChild<QAction*>("PortBeepOnInput")->isChecked());

    rig.Prompts.InputAnswers = {"hh:nn:ss"};
    form.findChild<QAction*>("ActivateDateTime")->trigger();
    EXPECT_TRUE(rig.Config().ShowDateTime);
    EXPECT_EQ(rig.Config().DateTimeFormat, "hh:nn:ss");
    ASSERT_EQ(rig.Prompts.InputBoxes.size(), 1u);
    EXPECT_EQ(rig.Prompts.InputBoxes[0].Prompt, "Enter Format Expression for Date/Time Display");
    EXPECT_EQ(rig.Prompts.InputBoxes[0].Title, "Date/Time Format");
    form.findChild<QAction*>("ActivateDateTime")->trigger();  // switching it off asks nothing
    EXPECT_FALSE(rig.Config().ShowDateTime);
    EXPECT_EQ(rig.Prompts.InputBoxes.size(), 1u);
}

TEST(SetupWindow, WebEntriesOpenTheAddressesFromTheSettings) {
    Rig rig;
    SetupWindow form(*rig.App, Rig::Services());
    std::vector<QUrl> opened;
    form.SetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    rig.Settings.SaveSetting("Tessaron", "Help", "SupportAddress", "https://support.example.org/tessaron");
    form.HelpWeb();
    form.HelpSupport();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl(DefaultWebAddress));
    EXPECT_EQ(opened[1], QUrl("https://support.example.org/tessaron"));
    EXPECT_EQ(rig.Prompts.WaitDepth, 0);
}

// Drags `urls` onto the window and drops them; true when the window took the drag.
bool DropOn(SetupWindow& form, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPointF at(form.width() / 2.0, form.height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &drop);
    QCoreApplication::processEvents();  // the file opens once the drop has ended
    return drop.isAccepted();
}

TEST(SetupWindow, AConfigurationFileDroppedOnTheWindowOpensAfterTheSavePrompt) {
    struct Case {
        const char* What;
        bool Changed;
        std::optional<MessageAnswer> Answer;  // to "Save Current Configuration?"
        bool Opens;
    };
    const Case cases[] = {
        {"an unchanged configuration", false, std::nullopt, true},
        {"a changed one, not saved", true, MessageAnswer::No, true},
        {"a changed one, Cancel", true, MessageAnswer::Cancel, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        const std::string file =
            rig.WriteConfig("dropped.QR3", [](Configuration& config) { config.NumFields = 7; });
        SetupWindow form(*rig.App, Rig::Services());
        form.show();
        EXPECT_TRUE(form.acceptDrops());
        rig.Config().ConfigChanged = c.Changed;
        if (c.Answer) rig.Prompts.MessageAnswers.push_back(*c.Answer);
        EXPECT_TRUE(DropOn(form, {QUrl::fromLocalFile(QString::fromStdString(file))})) << c.What;
        EXPECT_EQ(rig.Prompts.Messages.size(), c.Answer ? 1u : 0u) << c.What;
        if (c.Answer) EXPECT_EQ(rig.Prompts.Messages[0].Text, "Save Current Configuration?") << c.What;
        EXPECT_EQ(rig.Config().ConfigLoaded, c.Opens) << c.What;
        EXPECT_EQ(rig.Config().NumFields, c.Opens ? 7 : 1) << c.What;
        EXPECT_EQ(form.windowTitle() == "Tessaron Setup (dropped.QR3)", c.Opens) << c.What;
        EXPECT_EQ(!form.Recent().Entries().empty() && form.Recent().Entries()[0] == file, c.Opens) << c.What;
    }
}

TEST(SetupWindow, ADropOfSeveralFilesOrOfNoLocalFileIsNotTaken) {
    Rig rig;
    const std::string one = rig.WriteConfig("one.QR3");
    const std::string two = rig.WriteConfig("two.QR3");
    SetupWindow form(*rig.App, Rig::Services());
    form.show();
    EXPECT_FALSE(DropOn(form, {QUrl::fromLocalFile(QString::fromStdString(one)),
                               QUrl::fromLocalFile(QString::fromStdString(two))}));
    EXPECT_FALSE(DropOn(form, {QUrl("https://example.org/balance.QR3")}));
    EXPECT_FALSE(rig.Config().ConfigLoaded);
    EXPECT_TRUE(rig.Prompts.Messages.empty());
}

TEST(SetupWindow, Screenshot) {
    Rig rig;
    SetupWindow form(*rig.App, Rig::Services());
    rig.Config().ConfigFileName = "/home/lab/balance.qr3";
    form.RefreshTitle();
    EXPECT_TRUE(gui_test::SaveScreenshot(form, "setup_window"));
    QMenu* file = form.findChild<QMenu*>("FileMenu");
    ASSERT_NE(file, nullptr);
    form.UpdateRecentFiles("/home/lab/balance.qr3");
    form.UpdateRecentFiles("/home/lab/gauge.qr3");
    file->popup(form.mapToGlobal(QPoint(0, form.menuBar()->height())));
    EXPECT_TRUE(gui_test::SaveScreenshot(*file, "setup_file_menu"));
    file->close();
}

}  // namespace
}  // namespace tessaron
