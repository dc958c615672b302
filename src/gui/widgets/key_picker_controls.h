// The controls both key pickers share (the keystroke picker and the hot key picker): the key
// list, the Shift, Ctrl and Alt boxes and OK/Cancel, laid out the same way.
#pragma once

class QCheckBox;
class QDialog;
class QListWidget;
class QPushButton;

namespace tessaron {

struct KeyPickerControls {
    QListWidget* List = nullptr;
    QCheckBox* Shift = nullptr;
    QCheckBox* Ctrl = nullptr;
    QCheckBox* Alt = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;

    // Unticks Shift, Ctrl and Alt (every close of a picker does).
    void ClearModifiers() const;
};

// Builds them on `dialog` (an empty list; OK is the default button) and lays them out.
KeyPickerControls BuildKeyPickerControls(QDialog& dialog);

}  // namespace tessaron
