#include "gui/preferences.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/app_icon.h"
#include "platform/qt/qt_byte_text.h"

namespace tessaron {

Preferences::Preferences(Application& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("Preferences");
    setWindowTitle("Tessaron Preferences");
    setWindowIcon(TessaronIcon());

    const char* const captions[] = {nullptr,
                                    "Beep on Input",
                                    "Minimize on Activation",
                                    "Activate Initially Suspended",
                                    "Display Ostrel Window Always on Top",
                                    "Display DTR Toggle Button in Ostrel Window",
                                    "Display BREAK Button in Ostrel Window",
                                    "Display Date/Time in Ostrel Window"};
    auto* top = new QVBoxLayout(this);
    for (int i = 1; i <= 7; ++i) {
        check_[i] = new QCheckBox(captions[i], this);
        check_[i]->setObjectName(QString("Check%1").arg(i));
        top->addWidget(check_[i]);
    }
    connect(check_[7], &QCheckBox::toggled, this, &Preferences::RefreshEnabled);

    auto* label1 = new QLabel("Date/Time Format:", this);
    label1->setObjectName("Label1");
    text2_ = new QLineEdit(this);
    text2_->setObjectName("Text2");
    auto* format = new QHBoxLayout;
    format->setContentsMargins(20, 0, 0, 0);
    format->addWidget(label1);
    format->addWidget(text2_, 1);
    top->addLayout(format);

    auto* frame1 = new QGroupBox("Tessaron DDE Topic", this);
    frame1->setObjectName("Frame1");
    option1_ = new QRadioButton("Use Com Port Name As DDE Topic (i.e.\"COM1\")", frame1);
    option1_->setObjectName("Option1");
    option2_ = new QRadioButton("Specify Topic:", frame1);
    option2_->setObjectName("Option2");
    text1_ = new QLineEdit(frame1);
    text1_->setObjectName("Text1");
    connect(option1_, &QRadioButton::toggled, this, &Preferences::RefreshEnabled);
    connect(option2_, &QRadioButton::toggled, this, &Preferences::RefreshEnabled);
    auto* topic = new QGridLayout(frame1);
    topic->addWidget(option1_, 0, 0, 1, 2);
    topic->addWidget(option2_, 1, 0);
    topic->addWidget(text1_, 1, 1);
    topic->setColumnStretch(1, 1);
    top->addWidget(frame1);

    command1_ = new QPushButton("&OK", this);
    command1_->setObjectName("Command1");
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &Preferences::Command1_Click);
    command2_ = new QPushButton("&Cancel", this);
    command2_->setObjectName("Command2");
    command2_->setAutoDefault(false);
    connect(command2_, &QPushButton::clicked, this, &Preferences::Command2_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    top->addLayout(buttons);
    setMinimumWidth(420);
}

void Preferences::Form_Load() {
    const PreferencesBoxes b = PreferencesFromConfig(app_.Config());
    (b.SpecifyTopic ? option2_ : option1_)->setChecked(true);
    text1_->setText(b.SpecifyTopic ? BytesToQString(b.Topic) : QString());
    const bool ticks[] = {false,         b.BeepOnInput, b.MinimizeOnActivation, b.ActivateSuspended,
                          b.AlwaysOnTop, b.DtrButton,   b.BreakButton,          b.ShowDateTime};
    for (int i = 1; i <= 7; ++i) check_[i]->setChecked(ticks[i]);
    text2_->setText(BytesToQString(b.DateTimeFormat));
    RefreshEnabled();
}

void Preferences::RefreshEnabled() {
    text2_->setEnabled(check_[7]->isChecked());
    text1_->setEnabled(option2_->isChecked());
}

PreferencesBoxes Preferences::Boxes() const {
    PreferencesBoxes b;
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
    return b;
}

int Preferences::ShowModal() {
    Form_Load();
    return exec();
}

void Preferences::Command1_Click() {
    if (CommitPreferences(app_.Config(), Boxes()) == PreferencesOutcome::BlankTopic) {
        app_.Beeper().Beep();
        Message m;
        m.Text = BlankTopicMessage;
        m.Title = BlankTopicTitle;
        m.Buttons = MessageButtons::Ok;
        app_.Prompts().ShowMessage(m);
        text1_->setFocus();
        return;
    }
    accept();
}

void Preferences::Command2_Click() { reject(); }

}  // namespace tessaron
