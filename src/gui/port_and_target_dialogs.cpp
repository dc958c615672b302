#include "gui/port_and_target_dialogs.h"

#include "gui/app_select.h"
#include "gui/com_show.h"
#include "gui/dde_parms.h"
#include "gui/port_setup.h"
#include "gui/preferences.h"
#include "platform/qt/qt_byte_text.h"
#include "setup/port_settings_rules.h"
#include "setup/target_rules.h"

namespace tessaron {

PortAndTargetDialogs::PortAndTargetDialogs(Application& app, QWidget* parent)
    : QObject(nullptr), app_(app), parent_(parent) {}

PortAndTargetDialogs::~PortAndTargetDialogs() {
    if (analyzer_) delete analyzer_.data();
}

void PortAndTargetDialogs::AddTo(SetupDialogHooks& hooks) {
    hooks.PortSettings = [this] { PortSettings(); };
    hooks.PortAnalyzer = [this] { PortAnalyzer(); };
    hooks.ClosePortAnalyzer = [this] { ClosePortAnalyzer(); };
    hooks.KeystrokeTarget = [this] { KeystrokeTarget(); };
    hooks.DdeTarget = [this] { DdeTarget(); };
    hooks.Preferences = [this] { ShowPreferences(); };
    hooks.CloseAllDialogs = [this, earlier = hooks.CloseAllDialogs] {
        if (earlier) earlier();
        CloseAll();
    };
}

PortSetup& PortAndTargetDialogs::PortSetupDialog() {
    if (!portSetup_) portSetup_ = new PortSetup(app_, parent_);
    return *portSetup_;
}

AppSelect& PortAndTargetDialogs::AppSelectDialog() {
    if (!appSelect_) appSelect_ = new AppSelect(app_, parent_);
    return *appSelect_;
}

DDEParms& PortAndTargetDialogs::DdeParmsDialog() {
    if (!ddeParms_) ddeParms_ = new DDEParms(app_, parent_);
    return *ddeParms_;
}

Preferences& PortAndTargetDialogs::PreferencesDialog() {
    if (!preferences_) preferences_ = new Preferences(app_, parent_);
    return *preferences_;
}

void PortAndTargetDialogs::PortSettings() {
    ClosePortAnalyzer();
    PortSetupDialog().ShowModal();
}

void PortAndTargetDialogs::PortAnalyzer() {
    ClosePortAnalyzer();
    if (!app_.Serial().OpenPort()) return;  // the driver has told the user why
    analyzer_ = new ComShow(app_, ComShow::Arrangement::PortAnalyzer);
    analyzer_->setAttribute(Qt::WA_DeleteOnClose);
    analyzer_->setWindowTitle(TextToQString(AnalyzerCaption(app_.Config())));
    analyzer_->show();
}

void PortAndTargetDialogs::ClosePortAnalyzer() {
    if (!analyzer_) return;
    ComShow* window = analyzer_;
    analyzer_ = nullptr;
    window->close();
}

void PortAndTargetDialogs::KeystrokeTarget() {
    AppSelect& dialog = AppSelectDialog();
    dialog.Fill(KeystrokeTargetFromConfig(app_.Config()));
    dialog.ShowModal();
}

void PortAndTargetDialogs::DdeTarget() {
    DDEParms& dialog = DdeParmsDialog();
    dialog.setWindowTitle("Target Application DDE Command");
    dialog.Fill(DdeTargetFromConfig(app_.Config()));
    dialog.ShowModal();
}

void PortAndTargetDialogs::ShowPreferences() { PreferencesDialog().ShowModal(); }

void PortAndTargetDialogs::CloseAll() {
    ClosePortAnalyzer();
    for (QDialog* dialog : std::initializer_list<QDialog*>{portSetup_, appSelect_, ddeParms_, preferences_})
        if (dialog) dialog->deleteLater();
}

void InstallPortAndTargetDialogs(MainForm& form, PortAndTargetDialogs& dialogs) {
    SetupDialogHooks hooks = form.DialogHooks();
    dialogs.AddTo(hooks);
    form.SetDialogHooks(std::move(hooks));
}

}  // namespace tessaron
