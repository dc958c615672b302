#include "gui/dialogs/mqtt_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/qt/qt_byte_text.h"

namespace tessaron {

MqttDialog::MqttDialog(Application& app, QWidget* parent)
    : ModelDialog(app, parent, "MqttDialog", tr("MQTT")) {
    model_.Store = &App().Settings();
    auto* top = new QVBoxLayout(this);
    form_ = new QFormLayout;
    top->addLayout(form_);
    url_ = AddLine("MqttUrl", tr("Broker &URL:"), tr("mqtt://broker.local:1883 (empty: off)"));
    clientId_ = AddLine("MqttClientId", tr("C&lient ID:"), tr("tessaron-<host>-<topic>"));
    topicRoot_ = AddLine("MqttTopicRoot", tr("&Topic Root:"), tr("tessaron/<host>/<topic>"));
    qos_ = new QComboBox(this);
    qos_->setObjectName("MqttQos");
    qos_->addItems({"0", "1"});
    qos_->setAccessibleDescription(tr("0: at most once, 1: at least once"));
    form_->addRow(tr("&QoS:"), qos_);
    retain_ = new QCheckBox(tr("&Retain Field Values"), this);
    retain_->setObjectName("MqttRetain");
    form_->addRow(QString(), retain_);
    userName_ = AddLine("MqttUserName", tr("User &Name:"));
    passwordFile_ = AddLine("MqttPasswordFile", tr("&Password File:"), tr("a file holding the password"));
    caFile_ = AddLine("MqttCaFile", tr("C&A File:"), tr("for mqtts:// (empty: the system's)"));
    queueLimit_ = AddLine("MqttQueueLimit", tr("Queue Li&mit:"));
    queueLimit_->setAccessibleDescription(
        tr("How many records wait for the broker while it cannot be reached"));
    acceptCommands_ = new QCheckBox(tr("Accept Comman&ds"), this);
    acceptCommands_->setObjectName("MqttAcceptCommands");
    form_->addRow(QString(), acceptCommands_);

    CreateOkCancel("MqttOk", "MqttCancel");
    top->addLayout(OkCancelRow());
    setMinimumWidth(460);
}

QLineEdit* MqttDialog::AddLine(const char* name, const QString& label, const QString& placeholder) {
    auto* line = new QLineEdit(this);
    line->setObjectName(name);
    line->setPlaceholderText(placeholder);
    // A screen reader says the example too: the caption alone does not say what to type.
    line->setAccessibleDescription(placeholder);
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
    b.QueueLimit = QStringToBytes(queueLimit_->text());
}

}  // namespace tessaron
