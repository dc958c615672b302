#include "gui/dde_parms.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app_icon.h"
#include "platform/qt/qt_byte_text.h"

namespace tessaron {

DDEParms::DDEParms(Application& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("DDEParms");
    setWindowTitle("Target Application DDE Command");
    setWindowIcon(TessaronIcon());

    auto* grid = new QGridLayout;
    const std::pair<const char*, const char*> boxes[] = {
        {"DDEApp", "DDE Application Name:"}, {"DDETop", "DDE Topic:"}, {"DDEItm", "DDE Command:"}};
    QLineEdit* edits[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(boxes[i].second, this);
        label->setObjectName(QString("Label%1").arg(i + 1));
        edits[i] = new QLineEdit(this);
        edits[i]->setObjectName(boxes[i].first);
        grid->addWidget(label, i, 0);
        grid->addWidget(edits[i], i, 1);
    }
    ddeApp_ = edits[0];
    ddeTop_ = edits[1];
    ddeItm_ = edits[2];
    grid->setColumnStretch(1, 1);

    okButton_ = new QPushButton("&OK", this);
    okButton_->setObjectName("DDEOkButton");
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &DDEParms::DDEOkButton_Click);
    cancelButton_ = new QPushButton("&Cancel", this);
    cancelButton_->setObjectName("DDECancelButton");
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &DDEParms::DDECancelButton_Click);

    auto* label4 = new QLabel(
        "In \"DDE mode\", Tessaron passes incoming serial data to another program using Dynamic Data "
        "Exchange. In "
        "this mode, Tessaron can be configured to issue a DDE command to the other program after each data "
        "record "
        "is received through the serial port.",
        this);
    label4->setObjectName("Label4");
    auto* label5 = new QLabel(
        "The \"DDE Application Name\" and \"DDE Topic\" specify the application that is to receive the DDE "
        "command. "
        "The \"DDE Command\" is the actual command that you would like issued.",
        this);
    label5->setObjectName("Label5");
    for (QLabel* label : {label4, label5}) label->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addSpacing(6);
    top->addWidget(label4);
    top->addWidget(label5);
    top->addLayout(buttons);
    setMinimumWidth(480);

    setTabOrder(ddeApp_, ddeTop_);
    setTabOrder(ddeTop_, ddeItm_);
    setTabOrder(ddeItm_, okButton_);
    setTabOrder(okButton_, cancelButton_);
}

void DDEParms::Fill(const DdeTargetBoxes& boxes) {
    ddeApp_->setText(BytesToQString(boxes.App));
    ddeTop_->setText(BytesToQString(boxes.Topic));
    ddeItm_->setText(BytesToQString(boxes.Command));
}

DdeTargetBoxes DDEParms::Boxes() const {
    return {QStringToBytes(ddeApp_->text()), QStringToBytes(ddeTop_->text()),
            QStringToBytes(ddeItm_->text())};
}

int DDEParms::ShowModal() {
    ddeApp_->setFocus();
    return exec();
}

void DDEParms::DDEOkButton_Click() {
    CommitDdeTarget(app_.Config(), Boxes());
    accept();
}

void DDEParms::DDECancelButton_Click() { reject(); }

}  // namespace tessaron
