// The "Database..." dialog of the Preferences dialog: the database every record is written
// into (an SQLite file or a PostgreSQL server), its table and the password file.
#pragma once

#include "gui/dialogs/setup_dialog.h"
#include "setup/database_settings_model.h"

class QFormLayout;
class QLineEdit;

namespace tessaron {

class DatabaseDialog : public ModelDialog<DatabaseSettingsModel> {
    Q_OBJECT
public:
    explicit DatabaseDialog(Application& app, QWidget* parent = nullptr);

protected:
    void ShowModel(const DatabaseSettingsModel& model) override;
    void ReadModel(DatabaseSettingsModel& model) const override;

private:
    QFormLayout* form_ = nullptr;
    QLineEdit* url_ = nullptr;
    QLineEdit* table_ = nullptr;
    QLineEdit* passwordFile_ = nullptr;
};

}  // namespace tessaron
