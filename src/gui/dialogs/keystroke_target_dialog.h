// The keystroke target dialog: the window that receives the typed records, the command line
// that starts it, and the delay between keystrokes.
#pragma once

#include "gui/dialogs/setup_dialog.h"

#include "setup/target_models.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaron {

class KeystrokeTargetDialog : public ModelDialog<KeystrokeTargetModel> {
    Q_OBJECT
public:
    explicit KeystrokeTargetDialog(Application& app, QWidget* parent = nullptr);

    void OnBrowse();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Opens with the focus in the title box.
    void ShowModel(const KeystrokeTargetModel& model) override;
    void ReadModel(KeystrokeTargetModel& model) const override;

private:
    QLineEdit* appName_ = nullptr;
    QLineEdit* appCmd_ = nullptr;
    QLineEdit* interCharDelay_ = nullptr;
    QPushButton* browse_ = nullptr;
    QLabel* label6_ = nullptr;
};

}  // namespace tessaron
