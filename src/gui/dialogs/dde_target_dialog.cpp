#include "gui/dialogs/dde_target_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_byte_text.h"

namespace tessaron {

DdeTargetDialog::DdeTargetDialog(Application& app, QWidget* parent)
    : ModelDialog(app, parent, "DDEParms", tr("Target Application DDE Command")) {
    auto* grid = new QGridLayout;
    const std::pair<const char*, QString> boxes[] = {{"DDEApp", tr("DDE &Application Name:")},
                                                     {"DDETop", tr("DDE &Topic:")},
                                                     {"DDEItm", tr("DDE Co&mmand:")}};
    QLineEdit* edits[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(boxes[i].second, this);
        label->setObjectName(QString("Label%1").arg(i + 1));
        edits[i] = new QLineEdit(this);
        edits[i]->setObjectName(boxes[i].first);
        label->setBuddy(edits[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(edits[i], i, 1);
    }
    ddeApp_ = edits[0];
    ddeTop_ = edits[1];
    ddeItm_ = edits[2];
    grid->setColumnStretch(1, 1);

    CreateOkCancel("DDEOkButton", "DDECancelButton");

    auto* label4 = new QLabel(
        tr("In \"DDE mode\", Tessaron passes incoming serial data to another program using Dynamic Data "
           "Exchange. In this mode, Tessaron can be configured to issue a DDE command to the other program "
           "after each data record is received through the serial port."),
        this);
    label4->setObjectName("Label4");
    auto* label5 =
        new QLabel(tr("The \"DDE Application Name\" and \"DDE Topic\" specify the application that is to "
                      "receive the DDE "
                      "command. The \"DDE Command\" is the actual command that you would like issued."),
                   this);
    label5->setObjectName("Label5");
    for (QLabel* label : {label4, label5}) label->setWordWrap(true);

    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addSpacing(6);
    top->addWidget(label4);
    top->addWidget(label5);
    top->addLayout(OkCancelRow());
    setMinimumWidth(480);

    setTabOrder(ddeApp_, ddeTop_);
    setTabOrder(ddeTop_, ddeItm_);
    setTabOrder(ddeItm_, OkButton());
    setTabOrder(OkButton(), CancelButton());
}

void DdeTargetDialog::ShowModel(const DdeTargetModel& model) {
    ddeApp_->setText(BytesToQString(model.Boxes.App));
    ddeTop_->setText(BytesToQString(model.Boxes.Topic));
    ddeItm_->setText(BytesToQString(model.Boxes.Command));
    ddeApp_->setFocus();
}

void DdeTargetDialog::ReadModel(DdeTargetModel& model) const {
    model.Boxes = {QStringToBytes(ddeApp_->text()), QStringToBytes(ddeTop_->text()),
                   QStringToBytes(ddeItm_->text())};
}

}  // namespace tessaron
