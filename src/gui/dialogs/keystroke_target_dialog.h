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
    // "Pick Window...": the next window the user clicks gives its title to the title box.
    void OnPickWindow();
    bool Picking() const { return picking_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Opens with the focus in the title box.
    void ShowModel(const KeystrokeTargetModel& model) override;
    void ReadModel(KeystrokeTargetModel& model) const override;
    // A pick still running ends with the dialog.
    void hideEvent(QHideEvent* event) override;
    // Esc while a pick runs ends the pick, not the dialog (on a desktop that leaves the
    // keyboard with the dialog while the user points, as Wayland does).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PickDone(WindowId window);
    void EndPick();

    QLineEdit* appName_ = nullptr;
    QPushButton* pick_ = nullptr;
    QLabel* pickHint_ = nullptr;
    bool picking_ = false;
    QLineEdit* appCmd_ = nullptr;
    QLineEdit* interCharDelay_ = nullptr;
    QPushButton* browse_ = nullptr;
    QLabel* label6_ = nullptr;
};

}  // namespace tessaron
