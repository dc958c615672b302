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
#include <vector>

#include "config/config_file.h"
#include "config/modes.h"
#include "gui/dialogs/setup_dialog.h"
#include "gui/help/help_keys.h"
#include "gui/windows/dialog_screen_keeper.h"
#include "gui/windows/help_window.h"
#include "gui/windows/port_analyzer_window.h"
#include "gui/windows/recent_files.h"
#include "gui/windows/runtime_window.h"
#include "gui/windows/setup_dialog_table.h"
#include "gui/windows/virtual_device_window.h"
#include "runtime/application.h"

class QAction;
class QMenu;

namespace tessaron {

// Settings of the Help menu's web entries (application "Tessaron", section "Help").
inline constexpr const char* DefaultWebAddress = "https://tessaron.example.org/";
inline constexpr const char* DefaultSupportAddress = "https://tessaron.example.org/support/";

class SetupWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class StartResult { ShowSetup, Activated, EndProgram };

    SetupWindow(Application& app, RuntimeWindowServices runtimeServices = {}, QWidget* parent = nullptr);
    ~SetupWindow() override;

    // The dialogs the menu entries open. The entries themselves are built from
    // SetupDialogTable() with the window; the program passes the same table here, tests their
    // own rows. An entry that only opens a dialog is disabled while no row with a factory names it.
    void SetDialogs(std::vector<SetupDialogRow> rows);
    // How web addresses are opened (tests replace it).
    void SetUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener_ = std::move(opener); }
    // Whether Start shows the splash (tests switch it off).
    void SetShowSplash(bool show) { showSplash_ = show; }

    // Start-up: the window's load with the command line (already trimmed). Shows the setup
    // window when the result says so.
    StartResult Start(const std::string& commandLine);

    // File menu.
    void PromptSave();
    void FileNew();
    void FileOpen();
    // Opens `path` as File > Open does after its dialog: the save prompt first (Cancel opens
    // nothing), then the file, which goes to the top of the recent files.
    void OpenConfigFile(const std::string& path);
    void OpenRecent(int index);  // 0-based entry of the recent-file list
    void FileSave();
    void FileSaveAs();
    void UpdateRecentFiles(const std::string& path);
    void RefreshTitle();

    // Port menu.
    void OpenPortAnalyzer();
    void ClosePortAnalyzer();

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
    RuntimeWindow* Runtime() const { return runtime_; }
    VirtualDeviceWindow* VirtualDevice() const { return virtualDevice_; }
    // The open port analyzer, or null.
    PortAnalyzerWindow* PortAnalyzer() const { return analyzer_; }

    // The manual at `topic` ("records.md#timed-input"), over the window `from` when that is a
    // dialog the user is in (F1 there). Help > Index and F1 in this window show its index.
    void ShowHelp(const QString& topic, QWidget* from = nullptr);
    // The help window, while it is open.
    HelpWindow* Help() const { return help_; }

    // Signals are named in camelBack, as the toolkit names its own.
    // NOLINTBEGIN(readability-identifier-naming)
signals:
    // The program should end now (the desktop command quits its event loop).
    void programEnded();
    // NOLINTEND(readability-identifier-naming)

protected:
    void closeEvent(QCloseEvent* event) override;
    // A configuration file dropped on the window is opened. Only one local file is taken.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class RuntimeLink;

    void BuildMenus();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                     void (SetupWindow::*slot)() = nullptr);
    // The entries of the dialog table's rows at that place, in table order.
    void AddDialogEntries(QMenu* menu, MenuPlace place);
    // A hidden entry of a dialog this program does not have: disabled unless a row of
    // SetDialogs names it.
    QAction* AddUnservedEntry(QMenu* menu, const char* name, const QString& caption);
    QAction* AddSeparator(QMenu* menu, const char* name, bool visible = true);
    void RefreshRecentMenu();
    void RefreshModeMenu();
    void RefreshActivateMenu();
    void CheckMode(int16_t transferMode);
    void SetTransferMode(TransferMode mode);
    void EnableDialogEntries();
    void OpenDialog(size_t row);
    // Normal Mode activation unloads every setup dialog and the analyzer.
    void CloseDialogs();
    void FileExit();
    void OpenWebSetting(const char* key, const char* defaultAddress);
    ConfigFileEnvironment FileEnvironment();
    void LoadOrResetNow();
    void ShowRuntimeWindow();
    void RuntimeUnloaded();
    void EndProgram();

    Application& app_;
    // Every dialog of the program that grows stays on its screen, as long as this window lives.
    DialogScreenKeeper dialogsOnScreen_;
    RuntimeWindowServices runtimeServices_;
    std::vector<SetupDialogRow> dialogRows_;
    std::vector<QPointer<SetupDialog>> dialogs_;  // one per row, created on first use
    std::vector<QMetaObject::Connection> dialogConnections_;
    std::vector<QString> dialogEntries_;
    // F1 in any window: that window's page.
    void HelpKeyPressed(QWidget& window);

    std::function<bool(const QUrl&)> urlOpener_;
    QPointer<HelpWindow> help_;
    HelpKeys* helpKeys_ = nullptr;
    std::map<QString, QAction*> actions_;
    std::unique_ptr<RuntimeLink> runtimeLink_;
    QPointer<RuntimeWindow> runtime_;
    QPointer<VirtualDeviceWindow> virtualDevice_;
    QPointer<PortAnalyzerWindow> analyzer_;
    RecentFiles recent_;
    bool setupActive_ = false;
    bool cmdLineStart_ = false;
    bool programEnded_ = false;
    bool showSplash_ = true;
};

}  // namespace tessaron
