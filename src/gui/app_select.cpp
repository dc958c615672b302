#include "gui/app_select.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app_icon.h"
#include "platform/qt/qt_byte_text.h"

namespace tessaron {

namespace {

QLabel* Explanation(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

}  // namespace

AppSelect::AppSelect(Application& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("AppSelect");
    setWindowTitle("Send Keystrokes To:");
    setWindowIcon(TessaronIcon());

    auto* label1 = new QLabel("Application Title Bar Text:", this);
    label1->setObjectName("Label1");
    appName_ = new QLineEdit(this);
    appName_->setObjectName("AppName");
    appName_->installEventFilter(this);
    auto* label2 = new QLabel("Command Line:", this);
    label2->setObjectName("Label2");
    appCmd_ = new QLineEdit(this);
    appCmd_->setObjectName("AppCmd");
    command1_ = new QPushButton("Browse...", this);
    command1_->setObjectName("Command1");
    command1_->setAutoDefault(false);
    connect(command1_, &QPushButton::clicked, this, &AppSelect::Command1_Click);
    auto* label3 = new QLabel("Time Delay Between Keystrokes (ms):", this);
    label3->setObjectName("Label3");
    interCharDelay_ = new QLineEdit(this);
    interCharDelay_->setObjectName("InterCharDelay");
    interCharDelay_->setFixedWidth(90);
    interCharDelay_->installEventFilter(this);

    okButton_ = new QPushButton("&OK", this);
    okButton_->setObjectName("OkButton");
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &AppSelect::OkButton_Click);
    cancelButton_ = new QPushButton("&Cancel", this);
    cancelButton_->setObjectName("CancelButton");
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &AppSelect::CancelButton_Click);

    auto* label4 =
        Explanation("Label4",
                    "In \"Send Keystrokes\" mode, Tessaron converts incoming serial data to keystrokes and "
                    "sends the keystrokes to another application program.",
                    this);
    auto* label5 = Explanation("Label5",
                               "The \"Application Title Bar Text\" and \"Command Line\" allow you to specify "
                               "the application that is to "
                               "receive all keystrokes from Tessaron. Leave both items blank to have "
                               "Tessaron send keystrokes to whatever "
                               "window has the input focus when the serial data is received.",
                               this);
    // Filled when the dialog loads: three sentences, each on its own line.
    label6_ = Explanation(
        "Label6",
        "The Time Delay Between Keystrokes is the amount of time Tessaron will wait between each "
        "keystroke sent to the target application program.\r"
        "Set to 0 for the fastest possible data transfer.\r"
        "Set to higher values for applications that have trouble receiving keystrokes from Tessaron.",
        this);
    label6_->setText(label6_->text().replace('\r', '\n'));

    auto* grid = new QGridLayout;
    grid->addWidget(label1, 0, 0);
    grid->addWidget(appName_, 0, 1, 1, 2);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(appCmd_, 1, 1);
    grid->addWidget(command1_, 1, 2);
    grid->addWidget(label3, 2, 0);
    grid->addWidget(interCharDelay_, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addSpacing(6);
    top->addWidget(label4);
    top->addWidget(label5);
    top->addWidget(label6_);
    top->addLayout(buttons);
    setMinimumWidth(520);

    setTabOrder(appName_, appCmd_);
    setTabOrder(appCmd_, command1_);
    setTabOrder(command1_, interCharDelay_);
    setTabOrder(interCharDelay_, okButton_);
    setTabOrder(okButton_, cancelButton_);
}

void AppSelect::Fill(const KeystrokeTargetBoxes& boxes) {
    appName_->setText(BytesToQString(boxes.AppName));
    appCmd_->setText(BytesToQString(boxes.AppCmd));
    interCharDelay_->setText(BytesToQString(boxes.InterCharDelay));
}

KeystrokeTargetBoxes AppSelect::Boxes() const {
    return {QStringToBytes(appName_->text()), QStringToBytes(appCmd_->text()),
            QStringToBytes(interCharDelay_->text())};
}

int AppSelect::ShowModal() {
    appName_->setFocus();
    return exec();
}

bool AppSelect::eventFilter(QObject* watched, QEvent* event) {
    if (watched == appName_ && event->type() == QEvent::FocusOut) {
        // Spaces only, as on OK; other white space stays.
        QString text = appName_->text();
        qsizetype first = 0, end = text.size();
        while (first < end && text.at(first) == u' ') ++first;
        while (end > first && text.at(end - 1) == u' ') --end;
        if (first > 0 || end < text.size()) appName_->setText(text.mid(first, end - first));
    } else if (watched == interCharDelay_ && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (!typed.isEmpty() && !IsDelayKey(typed.at(0).unicode())) {
            app_.Beeper().Beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AppSelect::Command1_Click() {
    FileDialogRequest request;
    request.Filter = "Program Files (*.exe)|*.exe|All Files (*.*)|*.*";
    request.FileMustExist = true;
    const std::string path = app_.Prompts().FileDialog(request);
    if (!path.empty()) appCmd_->setText(TextToQString(path));
}

void AppSelect::OkButton_Click() {
    if (CommitKeystrokeTarget(app_.Config(), Boxes()) == TargetOutcome::DelayOutOfRange) {
        app_.Beeper().Beep();
        Message m;
        m.Text = DelayRangeMessage;
        m.Title = "Invalid Input";
        m.Icon = MessageIcon::Exclamation;
        app_.Prompts().ShowMessage(m);
        interCharDelay_->setFocus();
        interCharDelay_->selectAll();
        return;
    }
    accept();
}

void AppSelect::CancelButton_Click() { reject(); }

}  // namespace tessaron
