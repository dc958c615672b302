// The hot key picker `GetAKey2` ("Select Hot Key"): one of the 100 key positions with
// optional Shift, Ctrl and Alt. Built once and then only hidden (it belongs to the hot key
// editor), so the last chosen key stays selected; the check boxes are cleared on every close.
//
//     const HotKeyPick pick = picker.Pick();   // pick.Text empty: cancelled
#pragma once

#include <QDialog>

#include "gui/widgets/key_picker_controls.h"

#include "setup/hot_key_editor.h"

namespace tessaron {

class Application;

class HotKeyPicker : public QDialog {
    Q_OBJECT
public:
    explicit HotKeyPicker(Application& app, QWidget* parent = nullptr);

    // Shows the picker modally; the picked key text (empty when cancelled) and key code.
    HotKeyPick Pick();
    const HotKeyPick& Result() const { return result_; }

    // OK or a double click in the list (marks the configuration changed); Cancel.
    void OnOk();
    void OnCancel();

private:
    Application& app_;
    KeyPickerControls controls_;
    HotKeyPick result_;
};

}  // namespace tessaron
