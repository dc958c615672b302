// The record definition editor `RecDefs`: one field at a time (filter, length, format, math
// expression, postamble) and the record preamble, with Previous/Next Field and the insert
// buttons; the last dialog of the record structure wizard. Loaded once and then only hidden.
#pragma once

#include <QDialog>

#include "setup/record_editor.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace tessaron {

class Application;
class ControlCharBox;
class DigitBox;
class PickerDialogs;

class RecordDefinitionEditor : public QDialog {
    Q_OBJECT
public:
    RecordDefinitionEditor(Application& app, PickerDialogs& pickers, QWidget* parent = nullptr);

    // The set-up routine with what the wizard decided, then shown modally.
    void Open(EditorFrame frame);
    // The set-up routine alone (what Open does before it shows the editor).
    void Setup(EditorFrame frame);
    const RecordEditor& Model() const { return model_; }

    void OnNext();
    void OnPrevious();
    void OnOk();
    void OnKeystrokeList();
    void OnAsciiChart();
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The constructor's parts: the boxes of the field and the macros, the bytes-defined line,
    // the column of buttons, and their wiring.
    QGridLayout* BuildFieldBoxes();
    QWidget* BuildBytesRow();
    QVBoxLayout* BuildButtons();
    void ConnectButtons();
    void ConnectBoxes();
    void Display();
    void RefreshFieldButtons();
    void LengthEdited(const QString& text);
    void Refuse(const SetupOutcome& outcome);
    void SetInsertButtons(bool keys, bool ascii);

    Application& app_;
    PickerDialogs& pickers_;
    RecordEditor model_;
    QLabel* fieldName_ = nullptr;
    QComboBox* filter_ = nullptr;
    QLabel* lengthLabel_ = nullptr;
    DigitBox* length_ = nullptr;
    QComboBox* format_ = nullptr;
    QLineEdit* expression_ = nullptr;
    QLabel* preambleLabel_ = nullptr;
    ControlCharBox* preamble_ = nullptr;
    QLabel* postambleLabel_ = nullptr;
    ControlCharBox* postamble_ = nullptr;
    ControlCharBox* activeMacro_ = nullptr;
    QWidget* bytesRow_ = nullptr;
    QLabel* bytesDefined_ = nullptr;
    QLabel* bytesOf_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* keyButton_ = nullptr;
    QPushButton* asciiButton_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool filling_ = false;
};

}  // namespace tessaron
