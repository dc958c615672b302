// The keystroke picker `GetAKey` ("Select Keystroke:"): one key or character with optional
// Shift, Ctrl and Alt, returned in keystroke macro notation (^{ENTER}, {+}, "% ", %^+{F1}).
// Loaded once and then only hidden, so the last chosen entry stays selected.
//
//     picker.SetNulOffered(false);              // e.g. while the record definition editor is open
//     const std::string keys = picker.Pick();   // empty: cancelled
#pragma once

#include <QDialog>

#include <string>
#include "gui/widgets/key_picker_controls.h"

namespace tessaron {

class Application;

class KeyPicker : public QDialog {
    Q_OBJECT
public:
    explicit KeyPicker(Application& app, QWidget* parent = nullptr);

    // Shows the picker modally and returns the keystroke, or the empty text when cancelled.
    // Choosing marks the configuration changed.
    std::string Pick();
    // The result of the last showing (the shared picked-key text).
    const std::string& Result() const { return result_; }

    // Whether the list starts with "NUL" (it does after loading). Taking it out keeps the
    // selected entry, or selects the first one when "NUL" was selected.
    void SetNulOffered(bool offered);
    bool NulOffered() const { return nulOffered_; }

    // OK or a double click; Cancel. Both clear the three check boxes.
    void OnOk();
    void OnCancel();

private:
    Application& app_;
    KeyPickerControls controls_;
    bool nulOffered_ = true;
    std::string result_;
};

}  // namespace tessaron
