// The translation table editor `TransTbl`: the 256 lines of one translation table (pre-input,
// keystroke, or the character table of the current transfer mode), "Translate..." through the
// keystroke picker or the ASCII chart, and "Reset All". Every change goes straight into the
// configuration; "OK" only hides the editor.
#pragma once

#include <QDialog>

#include "setup/translation_table.h"

class QListWidget;
class QPushButton;

namespace tessaron {

class Application;
class PickerDialogs;

class TranslationTableDialog : public QDialog {
    Q_OBJECT
public:
    TranslationTableDialog(Application& app, PickerDialogs& pickers, QWidget* parent = nullptr);

    // Sets the caption and the kind and rewrites all 256 lines for the table (the pre-input
    // table also puts " Ignore" and " Void Record" on top of the chart while it is shown),
    // then shows the editor modally.
    void Open(const TransTableView& view);
    // The same without showing it (what Open does before exec).
    void Load(const TransTableView& view);
    TransTableKind Kind() const { return kind_; }

    void OnTranslate();  // "Translate..." and a double click
    void OnResetAll();
    void OnOk();

private:
    void RewriteLines();

    Application& app_;
    PickerDialogs& pickers_;
    TransTableKind kind_ = TransTableKind::PreInput;
    QListWidget* list_ = nullptr;
    QPushButton* translateButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace tessaron
