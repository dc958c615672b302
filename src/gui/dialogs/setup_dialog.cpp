#include "gui/dialogs/setup_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>

#include "gui/app_icon.h"

namespace tessaron {

SetupDialog::SetupDialog(Application& app, QWidget* parent, const char* name, const QString& title)
    : QDialog(parent), app_(app) {
    setObjectName(name);
    setWindowTitle(title);
    setWindowIcon(TessaronIcon());
}

void SetupDialog::Load() { Load(app_.Config()); }

int SetupDialog::ShowModal() {
    Load();
    // Shown again, the window manager would take the stored place for the frame's and put the
    // dialog one title bar lower each first time; the client area is set where it was.
    if (hiddenAt_) setGeometry(QRect(*hiddenAt_, size()));
    return exec();
}

void SetupDialog::hideEvent(QHideEvent* event) {
    if (isWindow()) hiddenAt_ = geometry().topLeft();
    QDialog::hideEvent(event);
}

void SetupDialog::OnOk() {
    const SetupOutcome outcome = Commit(app_.Config());
    if (outcome.Stored) {
        accept();
        return;
    }
    Reject(outcome, RefusedBox(outcome));
}

QWidget* SetupDialog::RefusedBox(const SetupOutcome& outcome) {
    return outcome.Focus.empty() ? nullptr : findChild<QWidget*>(QString::fromStdString(outcome.Focus));
}

void SetupDialog::OnCancel() { reject(); }

void SetupDialog::Reject(const SetupOutcome& outcome, QWidget* focus) {
    if (outcome.Beeps) app_.Beeper().Beep();
    Message m;
    m.Text = outcome.Text;
    m.Title = outcome.Title;
    m.Icon = outcome.Icon;
    m.Buttons = MessageButtons::Ok;
    app_.Prompts().ShowMessage(m);
    if (!focus) return;
    focus->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(focus); box && outcome.SelectFocusText) box->selectAll();
}

void SetupDialog::CreateOkCancel(const char* okName, const char* cancelName) {
    ok_ = new QPushButton(tr("&OK"), this);
    ok_->setObjectName(okName);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &SetupDialog::OnOk);
    cancel_ = new QPushButton(tr("&Cancel"), this);
    cancel_->setObjectName(cancelName);
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &SetupDialog::OnCancel);
}

QHBoxLayout* SetupDialog::OkCancelRow() {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok_);
    row->addWidget(cancel_);
    return row;
}

}  // namespace tessaron
