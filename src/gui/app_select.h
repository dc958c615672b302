// The keystroke target dialog: the window that receives the typed records, the command line
// that starts it, and the delay between keystrokes.
#pragma once

#include <QDialog>

#include "runtime/application.h"
#include "setup/target_rules.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaron {

class AppSelect : public QDialog {
    Q_OBJECT
public:
    explicit AppSelect(Application& app, QWidget* parent = nullptr);

    // The setup window fills the boxes before every showing.
    void Fill(const KeystrokeTargetBoxes& boxes);
    KeystrokeTargetBoxes Boxes() const;
    int ShowModal();

    void Command1_Click();  // Browse...
    void OkButton_Click();
    void CancelButton_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Application& app_;
    QLineEdit* appName_ = nullptr;
    QLineEdit* appCmd_ = nullptr;
    QLineEdit* interCharDelay_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QLabel* label6_ = nullptr;
};

}  // namespace tessaron
