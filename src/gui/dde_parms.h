// The DDE command target dialog: the application, topic and command that receive an execute
// request after each record.
#pragma once

#include <QDialog>

#include "runtime/application.h"
#include "setup/target_rules.h"

class QLineEdit;
class QPushButton;

namespace tessaron {

class DDEParms : public QDialog {
    Q_OBJECT
public:
    explicit DDEParms(Application& app, QWidget* parent = nullptr);

    void Fill(const DdeTargetBoxes& boxes);
    DdeTargetBoxes Boxes() const;
    int ShowModal();

    void DDEOkButton_Click();
    void DDECancelButton_Click();

private:
    Application& app_;
    QLineEdit* ddeApp_ = nullptr;
    QLineEdit* ddeTop_ = nullptr;
    QLineEdit* ddeItm_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace tessaron
