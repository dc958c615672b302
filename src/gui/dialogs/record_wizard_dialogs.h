// The record structure wizard: RecType (start and end of record events) opens, by the end
// event, Timed or Fixed, then RecStructure and Delim, and ends in the record definition editor
// RecDefs. Each "Continue..." commits its own dialog before the next one shows, so cancelling
// a later dialog keeps what the earlier ones stored. RecType is the setup window's dialog; the
// others are its children, hidden between uses.
#pragma once

#include <QPointer>
#include <array>

#include "gui/dialogs/setup_dialog.h"
#include "setup/record_wizard.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tessaron {

class ControlCharBox;
class DigitBox;
class PickerDialogs;
class RecordDefinitionEditor;

class TimeDelayDialog : public ModelDialog<TimeDelayModel> {
    Q_OBJECT
public:
    explicit TimeDelayDialog(Application& app, QWidget* parent = nullptr);

protected:
    void ShowModel(const TimeDelayModel& model) override;
    void ReadModel(TimeDelayModel& model) const override;

private:
    DigitBox* ticks_ = nullptr;
};

class FixedLengthDialog : public ModelDialog<FixedLengthModel> {
    Q_OBJECT
public:
    explicit FixedLengthDialog(Application& app, QWidget* parent = nullptr);

protected:
    void ShowModel(const FixedLengthModel& model) override;
    void ReadModel(FixedLengthModel& model) const override;

private:
    DigitBox* length_ = nullptr;
};

class RecordStructureDialog : public ModelDialog<RecordStructureModel> {
    Q_OBJECT
public:
    explicit RecordStructureDialog(Application& app, QWidget* parent = nullptr);
    // What the committed choice leads to.
    WizardStep Next() const { return model_.Next; }
    EditorFrame Frame() const { return model_.Frame; }

protected:
    void ShowModel(const RecordStructureModel& model) override;
    void ReadModel(RecordStructureModel& model) const override;

private:
    std::array<QRadioButton*, 3> options_{};
};

class DelimiterDialog : public ModelDialog<DelimiterModel> {
    Q_OBJECT
public:
    explicit DelimiterDialog(Application& app, QWidget* parent = nullptr);

protected:
    void ShowModel(const DelimiterModel& model) override;
    void ReadModel(DelimiterModel& model) const override;

private:
    QListWidget* list_ = nullptr;
    DigitBox* count_ = nullptr;
};

class RecordEventsDialog : public ModelDialog<RecordEventsModel> {
    Q_OBJECT
public:
    // The ASCII chart and the editor's keystroke picker come from `pickers`.
    RecordEventsDialog(Application& app, PickerDialogs& pickers, QWidget* parent = nullptr);
    ~RecordEventsDialog() override;

    // "&ASCII Chart...": the chosen character into the active box.
    void OnAsciiChart();

    // The dialogs of the chain, created on first use.
    TimeDelayDialog& TimeDelay();
    FixedLengthDialog& FixedLength();
    RecordStructureDialog& RecordStructure();
    DelimiterDialog& Delimiter();
    RecordDefinitionEditor& Editor();

protected:
    void ShowModel(const RecordEventsModel& model) override;
    void ReadModel(RecordEventsModel& model) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After "Continue...": the rest of the chain by the end event.
    void RunChain();
    void SetActiveBox(ControlCharBox* box);

    std::array<QRadioButton*, 4> start_{};
    std::array<QRadioButton*, 4> end_{};
    ControlCharBox* text1_ = nullptr;
    ControlCharBox* text2_ = nullptr;
    ControlCharBox* active_ = nullptr;
    QPushButton* asciiButton_ = nullptr;
    PickerDialogs& pickers_;
    QPointer<TimeDelayDialog> timed_;
    QPointer<FixedLengthDialog> fixed_;
    QPointer<RecordStructureDialog> structure_;
    QPointer<DelimiterDialog> delim_;
    QPointer<RecordDefinitionEditor> editor_;
};

}  // namespace tessaron
