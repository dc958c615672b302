#include "gui/widgets/key_picker.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app_icon.h"
#include "gui/twips.h"
#include "gui/widgets/key_picker_controls.h"
#include "platform/qt/qt_byte_text.h"
#include "runtime/application.h"
#include "setup/key_picker.h"

namespace tessaron {

namespace {
constexpr const char* NulEntry = "NUL";
}

KeyPicker::KeyPicker(Application& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("GetAKey");
    setWindowTitle("Select Keystroke:");
    setWindowIcon(TessaronIcon());

    const KeyPickerControls controls = BuildKeyPickerControls(*this);
    list_ = controls.List;
    shift_ = controls.Shift;
    ctrl_ = controls.Ctrl;
    alt_ = controls.Alt;
    okButton_ = controls.Ok;
    cancelButton_ = controls.Cancel;
    for (const std::string& entry : KeyPickerEntries(true)) {
        auto* item = new QListWidgetItem(BytesToQString(entry), list_);
        item->setData(Qt::UserRole, QByteArray(entry.data(), static_cast<qsizetype>(entry.size())));
    }
    list_->setCurrentRow(0);
    connect(list_, &QListWidget::itemDoubleClicked, this, &KeyPicker::OnOk);
    connect(okButton_, &QPushButton::clicked, this, &KeyPicker::OnOk);
    connect(cancelButton_, &QPushButton::clicked, this, &KeyPicker::OnCancel);
}

void KeyPicker::SetNulOffered(bool offered) {
    if (offered == nulOffered_) return;
    nulOffered_ = offered;
    // Either way the first entry is selected: "SPACE" without "NUL", "NUL" once it is back.
    if (!offered) {
        delete list_->takeItem(0);
    } else {
        auto* item = new QListWidgetItem(NulEntry);
        item->setData(Qt::UserRole, QByteArray(NulEntry));
        list_->insertItem(0, item);
    }
    list_->setCurrentRow(0);
}

std::string KeyPicker::Pick() {
    result_.clear();
    list_->setFocus();
    // The picker is a window of the setup window; the dialog that asked gets the keyboard
    // back. Escape and the window's close button cancel like "&Cancel".
    const QPointer<QWidget> caller = QApplication::activeWindow();
    const int answer = exec();
    if (caller) caller->activateWindow();
    if (answer != QDialog::Accepted) {
        result_.clear();
        ClearModifiers();
    }
    return result_;
}

void KeyPicker::ClearModifiers() {
    shift_->setChecked(false);
    ctrl_->setChecked(false);
    alt_->setChecked(false);
}

void KeyPicker::OnOk() {
    QListWidgetItem* item = list_->currentItem();
    if (!item) return;
    const QByteArray entry = item->data(Qt::UserRole).toByteArray();
    result_ = ConfirmKeyPick(app_.Config(), std::string(entry.constData(), static_cast<size_t>(entry.size())),
                             {shift_->isChecked(), ctrl_->isChecked(), alt_->isChecked()});
    ClearModifiers();
    accept();
}

void KeyPicker::OnCancel() { reject(); }

}  // namespace tessaron
