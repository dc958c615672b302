// The hot key editor `HotKeyFrm` ("Hot Keys and Hot Key Actions "): the 50 hot key numbers,
// the action of the selected number, its key (defined by pressing it in the key box or by
// picking it in `GetAKey2`) and, for "Transmit String", its output string in the shared
// control-character box with the ASCII chart. It edits a working copy; OK stores it.
#pragma once

#include <QPointer>

#include "gui/dialogs/setup_dialog.h"
#include "setup/hot_key_editor.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tessaron {

class Application;
class ControlCharBox;
class HotKeyPicker;
class PickerDialogs;

class HotKeyEditor : public ModelDialog<HotKeyEditorModel> {
    Q_OBJECT
public:
    HotKeyEditor(Application& app, PickerDialogs& pickers, QWidget* parent = nullptr);

    void OnNumberSelected(int row);
    void OnActionChosen(int row);
    // `KeyListButton`: the key picker or the ASCII chart, by its caption.
    void OnKeyListButton();

    // The working copy (what OK would store).
    const HotKeyEditorModel& Working() const { return model_; }
    // The picker, once it has been shown (null before).
    HotKeyPicker* Picker() const;

protected:
    void ShowModel(const HotKeyEditorModel& model) override;
    void ReadModel(HotKeyEditorModel& model) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The button as "&Keystroke List..." (for the key box) or "&ASCII Chart..." (for the
    // output box).
    void ShowKeyListButton(bool keystrokeList);
    bool OnKeyBoxKey(QKeyEvent* event);

    PickerDialogs& pickers_;
    QPointer<HotKeyPicker> picker_;
    QListWidget* numbers_ = nullptr;
    QListWidget* actions_ = nullptr;
    QLineEdit* key_ = nullptr;
    QLabel* outputLabel_ = nullptr;
    ControlCharBox* output_ = nullptr;
    QPushButton* keyListButton_ = nullptr;
    bool keystrokeList_ = true;  // what the button does now
};

}  // namespace tessaron
