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
#include "platform/qt/qt_byte_text.h"
#include "runtime/application.h"
#include "setup/key_picker.h"

namespace tessaron {

namespace {
constexpr const char* NulEntry = "NUL";
}

KeyPicker::KeyPicker(Application& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("GetAKey");
    setWindowTitle(tr("Select Keystroke:"));
    setWindowIcon(TessaronIcon());

    controls_ = BuildKeyPickerControls(*this);
    for (const std::string& entry : KeyPickerEntries(true)) {
        auto* item = new QListWidgetItem(BytesToQString(entry), controls_.List);
        item->setData(Qt::UserRole, QByteArray(entry.data(), static_cast<qsizetype>(entry.size())));
    }
    controls_.List->setCurrentRow(0);
    connect(controls_.List, &QListWidget::itemDoubleClicked, this, &KeyPicker::OnOk);
    connect(controls_.Ok, &QPushButton::clicked, this, &KeyPicker::OnOk);
    connect(controls_.Cancel, &QPushButton::clicked, this, &KeyPicker::OnCancel);
}

void KeyPicker::SetNulOffered(bool offered) {
    if (offered == nulOffered_) return;
    nulOffered_ = offered;
    // Either way the first entry is selected: "SPACE" without "NUL", "NUL" once it is back.
    if (!offered) {
        delete controls_.List->takeItem(0);
    } else {
        auto* item = new QListWidgetItem(NulEntry);
        item->setData(Qt::UserRole, QByteArray(NulEntry));
        controls_.List->insertItem(0, item);
    }
    controls_.List->setCurrentRow(0);
}

std::string KeyPicker::Pick() {
    result_.clear();
    controls_.List->setFocus();
    // The picker is a window of the setup window; the dialog that asked gets the keyboard
    // back. Escape and the window's close button cancel like "&Cancel".
    const QPointer<QWidget> caller = QApplication::activeWindow();
    const int answer = exec();
    if (caller) caller->activateWindow();
    if (answer != QDialog::Accepted) {
        result_.clear();
        controls_.ClearModifiers();
    }
    return result_;
}

void KeyPicker::OnOk() {
    QListWidgetItem* item = controls_.List->currentItem();
    if (!item) return;
    const QByteArray entry = item->data(Qt::UserRole).toByteArray();
    result_ = ConfirmKeyPick(
        app_.Config(), std::string(entry.constData(), static_cast<size_t>(entry.size())),
        {controls_.Shift->isChecked(), controls_.Ctrl->isChecked(), controls_.Alt->isChecked()});
    controls_.ClearModifiers();
    accept();
}

void KeyPicker::OnCancel() { reject(); }

}  // namespace tessaron
