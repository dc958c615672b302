// The "Output String Editor": the 20 button strings with their captions, the timed output
// (action, interval, enable on activation, the timer string) and the acknowledgement string.
// The three string boxes edit the configuration strings in place; "&ASCII Chart..." inserts a
// character into whichever of them had the focus last; OK checks the interval and stores the
// timer settings.
#pragma once

#include <QPointer>

#include "gui/dialogs/setup_dialog.h"
#include "setup/output_string_editor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessaron {

class Application;
class ControlCharBox;
class PickerDialogs;

class OutputStringEditor : public ModelDialog<OutputStringEditorModel> {
    Q_OBJECT
public:
    OutputStringEditor(Application& app, PickerDialogs& pickers, QWidget* parent = nullptr);

    void OnStringNameChosen(int index);
    void OnAsciiChart();
    // "OK": the caption box's text is kept, then the timer settings go through the model.
    void OnDone();
    // "Cancel": every string, caption and timer setting as the editor found them when it
    // opened. (Esc keeps what was typed, as before: the boxes edit the configuration at once.)
    void OnCancelChanges();

    // The string box that had the focus last (the chart inserts there); null before any had it.
    ControlCharBox* ChartTarget() const;

protected:
    // Every control from the configuration; "String1" selected.
    void ShowModel(const OutputStringEditorModel& model) override;
    void ReadModel(OutputStringEditorModel& model) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnFocusChanged(QWidget* old, QWidget* now);
    void OnActionChosen(TimerAction action);
    void CommitCaption();
    TimerAction ChosenAction() const;
    ControlCharBox* AddStringBox(const char* name, QWidget* parent);

    PickerDialogs& pickers_;
    int current_ = 0;  // list position of the string shown
    QComboBox* stringNames_ = nullptr;
    ControlCharBox* stringText_ = nullptr;
    QLineEdit* caption_ = nullptr;
    QRadioButton* action_[3] = {};
    QCheckBox* timerOn_ = nullptr;
    QLineEdit* interval_ = nullptr;
    QLabel* timerStringLabel_ = nullptr;
    ControlCharBox* timerString_ = nullptr;
    ControlCharBox* ackString_ = nullptr;
    QPushButton* asciiChartButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    OutputStringsBackup opened_;
    QPointer<ControlCharBox> chartTarget_;
};

}  // namespace tessaron
