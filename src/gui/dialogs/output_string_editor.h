// The "Output String Editor": the 20 button strings with their captions, the timed output
// (action, interval, enable on activation, the timer string) and the acknowledgement string.
// The three string boxes edit the configuration strings in place; "&ASCII Chart..." inserts a
// character into whichever of them had the focus last; OK checks the interval and stores the
// timer settings.
#pragma once

#include <QDialog>
#include <QPointer>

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

class OutputStringEditor : public QDialog {
    Q_OBJECT
public:
    OutputStringEditor(Application& app, PickerDialogs& pickers, QWidget* parent = nullptr);

    // Fills every control from the configuration and selects "String1".
    void Load();
    // Load, then show modally.
    void Open();

    void OnStringNameChosen(int index);
    void OnAsciiChart();
    void OnOk();

    // The string box that had the focus last (the chart inserts there); null before any had it.
    ControlCharBox* ChartTarget() const { return chartTarget_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnFocusChanged(QWidget* old, QWidget* now);
    void OnActionChosen(TimerAction action);
    void CommitCaption();
    TimerAction ChosenAction() const;
    ControlCharBox* AddStringBox(const char* name, QWidget* parent);

    Application& app_;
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
    QPointer<ControlCharBox> chartTarget_;
};

}  // namespace tessaron
