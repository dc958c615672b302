#include "gui/dialogs/preferences_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/dialogs/database_dialog.h"
#include "gui/dialogs/mqtt_dialog.h"
#include "platform/qt/qt_byte_text.h"

namespace tessaron {

PreferencesDialog::PreferencesDialog(Application& app, QWidget* parent)
    : ModelDialog(app, parent, "Preferences", tr("Tessaron Preferences")) {
    const QString captions[] = {QString(),
                                tr("&Beep on Input"),
                                tr("&Minimize on Activation"),
                                tr("Activate &Initially Suspended"),
                                tr("Display Ostrel Window Always on &Top"),
                                tr("Display DTR To&ggle Button in Ostrel Window"),
                                tr("Display B&REAK Button in Ostrel Window"),
                                tr("Display &Date/Time in Ostrel Window")};
    auto* top = new QVBoxLayout(this);
    for (int i = 1; i <= 7; ++i) {
        check_[i] = new QCheckBox(captions[i], this);
        check_[i]->setObjectName(QString("Check%1").arg(i));
        top->addWidget(check_[i]);
    }
    connect(check_[7], &QCheckBox::toggled, this, &PreferencesDialog::RefreshEnabled);

    auto* label1 = new QLabel(tr("Date/Time &Format:"), this);
    label1->setObjectName("Label1");
    text2_ = new QLineEdit(this);
    text2_->setObjectName("Text2");
    text2_->setAccessibleDescription(tr("A format expression, such as dd/mm/yyyy hh:nn:ss"));
    label1->setBuddy(text2_);
    auto* format = new QHBoxLayout;
    format->setContentsMargins(20, 0, 0, 0);
    format->addWidget(label1);
    format->addWidget(text2_, 1);
    top->addLayout(format);

    auto* frame1 = new QGroupBox(tr("Tessaron DDE Topic"), this);
    frame1->setObjectName("Frame1");
    option1_ = new QRadioButton(tr("&Use Com Port Name As DDE Topic (i.e.\"COM1\")"), frame1);
    option1_->setObjectName("Option1");
    option2_ = new QRadioButton(tr("&Specify Topic:"), frame1);
    option2_->setObjectName("Option2");
    text1_ = new QLineEdit(frame1);
    text1_->setObjectName("Text1");
    text1_->setAccessibleName(tr("DDE topic"));
    text1_->setAccessibleDescription(tr("The topic other programs name to reach this configuration's data"));
    connect(option1_, &QRadioButton::toggled, this, &PreferencesDialog::RefreshEnabled);
    connect(option2_, &QRadioButton::toggled, this, &PreferencesDialog::RefreshEnabled);
    auto* topic = new QGridLayout(frame1);
    topic->addWidget(option1_, 0, 0, 1, 2);
    topic->addWidget(option2_, 1, 0);
    topic->addWidget(text1_, 1, 1);
    topic->setColumnStretch(1, 1);
    top->addWidget(frame1);

    CreateOkCancel("Command1", "Command2");
    mqtt_ = new QPushButton(tr("M&QTT..."), this);
    mqtt_->setObjectName("MqttButton");
    connect(mqtt_, &QPushButton::clicked, this, &PreferencesDialog::OnMqtt);
    database_ = new QPushButton(tr("Dat&abase..."), this);
    database_->setObjectName("DatabaseButton");
    connect(database_, &QPushButton::clicked, this, &PreferencesDialog::OnDatabase);
    QHBoxLayout* buttons = OkCancelRow();
    buttons->insertWidget(0, mqtt_);
    buttons->insertWidget(1, database_);
    top->addLayout(buttons);
    // MQTT... and Database... stand left of OK: the keyboard meets them first too.
    setTabOrder(text1_, mqtt_);
    setTabOrder(mqtt_, database_);
    setTabOrder(database_, OkButton());
    setTabOrder(OkButton(), CancelButton());
    setMinimumWidth(420);
}

void PreferencesDialog::OnMqtt() {
    if (!mqttDialog_) mqttDialog_ = new MqttDialog(App(), this);
    mqttDialog_->ShowModal();
}

void PreferencesDialog::OnDatabase() {
    if (!databaseDialog_) databaseDialog_ = new DatabaseDialog(App(), this);
    databaseDialog_->ShowModal();
}

void PreferencesDialog::ShowModel(const PreferencesModel& model) {
    const PreferencesBoxes& b = model.Boxes;
    (b.SpecifyTopic ? option2_ : option1_)->setChecked(true);
    text1_->setText(b.SpecifyTopic ? BytesToQString(b.Topic) : QString());
    const bool ticks[] = {false,         b.BeepOnInput, b.MinimizeOnActivation, b.ActivateSuspended,
                          b.AlwaysOnTop, b.DtrButton,   b.BreakButton,          b.ShowDateTime};
    for (int i = 1; i <= 7; ++i) check_[i]->setChecked(ticks[i]);
    text2_->setText(BytesToQString(b.DateTimeFormat));
    RefreshEnabled();
}

void PreferencesDialog::RefreshEnabled() {
    text2_->setEnabled(check_[7]->isChecked());
    text1_->setEnabled(option2_->isChecked());
}

void PreferencesDialog::ReadModel(PreferencesModel& model) const {
    PreferencesBoxes& b = model.Boxes;
    b.BeepOnInput = check_[1]->isChecked();
    b.MinimizeOnActivation = check_[2]->isChecked();
    b.ActivateSuspended = check_[3]->isChecked();
    b.AlwaysOnTop = check_[4]->isChecked();
    b.DtrButton = check_[5]->isChecked();
    b.BreakButton = check_[6]->isChecked();
    b.ShowDateTime = check_[7]->isChecked();
    b.DateTimeFormat = QStringToBytes(text2_->text());
    b.SpecifyTopic = option2_->isChecked();
    b.Topic = QStringToBytes(text1_->text());
}

}  // namespace tessaron
