// The translation table editor `TransTbl`: the 256 lines of one translation table (pre-input,
// keystroke, or the character table of the current transfer mode), "Translate..." through the
// keystroke picker or the ASCII chart, and "Reset All". Every change goes straight into the
// configuration; "OK" only hides the editor. The pre-input editor puts " Ignore" and
// " Void Record" on top of the ASCII chart while it is shown.
#pragma once

#include "gui/dialogs/setup_dialog.h"
#include "setup/translation_table.h"

class QListWidget;
class QPushButton;

namespace tessaron {

class PickerDialogs;

class TranslationTableDialog : public SetupDialog {
    Q_OBJECT
public:
    // Which Define menu entry opens the editor: the pre-input table, or the pre-transfer
    // table of the transfer mode the configuration has when it opens.
    enum class Opening { PreInput, PreTransfer };

    TranslationTableDialog(Application& app, PickerDialogs& pickers, Opening opening,
                           QWidget* parent = nullptr);

    using SetupDialog::Load;
    TransTableKind Kind() const { return kind_; }

    void OnTranslate();  // "Translate..." and a double click
    void OnResetAll();
    // "Cancel": the tables as they were when the editor opened. (Esc, like "OK", keeps every
    // change: each is made in the configuration at once.)
    void OnCancelChanges();

protected:
    // The caption, the kind and all 256 lines for the table being opened.
    void Load(const Configuration& config) override;
    SetupOutcome Commit(Configuration&) override { return SetupOutcome::Accepted(); }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RewriteLines();

    PickerDialogs& pickers_;
    Opening opening_;
    TransTableKind kind_ = TransTableKind::PreInput;
    QListWidget* list_ = nullptr;
    TransTableBackup opened_;
};

}  // namespace tessaron
