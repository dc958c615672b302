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
    setWindowTitle(tr("Select Hot Key"));
    setWindowIcon(TessaronIcon());

    controls_ = BuildKeyPickerControls(*this);
    controls_.List->setFont(MonospaceFont());
    for (const std::string& entry : HotKeyPickerEntries()) controls_.List->addItem(TextToQString(entry));
    controls_.List->setCurrentRow(0);
    connect(controls_.List, &QListWidget::itemDoubleClicked, this, &HotKeyPicker::OnOk);
    connect(controls_.Ok, &QPushButton::clicked, this, &HotKeyPicker::OnOk);
    connect(controls_.Cancel, &QPushButton::clicked, this, &HotKeyPicker::OnCancel);
}

HotKeyPick HotKeyPicker::Pick() {
    result_ = {};
    controls_.List->setFocus();
    // Escape and the window's close button cancel like "&Cancel".
    if (exec() != QDialog::Accepted) {
        result_ = {};
        controls_.ClearModifiers();
    }
    return result_;
}

void HotKeyPicker::OnOk() {
    result_ = ConfirmHotKeyPick(app_.Config(), controls_.List->currentRow(), controls_.Shift->isChecked(),
                                controls_.Ctrl->isChecked(), controls_.Alt->isChecked());
    controls_.ClearModifiers();
    accept();
}

void HotKeyPicker::OnCancel() { reject(); }

}  // namespace tessaron
