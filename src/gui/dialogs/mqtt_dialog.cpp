#include "gui/dialogs/mqtt_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/qt/qt_byte_text.h"

namespace tessaron {

MqttDialog::MqttDialog(Application& app, QWidget* parent) : ModelDialog(app, parent, "MqttDialog", "MQTT") {
    model_.Store = &App().Settings();
    auto* top = new QVBoxLayout(this);
    form_ = new QFormLayout;
    top->addLayout(form_);
    url_ = AddLine("MqttUrl", "Broker URL:", "mqtt://broker.local:1883 (empty: off)");
    clientId_ = AddLine("MqttClientId", "Client ID:", "tessaron-<host>-<topic>");
    topicRoot_ = AddLine("MqttTopicRoot", "Topic Root:", "tessaron/<host>/<topic>");
    qos_ = new QComboBox(this);
    qos_->setObjectName("MqttQos");
    qos_->addItems({"0", "1"});
    form_->addRow("QoS:", qos_);
    retain_ = new QCheckBox("Retain Field Values", this);
    retain_->setObjectName("MqttRetain");
    form_->addRow(QString(), retain_);
    userName_ = AddLine("MqttUserName", "User Name:");
    passwordFile_ = AddLine("MqttPasswordFile", "Password File:", "a file holding the password");
    caFile_ = AddLine("MqttCaFile", "CA File:", "for mqtts:// (empty: the system's)");
    queueLimit_ = AddLine("MqttQueueLimit", "Queue Limit:");
    acceptCommands_ = new QCheckBox("Accept Commands", this);
    acceptCommands_->setObjectName("MqttAcceptCommands");
    form_->addRow(QString(), acceptCommands_);
    allowedCommands_ =
        AddLine("MqttAllowedCommands", "Allowed Commands:", "command names, such as SEND PUSH RESET");
    allowedCommands_->setToolTip(
        "The commands a message on <root>/execute may run; any other is answered false. SENDFILE, "
        "CONFIG and APPEXIT let whoever may publish there read files, load configurations or end "
        "the program.");

    CreateOkCancel("MqttOk", "MqttCancel");
    top->addLayout(OkCancelRow());
    setMinimumWidth(460);
}

QLineEdit* MqttDialog::AddLine(const char* name, const QString& label, const QString& placeholder) {
    auto* line = new QLineEdit(this);
    line->setObjectName(name);
    line->setPlaceholderText(placeholder);
    form_->addRow(label, line);
    return line;
}

void MqttDialog::ShowModel(const MqttSettingsModel& model) {
    const MqttBoxes& b = model.Boxes;
    url_->setText(BytesToQString(b.Url));
    clientId_->setText(BytesToQString(b.ClientId));
    topicRoot_->setText(BytesToQString(b.TopicRoot));
    qos_->setCurrentIndex(b.Qos == 0 ? 0 : 1);
    retain_->setChecked(b.Retain);
    userName_->setText(BytesToQString(b.UserName));
    passwordFile_->setText(BytesToQString(b.PasswordFile));
    caFile_->setText(BytesToQString(b.CaFile));
    acceptCommands_->setChecked(b.AcceptCommands);
    allowedCommands_->setText(BytesToQString(b.AllowedCommands));
    allowedCommands_->setCursorPosition(0);
    queueLimit_->setText(BytesToQString(b.QueueLimit));
}

void MqttDialog::ReadModel(MqttSettingsModel& model) const {
    MqttBoxes& b = model.Boxes;
    b.Url = QStringToBytes(url_->text());
    b.ClientId = QStringToBytes(clientId_->text());
    b.TopicRoot = QStringToBytes(topicRoot_->text());
    b.Qos = qos_->currentIndex();
    b.Retain = retain_->isChecked();
    b.UserName = QStringToBytes(userName_->text());
    b.PasswordFile = QStringToBytes(passwordFile_->text());
    b.CaFile = QStringToBytes(caFile_->text());
    b.AcceptCommands = acceptCommands_->isChecked();
    b.AllowedCommands = QStringToBytes(allowedCommands_->text());
    b.QueueLimit = QStringToBytes(queueLimit_->text());
}

}  // namespace tessaron
