// The "MQTT..." dialog of the Preferences dialog: the broker the records are published to.
#pragma once

#include "gui/dialogs/setup_dialog.h"
#include "setup/mqtt_settings_model.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

namespace tessaron {

class MqttDialog : public ModelDialog<MqttSettingsModel> {
    Q_OBJECT
public:
    explicit MqttDialog(Application& app, QWidget* parent = nullptr);

protected:
    void ShowModel(const MqttSettingsModel& model) override;
    void ReadModel(MqttSettingsModel& model) const override;

private:
    QLineEdit* url_ = nullptr;
    QLineEdit* clientId_ = nullptr;
    QLineEdit* topicRoot_ = nullptr;
    QComboBox* qos_ = nullptr;
    QCheckBox* retain_ = nullptr;
    QLineEdit* userName_ = nullptr;
    QLineEdit* passwordFile_ = nullptr;
    QLineEdit* caFile_ = nullptr;
    QCheckBox* acceptCommands_ = nullptr;
    QLineEdit* allowedCommands_ = nullptr;
    QLineEdit* queueLimit_ = nullptr;
    QFormLayout* form_ = nullptr;
};

}  // namespace tessaron
