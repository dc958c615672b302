// The setup window's port, target application and preferences dialogs and the port
// analyzer window: created on first use, refilled from the configuration before every
// showing, and plugged into the setup window's menus.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "gui/main_form.h"

class QWidget;

namespace tessaron {

class AppSelect;
class ComShow;
class DDEParms;
class PortSetup;
class Preferences;

class PortAndTargetDialogs : public QObject {
    Q_OBJECT
public:
    // `parent` (the setup window) is the dialogs' parent; the analyzer is a window of its own.
    PortAndTargetDialogs(Application& app, QWidget* parent);
    ~PortAndTargetDialogs() override;

    // Fills the hooks these dialogs serve; an earlier CloseAllDialogs still runs first.
    void AddTo(SetupDialogHooks& hooks);

    // Port menu.
    void PortSettings();
    void PortAnalyzer();
    void ClosePortAnalyzer();
    // Mode menu, after the transfer mode has been set.
    void KeystrokeTarget();
    void DdeTarget();
    // Define menu (and the hidden "Activate Initially Suspended").
    void ShowPreferences();
    // Normal Mode activation: every dialog and the analyzer go.
    void CloseAll();

    // Created on first use.
    PortSetup& PortSetupDialog();
    AppSelect& AppSelectDialog();
    DDEParms& DdeParmsDialog();
    Preferences& PreferencesDialog();
    // The open port analyzer, or null.
    ComShow* Analyzer() const { return analyzer_.data(); }

private:
    Application& app_;
    QWidget* parent_;
    QPointer<PortSetup> portSetup_;
    QPointer<AppSelect> appSelect_;
    QPointer<DDEParms> ddeParms_;
    QPointer<Preferences> preferences_;
    QPointer<ComShow> analyzer_;
};

// Adds the dialogs to the setup window's menus, keeping the hooks it has already.
void InstallPortAndTargetDialogs(MainForm& form, PortAndTargetDialogs& dialogs);

}  // namespace tessaron
