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

class TimedDialog : public ModelDialog<TimedModel> {
    Q_OBJECT
public:
    explicit TimedDialog(Application& app, QWidget* parent = nullptr);

protected:
    void ShowModel(const TimedModel& model) override;
    void ReadModel(TimedModel& model) const override;

private:
    DigitBox* ticks_ = nullptr;
};

class FixedDialog : public ModelDialog<FixedModel> {
    Q_OBJECT
public:
    explicit FixedDialog(Application& app, QWidget* parent = nullptr);

protected:
    void ShowModel(const FixedModel& model) override;
    void ReadModel(FixedModel& model) const override;

private:
    DigitBox* length_ = nullptr;
};

class RecStructureDialog : public ModelDialog<RecStructureModel> {
    Q_OBJECT
public:
    explicit RecStructureDialog(Application& app, QWidget* parent = nullptr);
    // What the committed choice leads to.
    WizardStep Next() const { return model_.Next; }
    EditorFrame Frame() const { return model_.Frame; }

protected:
    void ShowModel(const RecStructureModel& model) override;
    void ReadModel(RecStructureModel& model) const override;

private:
    std::array<QRadioButton*, 3> options_{};
};

class DelimDialog : public ModelDialog<DelimModel> {
    Q_OBJECT
public:
    explicit DelimDialog(Application& app, QWidget* parent = nullptr);

protected:
    void ShowModel(const DelimModel& model) override;
    void ReadModel(DelimModel& model) const override;

private:
    QListWidget* list_ = nullptr;
    DigitBox* count_ = nullptr;
};

class RecTypeDialog : public ModelDialog<RecTypeModel> {
    Q_OBJECT
public:
    // The ASCII chart and the editor's keystroke picker come from `pickers`.
    RecTypeDialog(Application& app, PickerDialogs& pickers, QWidget* parent = nullptr);
    ~RecTypeDialog() override;

    // "&ASCII Chart...": the chosen character into the active box.
    void OnAsciiChart();

    // The dialogs of the chain, created on first use.
    TimedDialog& Timed();
    FixedDialog& Fixed();
    RecStructureDialog& Structure();
    DelimDialog& Delim();
    RecordDefinitionEditor& Editor();

protected:
    void ShowModel(const RecTypeModel& model) override;
    void ReadModel(RecTypeModel& model) const override;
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
    QPointer<TimedDialog> timed_;
    QPointer<FixedDialog> fixed_;
    QPointer<RecStructureDialog> structure_;
    QPointer<DelimDialog> delim_;
    QPointer<RecordDefinitionEditor> editor_;
};

}  // namespace tessaron
