// The setup window: the configuration's file binding (new, open, save, recent files), the
// menus that reach every setup dialog, the three activations and the start-up sequence.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "config/config_file.h"
#include "gui/com_show.h"
#include "gui/ostrel.h"
#include "gui/recent_files.h"
#include "runtime/application.h"

class QAction;
class QMenu;

namespace tessaron {

// The setup dialogs, plugged in by the modules that provide them. A menu entry whose hook is
// empty is shown disabled.
struct SetupDialogHooks {
    std::function<void()> PortSettings;
    std::function<void()> PortAnalyzer;
    std::function<void()> ClosePortAnalyzer;
    std::function<void()> RecordStructure;
    std::function<void()> PreInputTranslations;
    std::function<void()> PreTransferTranslations;
    std::function<void()> OutputStrings;
    std::function<void()> HotKeys;
    std::function<void()> Preferences;
    // Shown by the Mode menu after it has set the transfer mode.
    std::function<void()> KeystrokeTarget;
    std::function<void()> DdeTarget;
    // Normal Mode activation unloads every setup dialog.
    std::function<void()> CloseAllDialogs;
};

// Settings of the Help menu's web entries (application "Tessaron", section "Help").
inline constexpr const char* DefaultWebAddress = "https://tessaron.example.org/";
inline constexpr const char* DefaultSupportAddress = "https://tessaron.example.org/support/";

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    enum class StartResult { ShowSetup, Activated, EndProgram };

    MainForm(Application& app, RuntimeWindowServices runtimeServices = {}, QWidget* parent = nullptr);
    ~MainForm() override;

    void SetDialogHooks(SetupDialogHooks hooks);
    const SetupDialogHooks& DialogHooks() const { return hooks_; }
    // How web addresses and the help file are opened (tests replace it).
    void SetUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener_ = std::move(opener); }
    // Whether Form_Load shows the splash (tests switch it off).
    void SetShowSplash(bool show) { showSplash_ = show; }

    // Start-up: the window's load with the command line (already trimmed). Shows the setup
    // window when the result says so.
    StartResult Form_Load(const std::string& commandLine);

    // File menu.
    void PromptSave();
    void FileNew();
    void FileOpen();
    void OpenRecent(int index);  // 0-based entry of the recent-file list
    void FileSave();
    void FileSaveAs();
    void UpdateRecentFiles(const std::string& path);
    void RefreshTitle();

    // Mode menu.
    void ModeKeystrokes();
    void ModeDdeServer();
    void ModeLogToDisk();

    // Activate menu.
    void ActivateTestMode();
    void ActivateNormalMode();
    void ActivateVirtualInstrumentMode();

    // Help menu.
    void HelpIndex();
    void HelpWeb();
    void HelpSupport();
    void HelpAbout();

    // Hidden items that still act.
    void ToggleBeepOnInput();
    void ToggleMinimizeOnActivation();
    void ToggleAlwaysOnTop();
    void ToggleDtrButton();
    void ToggleBreakButton();
    void DateTimeDisplay();

    QAction* Action(const QString& name) const;
    const RecentFiles& Recent() const { return recent_; }
    bool SetupActive() const { return setupActive_; }
    bool ProgramEnded() const { return programEnded_; }
    Ostrel* RuntimeWindow() const { return runtime_; }
    ComShow* VirtualDevice() const { return virtualDevice_; }

    // Help file opened by "&Index" and F1.
    static QString HelpFilePath();

signals:
    // The program should end now (the desktop command quits its event loop).
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class RuntimeLink;

    void BuildMenus();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                     void (MainForm::*slot)() = nullptr);
    QAction* AddSeparator(QMenu* menu, const char* name, bool visible = true);
    void RefreshRecentMenu();
    void RefreshModeMenu();
    void RefreshActivateMenu();
    void CheckMode(int transferMode);
    void EnableHookedItems();
    void OpenWebSetting(const char* key, const char* defaultAddress);
    ConfigFileEnvironment FileEnvironment();
    void LoadOrResetNow();
    void ShowRuntimeWindow();
    void RuntimeUnloaded();
    void EndProgram();

    Application& app_;
    RuntimeWindowServices runtimeServices_;
    SetupDialogHooks hooks_;
    std::function<bool(const QUrl&)> urlOpener_;
    std::map<QString, QAction*> actions_;
    std::unique_ptr<RuntimeLink> runtimeLink_;
    QPointer<Ostrel> runtime_;
    QPointer<ComShow> virtualDevice_;
    RecentFiles recent_;
    bool setupActive_ = false;
    bool cmdLineStart_ = false;
    bool programEnded_ = false;
    bool showSplash_ = true;
};

}  // namespace tessaron
