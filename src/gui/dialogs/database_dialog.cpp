#include "gui/dialogs/database_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "gui/widgets/form_line.h"
#include "platform/qt/qt_byte_text.h"

namespace tessaron {

DatabaseDialog::DatabaseDialog(Application& app, QWidget* parent)
    : ModelDialog(app, parent, "DatabaseDialog", tr("Database")) {
    model_.Store = &App().Settings();
    auto* top = new QVBoxLayout(this);
    form_ = new QFormLayout;
    top->addLayout(form_);
    url_ = AddFormLine(*form_, "DatabaseUrl", tr("Database &URL:"),
                       tr("sqlite:///path/readings.db (empty: off)"));
    table_ = AddFormLine(*form_, "DatabaseTable", tr("&Table:"), tr("readings"));
    passwordFile_ = AddFormLine(*form_, "DatabasePasswordFile", tr("&Password File:"),
                                tr("PostgreSQL: a file holding the password"));
    auto* note =
        new QLabel(tr("postgresql://user@host:port/dbname for a server. Without a password file the password "
                      "comes from ~/.pgpass. Takes effect at the next activation."),
                   this);
    note->setWordWrap(true);
    top->addWidget(note);

    CreateOkCancel("DatabaseOk", "DatabaseCancel");
    top->addLayout(OkCancelRow());
    setMinimumWidth(520);
}

void DatabaseDialog::ShowModel(const DatabaseSettingsModel& model) {
    url_->setText(BytesToQString(model.Boxes.Url));
    table_->setText(BytesToQString(model.Boxes.Table));
    passwordFile_->setText(BytesToQString(model.Boxes.PasswordFile));
}

void DatabaseDialog::ReadModel(DatabaseSettingsModel& model) const {
    model.Boxes.Url = QStringToBytes(url_->text());
    model.Boxes.Table = QStringToBytes(table_->text());
    model.Boxes.PasswordFile = QStringToBytes(passwordFile_->text());
}

}  // namespace tessaron
