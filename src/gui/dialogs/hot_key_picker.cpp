#include "gui/dialogs/hot_key_picker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app_icon.h"
#include "gui/twips.h"
#include "gui/widgets/key_picker_controls.h"
#include "platform/qt/qt_byte_text.h"
#include "runtime/application.h"

namespace tessaron {

HotKeyPicker::HotKeyPicker(Application& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("GetAKey2");
    setWindowTitle("Select Hot Key");
    setWindowIcon(TessaronIcon());

    const KeyPickerControls controls = BuildKeyPickerControls(*this);
    list_ = controls.List;
    shift_ = controls.Shift;
    ctrl_ = controls.Ctrl;
    alt_ = controls.Alt;
    list_->setFont(MonospaceFont());
    for (const std::string& entry : HotKeyPickerEntries()) list_->addItem(BytesToQString(entry));
    list_->setCurrentRow(0);
    connect(list_, &QListWidget::itemDoubleClicked, this, &HotKeyPicker::OnOk);
    connect(controls.Ok, &QPushButton::clicked, this, &HotKeyPicker::OnOk);
    connect(controls.Cancel, &QPushButton::clicked, this, &HotKeyPicker::OnCancel);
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
