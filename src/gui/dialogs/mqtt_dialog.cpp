#include "gui/dialogs/mqtt_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "gui/widgets/form_line.h"
#include "platform/qt/qt_byte_text.h"

namespace tessaron {

MqttDialog::MqttDialog(Application& app, QWidget* parent)
    : ModelDialog(app, parent, "MqttDialog", tr("MQTT")) {
    model_.Store = &App().Settings();
    auto* top = new QVBoxLayout(this);
    form_ = new QFormLayout;
    top->addLayout(form_);
    url_ = AddFormLine(*form_, "MqttUrl", tr("Broker &URL:"), tr("mqtt://broker.local:1883 (empty: off)"));
    clientId_ = AddFormLine(*form_, "MqttClientId", tr("C&lient ID:"), tr("tessaron-<host>-<topic>"));
    topicRoot_ = AddFormLine(*form_, "MqttTopicRoot", tr("&Topic Root:"), tr("tessaron/<host>/<topic>"));
    qos_ = new QComboBox(this);
    qos_->setObjectName("MqttQos");
    qos_->addItems({"0", "1"});
    qos_->setAccessibleDescription(tr("0: at most once, 1: at least once"));
    form_->addRow(tr("&QoS:"), qos_);
    retain_ = new QCheckBox(tr("&Retain Field Values"), this);
    retain_->setObjectName("MqttRetain");
    form_->addRow(QString(), retain_);
    userName_ = AddFormLine(*form_, "MqttUserName", tr("User &Name:"));
    passwordFile_ =
        AddFormLine(*form_, "MqttPasswordFile", tr("&Password File:"), tr("a file holding the password"));
    caFile_ = AddFormLine(*form_, "MqttCaFile", tr("C&A File:"), tr("for mqtts:// (empty: the system's)"));
    queueLimit_ = AddFormLine(*form_, "MqttQueueLimit", tr("Queue Li&mit:"));
    queueLimit_->setAccessibleDescription(
        tr("How many records wait for the broker while it cannot be reached"));
    acceptCommands_ = new QCheckBox(tr("Accept Comman&ds"), this);
    acceptCommands_->setObjectName("MqttAcceptCommands");
    form_->addRow(QString(), acceptCommands_);
    allowedCommands_ = AddFormLine(*form_, "MqttAllowedCommands", tr("Allo&wed Commands:"),
                                   tr("command names, such as SEND PUSH RESET"));
    allowedCommands_->setToolTip(
        tr("The commands a message on <root>/execute may run; any other is answered false. SENDFILE, "
           "CONFIG and APPEXIT let whoever may publish there read files, load configurations or end "
           "the program."));

    CreateOkCancel("MqttOk", "MqttCancel");
    top->addLayout(OkCancelRow());
    setMinimumWidth(460);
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
