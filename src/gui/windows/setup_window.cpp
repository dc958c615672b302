#include "gui/windows/setup_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>

#include "config/load_or_reset.h"
#include "config/modes.h"
#include "config/name_tables.h"
#include "engine/format.h"
#include "gui/app_icon.h"
#include "gui/dialogs/about_box.h"
#include "gui/help/help_topics.h"
#include "gui/help/manual_pages.h"
#include "gui/widgets/byte_view.h"
#include "gui/widgets/picker_dialogs.h"
#include "gui/windows/virtual_device_window.h"
#include "platform/qt/qt_byte_text.h"
#include "platform/qt/qt_locale.h"
#include "serial/com_port_map.h"
#include "setup/port_settings_model.h"

namespace tessaron {
namespace {

// The one local file a drag carries; empty for several files, a web address or no file.
QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// The file name without its folder: the text after the last "/" (or "\").
std::string FileNameOnly(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Joins the setup window to the runtime session.
class SetupWindow::RuntimeLink : public SessionParticipant {
public:
    explicit RuntimeLink(SetupWindow& form) : form_(form) {}
    void RefreshSetupTitle(RuntimeSession&) override { form_.RefreshTitle(); }
    void Unloaded(RuntimeSession&) override { form_.RuntimeUnloaded(); }

private:
    SetupWindow& form_;
};

SetupWindow::SetupWindow(Application& app, RuntimeWindowServices runtimeServices, QWidget* parent)
    : QMainWindow(parent),
      app_(app),
      runtimeServices_(std::move(runtimeServices)),
      urlOpener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      runtimeLink_(std::make_unique<RuntimeLink>(*this)) {
    setObjectName("MainForm");
    setWindowIcon(TessaronIcon());
    BuildMenus();
    helpKeys_ = new HelpKeys([this](QWidget& window) { HelpKeyPressed(window); }, this);
    EnableDialogEntries();
    RefreshTitle();
    // The window shows only its title and menu bar.
    auto* empty = new QWidget(this);
    empty->setObjectName("SetupArea");
    setCentralWidget(empty);
    setAcceptDrops(true);
    resize(480, menuBar()->sizeHint().height());
}

SetupWindow::~SetupWindow() {
    if (help_) delete help_.data();
    if (analyzer_) delete analyzer_.data();
    if (virtualDevice_) delete virtualDevice_.data();
    if (runtime_) {
        // The session is not to call back into a window that is going away.
        runtime_->Session().RemoveParticipant(*runtimeLink_);
        delete runtime_.data();
    }
}

void SetupWindow::SetDialogs(std::vector<SetupDialogRow> rows) {
    CloseDialogs();
    for (const QMetaObject::Connection& c : dialogConnections_) disconnect(c);
    dialogConnections_.clear();
    dialogRows_ = std::move(rows);
    dialogs_.assign(dialogRows_.size(), nullptr);
    // Connected after the entries' own steps, so a Mode entry sets the mode before its dialog opens.
    for (size_t row = 0; row < dialogRows_.size(); ++row)
        if (QAction* entry = Action(dialogRows_[row].Action); entry && dialogRows_[row].Make)
            dialogConnections_.push_back(
                connect(entry, &QAction::triggered, this, [this, row] { OpenDialog(row); }));
    EnableDialogEntries();
}

void SetupWindow::EnableDialogEntries() {
    for (const QString& name : dialogEntries_) {
        bool served = false;
        for (const SetupDialogRow& row : dialogRows_) served = served || (name == row.Action && row.Make);
        Action(name)->setEnabled(served);
    }
}

void SetupWindow::OpenDialog(size_t row) {
    if (!dialogs_[row]) dialogs_[row] = dialogRows_[row].Make(app_, this);
    if (dialogs_[row]) dialogs_[row]->ShowModal();
}

void SetupWindow::CloseDialogs() {
    ClosePortAnalyzer();
    for (QPointer<SetupDialog>& dialog : dialogs_) {
        if (dialog) dialog->deleteLater();
        dialog = nullptr;
    }
    PickerDialogs::Of(app_, *this).Unload();
}

void SetupWindow::OpenPortAnalyzer() {
    ClosePortAnalyzer();
    if (!app_.Serial().OpenPort()) return;  // the driver has told the user why
    analyzer_ = new PortAnalyzerWindow(app_);
    analyzer_->View().SetPickers(&PickerDialogs::Of(app_, *this));
    analyzer_->setAttribute(Qt::WA_DeleteOnClose);
    analyzer_->setWindowTitle(TextToQString(AnalyzerCaption(app_.Config())));
    analyzer_->show();
}

void SetupWindow::ClosePortAnalyzer() {
    if (!analyzer_) return;
    PortAnalyzerWindow* window = analyzer_;
    analyzer_ = nullptr;
    window->close();
}

QAction* SetupWindow::Action(const QString& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QAction* SetupWindow::AddItem(QMenu* menu, const char* name, const QString& caption,
                              void (SetupWindow::*slot)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (slot) connect(action, &QAction::triggered, this, slot);
    actions_[name] = action;
    return action;
}

QAction* SetupWindow::AddUnservedEntry(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = AddItem(menu, name, caption);
    action->setVisible(false);
    dialogEntries_.push_back(name);
    return action;
}

void SetupWindow::AddDialogEntries(QMenu* menu, MenuPlace place) {
    for (const SetupDialogRow& row : SetupDialogTable()) {
        const SetupMenuEntry& entry = row.Entry;
        if (entry.Place != place) continue;
        if (entry.SeparatorBefore) AddSeparator(menu, entry.SeparatorBefore);
        // The table marks its captions for the catalogue in this class's context.
        QAction* action = AddItem(menu, row.Action, tr(entry.Caption), entry.Before);
        action->setVisible(entry.Visible);
        if (entry.Use == EntryUse::ChoosesMode)
            action->setCheckable(true);
        else
            dialogEntries_.push_back(row.Action);
    }
}

QAction* SetupWindow::AddSeparator(QMenu* menu, const char* name, bool visible) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    separator->setVisible(visible);
    actions_[name] = separator;
    return separator;
}

void SetupWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MenuBar");

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName("FileMenu");
    AddItem(file, "FileNew", tr("&New"), &SetupWindow::FileNew);
    AddItem(file, "FileOpen", tr("&Open..."), &SetupWindow::FileOpen);
    AddItem(file, "FileSave", tr("&Save"), &SetupWindow::FileSave);
    AddItem(file, "FileSaveAs", tr("Save &As..."), &SetupWindow::FileSaveAs);
    AddSeparator(file, "FileSeparator1", false);
    for (int i = 0; i < RecentFiles::MaxEntries; ++i) {
        const QByteArray name = QString("RecentFile%1").arg(i + 1).toLatin1();
        QAction* entry = AddItem(file, name.constData(), QString());
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, i] { OpenRecent(i); });
    }
    AddSeparator(file, "FileSeparator2", false);
    AddItem(file, "FileExit", tr("E&xit"), &SetupWindow::FileExit);

    QMenu* mode = bar->addMenu(tr("&Mode"));
    mode->setObjectName("ModeMenu");
    AddDialogEntries(mode, MenuPlace::Mode);
    AddItem(mode, "ModeLogToDisk", tr("&Log To Disk..."), &SetupWindow::ModeLogToDisk)->setCheckable(true);
    connect(mode, &QMenu::aboutToShow, this, &SetupWindow::RefreshModeMenu);

    QMenu* port = bar->addMenu(tr("&Port"));
    port->setObjectName("PortMenu");
    AddDialogEntries(port, MenuPlace::Port);
    AddItem(port, "PortAnalyze", tr("&Analyze..."), &SetupWindow::OpenPortAnalyzer);
    AddSeparator(port, "PortSeparator", false);
    QAction* beep = AddItem(port, "PortBeepOnInput", tr("&Beep On Input"), &SetupWindow::ToggleBeepOnInput);
    beep->setCheckable(true);
    beep->setVisible(false);

    QMenu* define = bar->addMenu(tr("&Define"));
    define->setObjectName("DefineMenu");
    AddDialogEntries(define, MenuPlace::Define);
    AddUnservedEntry(define, "DefineCommandLink", tr("&Command Source DDE Link..."));
    AddUnservedEntry(define, "DefineBufferLink", tr("Output &Buffer DDE Link..."));
    connect(define, &QMenu::aboutToShow, this, &SetupWindow::RefreshActivateMenu);

    QMenu* activate = bar->addMenu(tr("&Activate"));
    activate->setObjectName("ActivateMenu");
    AddItem(activate, "ActivateTest", tr("&Test Mode"), &SetupWindow::ActivateTestMode);
    AddItem(activate, "ActivateNormal", tr("&Normal Mode"), &SetupWindow::ActivateNormalMode);
    AddSeparator(activate, "ActivateSeparator1");
    AddItem(activate, "ActivateVirtual", tr("&Virtual Instrument Mode"),
            &SetupWindow::ActivateVirtualInstrumentMode);
    AddDialogEntries(activate, MenuPlace::Activate);
    // The hidden entries: not shown, but they act when triggered.
    auto hiddenToggle = [&](const char* name, const QString& caption, void (SetupWindow::*slot)()) {
        QAction* action = AddItem(activate, name, caption, slot);
        action->setCheckable(true);
        action->setVisible(false);
    };
    hiddenToggle("ActivateMinimize", tr("&Minimize On Activation"), &SetupWindow::ToggleMinimizeOnActivation);
    hiddenToggle("ActivateOnTop", tr("Always &On Top"), &SetupWindow::ToggleAlwaysOnTop);
    AddSeparator(activate, "ActivateSeparator2", false);
    hiddenToggle("ActivateDtrButton", tr("Display DT&R Toggle Button"), &SetupWindow::ToggleDtrButton);
    hiddenToggle("ActivateBreakButton", tr("Display &Break Button"), &SetupWindow::ToggleBreakButton);
    hiddenToggle("ActivateDateTime", tr("&Display Date/Time..."), &SetupWindow::DateTimeDisplay);
    AddSeparator(activate, "ActivateSeparator3", false);
    AddUnservedEntry(activate, "ActivateDdeTopic", tr("Set Tessaron DDE To&pic..."));
    connect(activate, &QMenu::aboutToShow, this, &SetupWindow::RefreshActivateMenu);

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName("HelpMenu");
    QAction* index = AddItem(help, "HelpIndex", tr("&Index"), &SetupWindow::HelpIndex);
    index->setShortcut(Qt::Key_F1);
    index->setShortcutContext(Qt::WindowShortcut);
    addAction(index);
    AddSeparator(help, "HelpSeparator1");
    AddItem(help, "HelpWeb", tr("ORVtech on the &Web"), &SetupWindow::HelpWeb);
    AddItem(help, "HelpSupport", tr("Tessaron On-Line &Support"), &SetupWindow::HelpSupport);
    AddSeparator(help, "HelpSeparator2");
    AddItem(help, "HelpAbout", tr("&About..."), &SetupWindow::HelpAbout);
}

void SetupWindow::RefreshTitle() {
    const std::string& name = app_.Config().ConfigFileName;
    setWindowTitle(name.empty() ? tr("Tessaron Setup (Untitled)")
                                : tr("Tessaron Setup (%1)").arg(TextToQString(FileNameOnly(name))));
}

void SetupWindow::RefreshRecentMenu() {
    const auto& entries = recent_.Entries();
    for (int i = 0; i < RecentFiles::MaxEntries; ++i) {
        QAction* entry = Action(QString("RecentFile%1").arg(i + 1));
        const bool filled = i < static_cast<int>(entries.size());
        entry->setVisible(filled);
        entry->setText(filled ? TextToQString(entries[static_cast<size_t>(i)]) : QString());
    }
    Action("FileSeparator1")->setVisible(!entries.empty());
    Action("FileSeparator2")->setVisible(!entries.empty());
}

void SetupWindow::CheckMode(int16_t transferMode) {
    // Any value other than the first two is Log To Disk.
    const bool dde = transferMode == TransferMode::DdeServer;
    const bool log = transferMode == TransferMode::LogToDisk;
    Action("ModeKeystrokes")->setChecked(!dde && !log);
    Action("ModeDdeServer")->setChecked(dde);
    Action("ModeLogToDisk")->setChecked(log);
}

void SetupWindow::SetTransferMode(TransferMode mode) {
    Configuration& c = app_.Config();
    if (c.TransferMode != mode) c.ConfigChanged = true;
    c.TransferMode = Stored(mode);
    CheckMode(c.TransferMode);
}

void SetupWindow::RefreshModeMenu() { CheckMode(app_.Config().TransferMode); }

void SetupWindow::RefreshActivateMenu() {
    const Configuration& c = app_.Config();
    Action("ActivateDateTime")->setChecked(c.ShowDateTime);
    Action("ActivateMinimize")->setChecked(c.MinimizeOnActivation);
    Action("ActivateOnTop")->setChecked(c.AlwaysOnTop);
    Action("ActivateDtrButton")->setChecked((c.RuntimeButtons & 1) != 0);
    Action("ActivateBreakButton")->setChecked((c.RuntimeButtons & 2) != 0);
    Action("PortBeepOnInput")->setChecked(c.BeepOnInput);
}

ConfigFileEnvironment SetupWindow::FileEnvironment() {
    return ConfigFileEnvironment{app_.Prompts(), &app_.Beeper(), &cmdLineStart_};
}

void SetupWindow::LoadOrResetNow() {
    LoadOrResetHooks hooks;
    hooks.RefreshTitle = [this] { RefreshTitle(); };
    hooks.TranslationTablesReset = [this] { RefreshTitle(); };
    LoadOrReset(app_.Config(), FileEnvironment(), hooks);
    RefreshTitle();
}

SetupWindow::StartResult SetupWindow::Start(const std::string& commandLine) {
    recent_.Load(app_.Settings());
    RefreshRecentMenu();
    app_.Serial().ClearOutputQueue();

    app_.SetDecimalSeparator(SystemDecimalSeparator());

    std::unique_ptr<AboutBox> splash;
    if (showSplash_) {
        splash = std::make_unique<AboutBox>(AboutBox::Use::Splash);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            splash->move(screen->availableGeometry().center() - splash->rect().center());
        splash->show();
        QCoreApplication::processEvents();
    }

    app_.Prompts().BeginWait();
    (void)Names();  // the key names and ASCII chart rows
    app_.Prompts().EndWait();

    if (!commandLine.empty()) {
        app_.Config().ConfigFileName = commandLine;
        cmdLineStart_ = true;
    }
    LoadOrResetNow();
    setupActive_ = true;
    splash.reset();

    if (!commandLine.empty()) {
        if (!app_.Config().ConfigLoaded) {
            EndProgram();
            return StartResult::EndProgram;
        }
        ActivateNormalMode();
        if (runtime_) return StartResult::Activated;
        show();
        return StartResult::ShowSetup;
    }
    show();
    return StartResult::ShowSetup;
}

void SetupWindow::PromptSave() {
    Configuration& c = app_.Config();
    c.SaveCancelled = false;
    if (!c.ConfigChanged) return;
    Message m;
    m.Text = (c.ConfigLoaded ? tr("File %1 has changed. Save?").arg(TextToQString(c.ConfigFileName))
                             : tr("Save Current Configuration?"))
                 .toStdString();
    m.Title = "Tessaron";
    m.Icon = MessageIcon::Question;
    m.Buttons = MessageButtons::YesNoCancel;
    switch (app_.Prompts().ShowMessage(m)) {
        case MessageAnswer::Yes:
            FileSave();
            break;
        case MessageAnswer::No:
            break;
        default:
            c.SaveCancelled = true;
            break;
    }
}

void SetupWindow::FileNew() {
    PromptSave();
    if (app_.Config().SaveCancelled) return;
    app_.Config().ConfigFileName.clear();
    LoadOrResetNow();
}

void SetupWindow::FileOpen() {
    PromptSave();
    if (app_.Config().SaveCancelled) return;
    FileDialogRequest request;
    request.Title = tr("Open Tessaron Configuration...").toStdString();
    request.Filter = tr("Tessaron Config (*.QR3)|*.QR3|Tessaron 1.x Config (*.QR1)|*.QR1|All Files (*.*)|*.*")
                         .toStdString();
    request.FileMustExist = true;
    request.InitialName = app_.Config().ConfigFileName;
    const std::string path = app_.Prompts().FileDialog(request);
    if (path.empty()) return;
    app_.Config().ConfigFileName = path;
    UpdateRecentFiles(path);
    LoadOrResetNow();
}

void SetupWindow::OpenConfigFile(const std::string& path) {
    PromptSave();
    if (app_.Config().SaveCancelled) return;
    app_.Config().ConfigFileName = path;
    UpdateRecentFiles(path);
    LoadOrResetNow();
}

void SetupWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void SetupWindow::dropEvent(QDropEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty()) return;
    event->acceptProposedAction();
    // The prompt and a message about the file are modal: they come after the drop has ended,
    // so that the file manager is not left waiting for it.
    const std::string path = PathToBytes(file);
    QPointer<SetupWindow> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, path] {
            if (self) self->OpenConfigFile(path);
        },
        Qt::QueuedConnection);
}

// With the save prompt of File > Open: unsaved changes are not thrown away unasked.
void SetupWindow::OpenRecent(int index) {
    if (index < 0 || index >= static_cast<int>(recent_.Entries().size())) return;
    const std::string path = recent_.Entries()[static_cast<size_t>(index)];  // a copy: the list moves
    OpenConfigFile(path);
}

void SetupWindow::FileSave() {
    Configuration& c = app_.Config();
    if (c.ConfigFileName.empty()) {
        FileSaveAs();
        return;
    }
    if (WriteConfigFile(c, FileEnvironment())) c.ConfigChanged = false;
}

void SetupWindow::FileSaveAs() {
    Configuration& c = app_.Config();
    FileDialogRequest request;
    request.Title = tr("Save Tessaron Configuration As...").toStdString();
    request.Filter = tr("Tessaron Config (*.QR3)|*.QR3|All Files (*.*)|*.*").toStdString();
    request.DefaultExtension = "QR3";
    request.InitialName = c.ConfigFileName;
    request.Save = true;
    request.OverwritePrompt = false;
    const std::string path = app_.Prompts().FileDialog(request);
    if (path.empty()) {
        c.SaveCancelled = true;
        return;
    }
    c.ConfigFileName = path;
    if (!WriteConfigFile(c, FileEnvironment())) return;
    c.ConfigLoaded = true;
    c.ConfigChanged = false;
    RefreshTitle();
    UpdateRecentFiles(path);
}

void SetupWindow::UpdateRecentFiles(const std::string& path) {
    recent_.Update(path);
    RefreshRecentMenu();
}

void SetupWindow::closeEvent(QCloseEvent* event) {
    if (app_.Mode() != ActivationMode::Normal) PromptSave();
    recent_.Save(app_.Settings());
    if (app_.Config().SaveCancelled) {
        event->ignore();
        return;
    }
    event->accept();
    if (setupActive_) EndProgram();
}

void SetupWindow::FileExit() { close(); }

void SetupWindow::EndProgram() {
    programEnded_ = true;
    emit programEnded();
}

void SetupWindow::ModeKeystrokes() { SetTransferMode(TransferMode::SendKeystrokes); }

void SetupWindow::ModeDdeServer() { SetTransferMode(TransferMode::DdeServer); }

void SetupWindow::ModeLogToDisk() {
    Configuration& c = app_.Config();
    FileDialogRequest request;
    request.Title = tr("Log Incoming Serial Data To File...").toStdString();
    request.Filter = tr("Tessaron Log (*.log)|*.log|All Files (*.*)|*.*").toStdString();
    request.InitialName = c.LogFileName;
    request.PathMustExist = true;  // the log file itself is made by the first record
    // A file to be written, so a save chooser; the log is appended to, so no overwrite question.
    request.Save = true;
    request.OverwritePrompt = false;
    const std::string name = app_.Prompts().FileDialog(request);
    if (name.empty()) {
        CheckMode(c.TransferMode);
        return;
    }
    if (name != c.LogFileName) c.ConfigChanged = true;
    c.LogFileName = name;
    SetTransferMode(TransferMode::LogToDisk);
}

void SetupWindow::ActivateTestMode() {
    ClosePortAnalyzer();
    if (!app_.Serial().OpenPort()) return;
    hide();
    app_.SetMode(ActivationMode::Test);
    ShowRuntimeWindow();
}

void SetupWindow::ActivateNormalMode() {
    ClosePortAnalyzer();
    setupActive_ = false;
    if (!app_.Serial().OpenPort()) {
        setupActive_ = true;
        return;
    }
    app_.SetMode(ActivationMode::Normal);
    PromptSave();
    if (app_.Config().SaveCancelled) {
        app_.Serial().ClosePort();
        app_.SetMode(ActivationMode::NotActive);
        setupActive_ = true;
        show();
        return;
    }
    CloseDialogs();
    ShowRuntimeWindow();
    close();
}

void SetupWindow::ActivateVirtualInstrumentMode() {
    ClosePortAnalyzer();
    app_.Serial().SetPortName(PortNameFor(app_.Config().ComPort));
    app_.SetMode(ActivationMode::VirtualInstrument);
    hide();
    ShowRuntimeWindow();
    virtualDevice_ = new VirtualDeviceWindow(app_);
    virtualDevice_->View().SetPickers(&PickerDialogs::Of(app_, *this));
    virtualDevice_->setAttribute(Qt::WA_DeleteOnClose);
    connect(virtualDevice_, &VirtualDeviceWindow::quitRequested, this, [this] {
        if (runtime_) runtime_->close();
    });
    if (runtime_) virtualDevice_->move(runtime_->pos() + QPoint(runtime_->frameGeometry().width() + 12, 0));
    virtualDevice_->show();
}

void SetupWindow::ShowRuntimeWindow() {
    runtime_ = new RuntimeWindow(app_, runtimeServices_, runtimeLink_.get());
    runtime_->Load();
}

void SetupWindow::RuntimeUnloaded() {
    setupActive_ = true;
    if (virtualDevice_) {
        VirtualDeviceWindow* device = virtualDevice_;
        virtualDevice_ = nullptr;
        disconnect(device, nullptr, this, nullptr);
        app_.Serial().SetVirtualDisplay(nullptr);
        device->close();
    }
    if (app_.Mode() == ActivationMode::Normal) {
        EndProgram();
        return;
    }
    show();
}

void SetupWindow::ToggleBeepOnInput() {
    Configuration& c = app_.Config();
    c.BeepOnInput = !c.BeepOnInput;
    Action("PortBeepOnInput")->setChecked(c.BeepOnInput);
    c.ConfigChanged = true;
}

void SetupWindow::ToggleMinimizeOnActivation() {
    Configuration& c = app_.Config();
    c.MinimizeOnActivation = !c.MinimizeOnActivation;
    Action("ActivateMinimize")->setChecked(c.MinimizeOnActivation);
    c.ConfigChanged = true;
}

void SetupWindow::ToggleAlwaysOnTop() {
    Configuration& c = app_.Config();
    c.AlwaysOnTop = !c.AlwaysOnTop;
    Action("ActivateOnTop")->setChecked(c.AlwaysOnTop);
    c.ConfigChanged = true;
}

void SetupWindow::ToggleDtrButton() {
    Configuration& c = app_.Config();
    c.RuntimeButtons = static_cast<int16_t>(c.RuntimeButtons ^ 1);
    Action("ActivateDtrButton")->setChecked((c.RuntimeButtons & 1) != 0);
    c.ConfigChanged = true;
}

void SetupWindow::ToggleBreakButton() {
    Configuration& c = app_.Config();
    c.RuntimeButtons = static_cast<int16_t>(c.RuntimeButtons ^ 2);
    Action("ActivateBreakButton")->setChecked((c.RuntimeButtons & 2) != 0);
    c.ConfigChanged = true;
}

void SetupWindow::DateTimeDisplay() {
    Configuration& c = app_.Config();
    c.ConfigChanged = true;
    c.ShowDateTime = !c.ShowDateTime;
    Action("ActivateDateTime")->setChecked(c.ShowDateTime);
    if (!c.ShowDateTime) return;
    const std::string answer =
        app_.Prompts().InputBox(tr("Enter Format Expression for Date/Time Display").toStdString(),
                                tr("Date/Time Format").toStdString(), c.DateTimeFormat);
    if (!answer.empty() && answer != c.DateTimeFormat) c.DateTimeFormat = answer;
}

void SetupWindow::HelpIndex() { ShowHelp(QString::fromLatin1(ManualIndexPage)); }

void SetupWindow::HelpKeyPressed(QWidget& window) {
    if (help_ && &window == help_.data()) {
        help_->ShowTopic(QString::fromLatin1(ManualIndexPage));
        return;
    }
    ShowHelp(HelpTopicFor(window), &window);
}

void SetupWindow::ShowHelp(const QString& topic, QWidget* from) {
    if (!help_) help_ = new HelpWindow;
    help_->ShowTopic(topic);
    // A modal dialog shuts every other window out of the mouse and the keyboard: the help
    // comes into the dialog's reach.
    QWidget* modal = QApplication::activeModalWidget();
    help_->ShowOver(from && modal && from->window() == modal ? modal : nullptr);
}

void SetupWindow::OpenWebSetting(const char* key, const char* defaultAddress) {
    app_.Prompts().BeginWait();
    const std::string address = app_.Settings().GetSetting("Tessaron", "Help", key, defaultAddress);
    urlOpener_(QUrl(TextToQString(address)));
    app_.Prompts().EndWait();
}

void SetupWindow::HelpWeb() { OpenWebSetting("WebAddress", DefaultWebAddress); }
void SetupWindow::HelpSupport() { OpenWebSetting("SupportAddress", DefaultSupportAddress); }

void SetupWindow::HelpAbout() {
    AboutBox about(AboutBox::Use::Dialog, this);
    about.exec();
}

}  // namespace tessaron
