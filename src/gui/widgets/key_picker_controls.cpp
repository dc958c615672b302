#include "gui/widgets/key_picker_controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/twips.h"

namespace tessaron {

void KeyPickerControls::ClearModifiers() const {
    Shift->setChecked(false);
    Ctrl->setChecked(false);
    Alt->setChecked(false);
}

KeyPickerControls BuildKeyPickerControls(QDialog& dialog) {
    KeyPickerControls c;
    c.List = new QListWidget(&dialog);
    c.List->setObjectName("KeyList");
    c.List->setAccessibleName(QCoreApplication::translate("KeyPicker", "Keys"));
    c.List->setAccessibleDescription(
        QCoreApplication::translate("KeyPicker", "The key to pick; the check boxes add Shift, Ctrl and Alt"));
    c.Shift = new QCheckBox(QCoreApplication::translate("KeyPicker", "&Shift (+)"), &dialog);
    c.Shift->setObjectName("Shift");
    c.Ctrl = new QCheckBox(QCoreApplication::translate("KeyPicker", "C&trl (^)"), &dialog);
    c.Ctrl->setObjectName("Ctrl");
    c.Alt = new QCheckBox(QCoreApplication::translate("KeyPicker", "&Alt (%)"), &dialog);
    c.Alt->setObjectName("Alt");
    c.Ok = new QPushButton(QCoreApplication::translate("KeyPicker", "&OK"), &dialog);
    c.Ok->setObjectName("OkButton");
    c.Ok->setDefault(true);
    c.Cancel = new QPushButton(QCoreApplication::translate("KeyPicker", "&Cancel"), &dialog);
    c.Cancel->setObjectName("CancelButton");
    c.Cancel->setAutoDefault(false);

    auto* side = new QVBoxLayout;
    side->addWidget(c.Shift);
    side->addWidget(c.Ctrl);
    side->addWidget(c.Alt);
    side->addStretch(1);
    side->addWidget(c.Ok);
    side->addWidget(c.Cancel);
    auto* top = new QHBoxLayout(&dialog);
    top->addWidget(c.List, 1);
    top->addLayout(side);
    dialog.resize(TwipsToPixels(4200), TwipsToPixels(3600));
    return c;
}

}  // namespace tessaron
