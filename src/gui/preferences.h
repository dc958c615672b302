// The Preferences dialog: the runtime window's options and the DDE topic the program serves.
#pragma once

#include <QDialog>

#include "runtime/application.h"
#include "setup/preferences_rules.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessaron {

class Preferences : public QDialog {
    Q_OBJECT
public:
    explicit Preferences(Application& app, QWidget* parent = nullptr);

    // Loading: every box from the configuration.
    void Form_Load();
    PreferencesBoxes Boxes() const;
    int ShowModal();

    void Command1_Click();  // OK
    void Command2_Click();  // Cancel

private:
    void RefreshEnabled();

    Application& app_;
    QCheckBox* check_[8] = {};  // Check1..Check7 at 1..7
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

}  // namespace tessaron
