// The DDE command target dialog: the application, topic and command that receive an execute
// request after each record.
#pragma once

#include "gui/dialogs/setup_dialog.h"

#include "setup/target_models.h"

class QLineEdit;

namespace tessaron {

class DdeTargetDialog : public ModelDialog<DdeTargetModel> {
    Q_OBJECT
public:
    explicit DdeTargetDialog(Application& app, QWidget* parent = nullptr);

protected:
    // Opens with the focus in the application box.
    void ShowModel(const DdeTargetModel& model) override;
    void ReadModel(DdeTargetModel& model) const override;

private:
    QLineEdit* ddeApp_ = nullptr;
    QLineEdit* ddeTop_ = nullptr;
    QLineEdit* ddeItm_ = nullptr;
};

}  // namespace tessaron
