// The Preferences dialog: the runtime window's options and the DDE topic the program serves.
#pragma once

#include "gui/dialogs/setup_dialog.h"

#include "setup/preferences_model.h"

class QCheckBox;
class QPushButton;
class QLineEdit;
class QRadioButton;

namespace tessaron {

class DatabaseDialog;
class MqttDialog;

class PreferencesDialog : public ModelDialog<PreferencesModel> {
    Q_OBJECT
public:
    explicit PreferencesDialog(Application& app, QWidget* parent = nullptr);

protected:
    void ShowModel(const PreferencesModel& model) override;
    void ReadModel(PreferencesModel& model) const override;

private:
    void RefreshEnabled();
    void OnMqtt();      // `MqttButton`: the broker the records are published to
    void OnDatabase();  // `DatabaseButton`: the database the records are written into

    QCheckBox* check_[8] = {};  // Check1..Check7 at 1..7
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QPushButton* mqtt_ = nullptr;
    MqttDialog* mqttDialog_ = nullptr;
    QPushButton* database_ = nullptr;
    DatabaseDialog* databaseDialog_ = nullptr;
};

}  // namespace tessaron
