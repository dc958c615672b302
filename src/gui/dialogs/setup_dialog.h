// The base of every setup dialog: the OK/Cancel row, loading from the configuration on each
// showing, OK committing through the dialog's model (a refusal beeps, shows its message and
// puts the focus back on the box it is about), hidden on close and kept until the setup
// window unloads it.
#pragma once

#include <QDialog>
#include <QPoint>
#include <optional>

#include "runtime/application.h"
#include "setup/setup_outcome.h"

class QHBoxLayout;
class QPushButton;

namespace tessaron {

class SetupDialog : public QDialog {
    Q_OBJECT
public:
    // `name` is the dialog's object name, `title` its caption.
    SetupDialog(Application& app, QWidget* parent, const char* name, const QString& title);
    // Deleting the children (after this) moves the focus and ends a box's editing: by then the
    // dialog's own part is gone, so nothing may reach its handlers any more.
    ~SetupDialog() override;

    // Every box from the configuration.
    void Load();
    // Load, then show modally.
    int ShowModal();

    // OK: commits the boxes; closes when stored, else Reject.
    void OnOk();
    void OnCancel();

protected:
    // The boxes from the configuration.
    virtual void Load(const Configuration& config) = 0;
    // The boxes into the configuration.
    virtual SetupOutcome Commit(Configuration& config) = 0;

    // The refusal: a beep (unless the outcome has none), the message, the focus back on `focus` (its text
    // selected when the outcome asks for it). The dialog stays open.
    void Reject(const SetupOutcome& outcome, QWidget* focus);
    // The box a refusal of OK is about: the child named in the outcome. A dialog whose box
    // shows one of several entries brings the refused entry into it first.
    virtual QWidget* RefusedBox(const SetupOutcome& outcome);

    // Creates the OK (the default button) and Cancel buttons with their object names, where the
    // dialog wants them in its tab order.
    void CreateOkCancel(const char* okName, const char* cancelName);
    // The buttons right-aligned in a row (after CreateOkCancel).
    QHBoxLayout* OkCancelRow();
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    Application& App() { return app_; }

    // Where the dialog was when it was hidden: shown again there, not one title bar lower.
    void hideEvent(QHideEvent* event) override;

private:
    Application& app_;
    std::optional<QPoint> hiddenAt_;  // the client area's corner
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// A setup dialog over a model of src/setup/ (`Load(const Configuration&)`,
// `Commit(Configuration&) -> SetupOutcome`, the box values in `Boxes`): the widget only shows
// the model in its boxes and reads it back.
template <typename Model>
class ModelDialog : public SetupDialog {
public:
    using SetupDialog::Load;
    using SetupDialog::SetupDialog;

protected:
    virtual void ShowModel(const Model& model) = 0;
    virtual void ReadModel(Model& model) const = 0;

    Model model_;

private:
    void Load(const Configuration& config) final {
        model_.Load(config);
        ShowModel(model_);
    }
    SetupOutcome Commit(Configuration& config) final {
        ReadModel(model_);
        return model_.Commit(config);
    }
};

}  // namespace tessaron
