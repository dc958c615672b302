#include "gui/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <cctype>

#include "config/load_or_reset.h"
#include "config/name_tables.h"
#include "engine/format.h"
#include "gui/about_box.h"
#include "gui/app_icon.h"
#include "gui/com_show.h"
#include "gui/help_file_copy.h"
#include "platform/qt/qt_byte_text.h"
#include "serial/com_port_map.h"
#include "setup/help_file.h"

namespace tessaron {
namespace {

const char* const OpenFilter =
    "Tessaron Config (*.QR3)|*.QR3|Tessaron 1.x Config (*.QR1)|*.QR1|All Files (*.*)|*.*";
const char* const SaveFilter = "Tessaron Config (*.QR3)|*.QR3|All Files (*.*)|*.*";
const char* const LogFilter = "Tessaron Log (*.log)|*.log|All Files (*.*)|*.*";

// Upper case for display only; the bytes of the path itself are never changed.
std::string UpperForDisplay(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 128)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The file name without its folder: the text after the last "/" (or "\").
std::string FileNameOnly(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Joins the setup window to the runtime session.
class MainForm::RuntimeLink : public SessionParticipant {
public:
    explicit RuntimeLink(MainForm& form) : form_(form) {}
    void RefreshSetupTitle(RuntimeSession&) override { form_.RefreshTitle(); }
    void Unloaded(RuntimeSession&) override { form_.RuntimeUnloaded(); }

private:
    MainForm& form_;
};

MainForm::MainForm(Application& app, RuntimeWindowServices runtimeServices, QWidget* parent)
    : QMainWindow(parent),
      app_(app),
      runtimeServices_(std::move(runtimeServices)),
      urlOpener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      runtimeLink_(std::make_unique<RuntimeLink>(*this)) {
    setObjectName("MainForm");
    setWindowIcon(TessaronIcon());
    BuildMenus();
    EnableHookedItems();
    RefreshTitle();
    // The window shows only its title and menu bar.
    auto* empty = new QWidget(this);
    empty->setObjectName("SetupArea");
    setCentralWidget(empty);
    resize(480, menuBar()->sizeHint().height());
}

MainForm::~MainForm() {
    if (virtualDevice_) delete virtualDevice_.data();
    if (runtime_) {
        // The session is not to call back into a window that is going away.
        runtime_->Session().RemoveParticipant(*runtimeLink_);
        delete runtime_.data();
    }
}

void MainForm::SetDialogHooks(SetupDialogHooks hooks) {
    hooks_ = std::move(hooks);
    EnableHookedItems();
}

QAction* MainForm::Action(const QString& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QAction* MainForm::AddItem(QMenu* menu, const char* name, const QString& caption, void (MainForm::*slot)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (slot) connect(action, &QAction::triggered, this, slot);
    actions_[name] = action;
    return action;
}

QAction* MainForm::AddSeparator(QMenu* menu, const char* name, bool visible) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    separator->setVisible(visible);
    actions_[name] = separator;
    return separator;
}

void MainForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MenuBar");

    QMenu* file = bar->addMenu("&File");
    file->setObjectName("FileMenu");
    AddItem(file, "FileNew", "&New", &MainForm::FileNew);
    AddItem(file, "FileOpen", "&Open...", &MainForm::FileOpen);
    AddItem(file, "FileSave", "&Save", &MainForm::FileSave);
    AddItem(file, "FileSaveAs", "Save &As...", &MainForm::FileSaveAs);
    AddSeparator(file, "FileSeparator1", false);
    for (int i = 0; i < RecentFiles::MaxEntries; ++i) {
        const QByteArray name = QString("RecentFile%1").arg(i + 1).toLatin1();
        QAction* entry = AddItem(file, name.constData(), QString());
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, i] { OpenRecent(i); });
    }
    AddSeparator(file, "FileSeparator2", false);
    AddItem(file, "FileExit", "E&xit", nullptr);
    connect(Action("FileExit"), &QAction::triggered, this, [this] { close(); });

    QMenu* mode = bar->addMenu("&Mode");
    mode->setObjectName("ModeMenu");
    AddItem(mode, "ModeKeystrokes", "&Send Keystrokes To...", &MainForm::ModeKeystrokes)->setCheckable(true);
    AddItem(mode, "ModeDdeServer", "&DDE Server...", &MainForm::ModeDdeServer)->setCheckable(true);
    QAction* log = AddItem(mode, "ModeLogToDisk", "&Log To Disk...", &MainForm::ModeLogToDisk);
    log->setCheckable(true);
    log->setVisible(false);
    connect(mode, &QMenu::aboutToShow, this, &MainForm::RefreshModeMenu);

    QMenu* port = bar->addMenu("&Port");
    port->setObjectName("PortMenu");
    AddItem(port, "PortSettings", "&Settings...");
    AddItem(port, "PortAnalyze", "&Analyze...");
    AddSeparator(port, "PortSeparator", false);
    QAction* beep = AddItem(port, "PortBeepOnInput", "&Beep On Input", &MainForm::ToggleBeepOnInput);
    beep->setCheckable(true);
    beep->setVisible(false);
    connect(Action("PortSettings"), &QAction::triggered, this, [this] {
        if (hooks_.ClosePortAnalyzer) hooks_.ClosePortAnalyzer();
        if (hooks_.PortSettings) hooks_.PortSettings();
    });
    connect(Action("PortAnalyze"), &QAction::triggered, this, [this] {
        if (hooks_.ClosePortAnalyzer) hooks_.ClosePortAnalyzer();
        if (hooks_.PortAnalyzer) hooks_.PortAnalyzer();
    });

    QMenu* define = bar->addMenu("&Define");
    define->setObjectName("DefineMenu");
    AddItem(define, "DefineRecordStructure", "Input Data Record &Structure...");
    AddSeparator(define, "DefineSeparator1");
    AddItem(define, "DefinePreInput", "Pre-&Input Character Translations...");
    AddItem(define, "DefinePreTransfer", "Pre-&Transfer Character Translations...");
    AddSeparator(define, "DefineSeparator2");
    AddItem(define, "DefineOutputStrings", "Serial &Output Strings...");
    AddItem(define, "DefineHotKeys", "&Hot Keys and Hot Key Actions...");
    AddSeparator(define, "DefineSeparator3");
    AddItem(define, "DefinePreferences", "&Preferences...");
    AddItem(define, "DefineCommandLink", "&Command Source DDE Link...")->setVisible(false);
    AddItem(define, "DefineBufferLink", "Output &Buffer DDE Link...")->setVisible(false);
    const std::pair<const char*, std::function<void()> SetupDialogHooks::*> defineHooks[] = {
        {"DefineRecordStructure", &SetupDialogHooks::RecordStructure},
        {"DefinePreInput", &SetupDialogHooks::PreInputTranslations},
        {"DefinePreTransfer", &SetupDialogHooks::PreTransferTranslations},
        {"DefineOutputStrings", &SetupDialogHooks::OutputStrings},
        {"DefineHotKeys", &SetupDialogHooks::HotKeys},
        {"DefinePreferences", &SetupDialogHooks::Preferences},
    };
    for (const auto& [name, hook] : defineHooks)
        connect(Action(name), &QAction::triggered, this, [this, hook] {
            if (hooks_.*hook) (hooks_.*hook)();
        });
    connect(define, &QMenu::aboutToShow, this, &MainForm::RefreshActivateMenu);

    QMenu* activate = bar->addMenu("&Activate");
    activate->setObjectName("ActivateMenu");
    AddItem(activate, "ActivateTest", "&Test Mode", &MainForm::ActivateTestMode);
    AddItem(activate, "ActivateNormal", "&Normal Mode", &MainForm::ActivateNormalMode);
    AddSeparator(activate, "ActivateSeparator1");
    AddItem(activate, "ActivateVirtual", "&Virtual Instrument Mode",
            &MainForm::ActivateVirtualInstrumentMode);
    QAction* suspended = AddItem(activate, "ActivateSuspended", "Activate Initially &Suspended");
    connect(suspended, &QAction::triggered, this, [this] {
        if (hooks_.Preferences) hooks_.Preferences();
    });
    suspended->setVisible(false);
    // The hidden entries: not shown, but they act when triggered.
    auto hiddenToggle = [&](const char* name, const char* caption, void (MainForm::*slot)()) {
        QAction* action = AddItem(activate, name, caption, slot);
        action->setCheckable(true);
        action->setVisible(false);
    };
    hiddenToggle("ActivateMinimize", "&Minimize On Activation", &MainForm::ToggleMinimizeOnActivation);
    hiddenToggle("ActivateOnTop", "Always &On Top", &MainForm::ToggleAlwaysOnTop);
    AddSeparator(activate, "ActivateSeparator2", false);
    hiddenToggle("ActivateDtrButton", "Display DT&R Toggle Button", &MainForm::ToggleDtrButton);
    hiddenToggle("ActivateBreakButton", "Display &Break Button", &MainForm::ToggleBreakButton);
    hiddenToggle("ActivateDateTime", "&Display Date/Time...", &MainForm::DateTimeDisplay);
    AddSeparator(activate, "ActivateSeparator3", false);
    AddItem(activate, "ActivateDdeTopic", "Set Tessaron DDE Topic...")->setVisible(false);
    connect(activate, &QMenu::aboutToShow, this, &MainForm::RefreshActivateMenu);

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("HelpMenu");
    QAction* index = AddItem(help, "HelpIndex", "&Index", &MainForm::HelpIndex);
    index->setShortcut(Qt::Key_F1);
    index->setShortcutContext(Qt::WindowShortcut);
    addAction(index);
    AddSeparator(help, "HelpSeparator1");
    AddItem(help, "HelpWeb", "ORVtech on the &Web", &MainForm::HelpWeb);
    AddItem(help, "HelpSupport", "Tessaron On-Line Support", &MainForm::HelpSupport);
    AddSeparator(help, "HelpSeparator2");
    AddItem(help, "HelpAbout", "&About...", &MainForm::HelpAbout);
}

void MainForm::EnableHookedItems() {
    Action("PortSettings")->setEnabled(static_cast<bool>(hooks_.PortSettings));
    Action("PortAnalyze")->setEnabled(static_cast<bool>(hooks_.PortAnalyzer));
    Action("DefineRecordStructure")->setEnabled(static_cast<bool>(hooks_.RecordStructure));
    Action("DefinePreInput")->setEnabled(static_cast<bool>(hooks_.PreInputTranslations));
    Action("DefinePreTransfer")->setEnabled(static_cast<bool>(hooks_.PreTransferTranslations));
    Action("DefineOutputStrings")->setEnabled(static_cast<bool>(hooks_.OutputStrings));
    Action("DefineHotKeys")->setEnabled(static_cast<bool>(hooks_.HotKeys));
    Action("DefinePreferences")->setEnabled(static_cast<bool>(hooks_.Preferences));
    Action("ActivateSuspended")->setEnabled(static_cast<bool>(hooks_.Preferences));
}

void MainForm::RefreshTitle() {
    const std::string& name = app_.Config().ConfigFileName;
    setWindowTitle(name.empty() ? QString("Tessaron Setup (Untitled)")
                                : QString("Tessaron Setup (%1)").arg(TextToQString(FileNameOnly(name))));
}

void MainForm::RefreshRecentMenu() {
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

void MainForm::CheckMode(int transferMode) {
    Action("ModeKeystrokes")->setChecked(transferMode != 1 && transferMode != 2);
    Action("ModeDdeServer")->setChecked(transferMode == 1);
    Action("ModeLogToDisk")->setChecked(transferMode == 2);
}

void MainForm::RefreshModeMenu() { CheckMode(app_.Config().TransferMode); }

void MainForm::RefreshActivateMenu() {
    const Configuration& c = app_.Config();
    Action("ActivateDateTime")->setChecked(c.ShowDateTime);
    Action("ActivateMinimize")->setChecked(c.MinimizeOnActivation);
    Action("ActivateOnTop")->setChecked(c.AlwaysOnTop);
    Action("ActivateDtrButton")->setChecked((c.RuntimeButtons & 1) != 0);
    Action("ActivateBreakButton")->setChecked((c.RuntimeButtons & 2) != 0);
    Action("PortBeepOnInput")->setChecked(c.BeepOnInput);
}

ConfigFileEnvironment MainForm::FileEnvironment() {
    return ConfigFileEnvironment{app_.Prompts(), &app_.Beeper(), &cmdLineStart_};
}

void MainForm::LoadOrResetNow() {
    LoadOrResetHooks hooks;
    hooks.RefreshTitle = [this] { RefreshTitle(); };
    hooks.TranslationTablesReset = [this] { RefreshTitle(); };
    LoadOrReset(app_.Config(), FileEnvironment(), hooks);
    RefreshTitle();
}

MainForm::StartResult MainForm::Form_Load(const std::string& commandLine) {
    recent_.Load(app_.Settings());
    RefreshRecentMenu();
    app_.Serial().ClearOutputQueue();

    const bool comma = QLocale::system().decimalPoint() == QLatin1Char(',');
    app_.Locale() = comma ? FormatLocale::Comma() : FormatLocale::Dot();
    const std::string tenth = FormatValue(Value::Double(0.1), "0.0", app_.Locale());
    app_.SetDecimalSeparator(tenth.find(',') != std::string::npos ? ',' : '.');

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

void MainForm::PromptSave() {
    Configuration& c = app_.Config();
    c.SaveCancelled = false;
    if (!c.ConfigChanged) return;
    Message m;
    m.Text = c.ConfigLoaded ? "File " + UpperForDisplay(c.ConfigFileName) + " has changed. Save?"
                            : "Save Current Configuration?";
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

void MainForm::FileNew() {
    PromptSave();
    if (app_.Config().SaveCancelled) return;
    app_.Config().ConfigFileName.clear();
    LoadOrResetNow();
}

void MainForm::FileOpen() {
    PromptSave();
    if (app_.Config().SaveCancelled) return;
    FileDialogRequest request;
    request.Title = "Open Tessaron Configuration...";
    request.Filter = OpenFilter;
    request.FileMustExist = true;
    request.InitialName = app_.Config().ConfigFileName;
    const std::string path = app_.Prompts().FileDialog(request);
    if (path.empty()) return;
    app_.Config().ConfigFileName = path;
    UpdateRecentFiles(path);
    LoadOrResetNow();
}

void MainForm::OpenRecent(int index) {
    if (index < 0 || index >= static_cast<int>(recent_.Entries().size())) return;
    const std::string path = recent_.Entries()[static_cast<size_t>(index)];
    app_.Config().ConfigFileName = path;
    UpdateRecentFiles(path);
    LoadOrResetNow();
}

void MainForm::FileSave() {
    Configuration& c = app_.Config();
    if (c.ConfigFileName.empty()) {
        FileSaveAs();
        return;
    }
    if (WriteConfigFile(c, FileEnvironment())) c.ConfigChanged = false;
}

void MainForm::FileSaveAs() {
    Configuration& c = app_.Config();
    FileDialogRequest request;
    request.Title = "Save Tessaron Configuration As...";
    request.Filter = SaveFilter;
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

void MainForm::UpdateRecentFiles(const std::string& path) {
    recent_.Update(path);
    RefreshRecentMenu();
}

void MainForm::closeEvent(QCloseEvent* event) {
    if (app_.Mode() != ActivationMode::Normal) PromptSave();
    recent_.Save(app_.Settings());
    if (app_.Config().SaveCancelled) {
        event->ignore();
        return;
    }
    event->accept();
    if (setupActive_) EndProgram();
}

void MainForm::EndProgram() {
    programEnded_ = true;
    emit programEnded();
}

void MainForm::ModeKeystrokes() {
    Configuration& c = app_.Config();
    if (c.TransferMode != 0) c.ConfigChanged = true;
    c.TransferMode = 0;
    CheckMode(0);
    if (hooks_.KeystrokeTarget) hooks_.KeystrokeTarget();
}

void MainForm::ModeDdeServer() {
    Configuration& c = app_.Config();
    if (c.TransferMode != 1) c.ConfigChanged = true;
    c.TransferMode = 1;
    CheckMode(1);
    if (hooks_.DdeTarget) hooks_.DdeTarget();
}

void MainForm::ModeLogToDisk() {
    Configuration& c = app_.Config();
    FileDialogRequest request;
    request.Title = "Log Incoming Serial Data To File...";
    request.Filter = LogFilter;
    request.InitialName = c.LogFileName;
    const std::string name = app_.Prompts().FileDialog(request);
    if (name.empty()) {
        CheckMode(c.TransferMode);
        return;
    }
    if (name != c.LogFileName) c.ConfigChanged = true;
    c.LogFileName = name;
    if (c.TransferMode != 2) c.ConfigChanged = true;
    c.TransferMode = 2;
    CheckMode(2);
}

void MainForm::ActivateTestMode() {
    if (hooks_.ClosePortAnalyzer) hooks_.ClosePortAnalyzer();
    if (!app_.Serial().OpenPort()) return;
    hide();
    app_.SetMode(ActivationMode::Test);
    ShowRuntimeWindow();
}

void MainForm::ActivateNormalMode() {
    if (hooks_.ClosePortAnalyzer) hooks_.ClosePortAnalyzer();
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
    if (hooks_.CloseAllDialogs) hooks_.CloseAllDialogs();
    ShowRuntimeWindow();
    close();
}

void MainForm::ActivateVirtualInstrumentMode() {
    if (hooks_.ClosePortAnalyzer) hooks_.ClosePortAnalyzer();
    app_.Serial().SetPortName(PortNameFor(app_.Config().ComPort));
    app_.SetMode(ActivationMode::VirtualInstrument);
    hide();
    ShowRuntimeWindow();
    virtualDevice_ = new ComShow(app_, ComShow::Arrangement::VirtualDevice);
    virtualDevice_->setAttribute(Qt::WA_DeleteOnClose);
    connect(virtualDevice_, &ComShow::quitRequested, this, [this] {
        if (runtime_) runtime_->close();
    });
    if (runtime_) virtualDevice_->move(runtime_->pos() + QPoint(runtime_->frameGeometry().width() + 12, 0));
    virtualDevice_->show();
}

void MainForm::ShowRuntimeWindow() {
    runtime_ = new Ostrel(app_, runtimeServices_, runtimeLink_.get());
    runtime_->Load();
}

void MainForm::RuntimeUnloaded() {
    setupActive_ = true;
    if (virtualDevice_) {
        ComShow* device = virtualDevice_;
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

void MainForm::ToggleBeepOnInput() {
    Configuration& c = app_.Config();
    c.BeepOnInput = !c.BeepOnInput;
    Action("PortBeepOnInput")->setChecked(c.BeepOnInput);
    c.ConfigChanged = true;
}

void MainForm::ToggleMinimizeOnActivation() {
    Configuration& c = app_.Config();
    c.MinimizeOnActivation = !c.MinimizeOnActivation;
    Action("ActivateMinimize")->setChecked(c.MinimizeOnActivation);
    c.ConfigChanged = true;
}

void MainForm::ToggleAlwaysOnTop() {
    Configuration& c = app_.Config();
    c.AlwaysOnTop = !c.AlwaysOnTop;
    Action("ActivateOnTop")->setChecked(c.AlwaysOnTop);
    c.ConfigChanged = true;
}

void MainForm::ToggleDtrButton() {
    Configuration& c = app_.Config();
    c.RuntimeButtons = static_cast<int16_t>(c.RuntimeButtons ^ 1);
    Action("ActivateDtrButton")->setChecked((c.RuntimeButtons & 1) != 0);
    c.ConfigChanged = true;
}

void MainForm::ToggleBreakButton() {
    Configuration& c = app_.Config();
    c.RuntimeButtons = static_cast<int16_t>(c.RuntimeButtons ^ 2);
    Action("ActivateBreakButton")->setChecked((c.RuntimeButtons & 2) != 0);
    c.ConfigChanged = true;
}

void MainForm::DateTimeDisplay() {
    Configuration& c = app_.Config();
    c.ConfigChanged = true;
    c.ShowDateTime = !c.ShowDateTime;
    Action("ActivateDateTime")->setChecked(c.ShowDateTime);
    if (!c.ShowDateTime) return;
    const std::string answer = app_.Prompts().InputBox("Enter Format Expression for Date/Time Display",
                                                       "Date/Time Format", c.DateTimeFormat);
    if (!answer.empty() && answer != c.DateTimeFormat) c.DateTimeFormat = answer;
}

QString MainForm::HelpFilePath() {
    HelpFileSearch search;
    search.ProgramDir = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    search.InstalledDocDir = TESSARON_INSTALL_DOCDIR;
    search.DataDirsVariable = qgetenv("XDG_DATA_DIRS").toStdString();
    return QFile::decodeName(FindHelpFile(search).c_str());
}

void MainForm::HelpIndex() {
    const QString found = HelpFilePath();
    if (found.isEmpty()) {
        Message m;
        m.Text = "The help file (README.md) was not found beside the program.";
        m.Icon = MessageIcon::Information;
        app_.Prompts().ShowMessage(m);
        return;
    }
    const QString readable =
        ReadableHelpFile(found, QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    urlOpener_(QUrl::fromLocalFile(readable.isEmpty() ? found : readable));
}

void MainForm::OpenWebSetting(const char* key, const char* defaultAddress) {
    app_.Prompts().BeginWait();
    const std::string address = app_.Settings().GetSetting("Tessaron", "Help", key, defaultAddress);
    urlOpener_(QUrl(TextToQString(address)));
    app_.Prompts().EndWait();
}

void MainForm::HelpWeb() { OpenWebSetting("WebAddress", DefaultWebAddress); }
void MainForm::HelpSupport() { OpenWebSetting("SupportAddress", DefaultSupportAddress); }

void MainForm::HelpAbout() {
    AboutBox about(AboutBox::Use::Dialog, this);
    about.exec();
}

}  // namespace tessaron
