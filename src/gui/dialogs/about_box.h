// The about box: the program's name, version, a short description and the licence. Also the
// start-up splash (no OK button, no caption).
#pragma once

#include <QDialog>

class QPushButton;

namespace tessaron {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    enum class Use { Dialog, Splash };
    explicit AboutBox(Use use = Use::Dialog, QWidget* parent = nullptr);

    static QString VersionText();
    // Which desktop types the records of Send Keystrokes in this run (the start line's
    // name of it); set once at start. Empty: the box does not say.
    static void SetKeystrokeBackend(const QString& name);
    static QString KeystrokeBackendText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* okButton_ = nullptr;
    bool splash_ = false;
};

}  // namespace tessaron
