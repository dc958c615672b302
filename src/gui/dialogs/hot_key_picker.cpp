#include "gui/dialogs/hot_key_picker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app_icon.h"
#include "gui/twips.h"
#include "platform/qt/qt_byte_text.h"
#include "runtime/application.h"

namespace tessaron {

HotKeyPicker::HotKeyPicker(Application& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("GetAKey2");
    setWindowTitle("Select Hot Key");
    setWindowIcon(TessaronIcon());

    list_ = new QListWidget(this);
    list_->setObjectName("KeyList");
    list_->setFont(MonospaceFont());
    for (const std::string& entry : HotKeyPickerEntries()) list_->addItem(BytesToQString(entry));
    list_->setCurrentRow(0);
    connect(list_, &QListWidget::itemDoubleClicked, this, &HotKeyPicker::OnOk);

    shift_ = new QCheckBox("Shift (+)", this);
    shift_->setObjectName("Shift");
    ctrl_ = new QCheckBox("Ctrl (^)", this);
    ctrl_->setObjectName("Ctrl");
    alt_ = new QCheckBox("Alt (%)", this);
    alt_->setObjectName("Alt");
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("OkButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &HotKeyPicker::OnOk);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("CancelButton");
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &HotKeyPicker::OnCancel);

    auto* side = new QVBoxLayout;
    side->addWidget(shift_);
    side->addWidget(ctrl_);
    side->addWidget(alt_);
    side->addStretch(1);
    side->addWidget(ok);
    side->addWidget(cancel);
    auto* top = new QHBoxLayout(this);
    top->addWidget(list_, 1);
    top->addLayout(side);
    resize(TwipsToPixels(4200), TwipsToPixels(3600));
}

HotKeyPick HotKeyPicker::Pick() {
    result_ = {};
    list_->setFocus();
    // Escape and the window's close button cancel like "&Cancel".
    if (exec() != QDialog::Accepted) {
        result_ = {};
        ClearModifiers();
    }
    return result_;
}

void HotKeyPicker::ClearModifiers() {
    shift_->setChecked(false);
    ctrl_->setChecked(false);
    alt_->setChecked(false);
}

void HotKeyPicker::OnOk() {
    result_ = ConfirmHotKeyPick(app_.Config(), list_->currentRow(), shift_->isChecked(), ctrl_->isChecked(),
                                alt_->isChecked());
    ClearModifiers();
    accept();
}

void HotKeyPicker::OnCancel() { reject(); }

}  // namespace tessaron
