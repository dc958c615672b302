#include "gui/dialogs/output_string_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/twips.h"
#include "gui/widgets/control_char_box.h"
#include "gui/widgets/dialog_keys.h"
#include "gui/widgets/named_label.h"
#include "gui/widgets/picker_dialogs.h"
#include "platform/qt/qt_byte_text.h"
#include "runtime/application.h"

namespace tessaron {

OutputStringEditor::OutputStringEditor(Application& app, PickerDialogs& pickers, QWidget* parent)
    : ModelDialog(app, parent, "OutputStringEditor", tr("Output String Editor")), pickers_(pickers) {
    auto* buttonFrame = new QGroupBox(tr("Button Controlled Output"), this);
    buttonFrame->setObjectName("Frame1");
    stringNames_ = new QComboBox(buttonFrame);
    stringNames_->setObjectName("StringNames");
    stringNames_->setEditable(true);
    stringNames_->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& name : OutputStringNames()) stringNames_->addItem(QString::fromStdString(name));
    // Any change of the selection, by the list or by the program: the caption typed for the
    // string shown so far is kept before the next string is shown.
    connect(stringNames_, &QComboBox::currentIndexChanged, this, [this](int index) {
        CommitCaption();
        OnStringNameChosen(index);
    });
    // Typing a name and leaving the combo renames the entry while the program runs.
    connect(stringNames_->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { stringNames_->setItemText(current_, stringNames_->lineEdit()->text()); });
    stringText_ = AddStringBox("StringText", buttonFrame);
    caption_ = new QLineEdit(buttonFrame);
    caption_->setObjectName("StringControlCaption");
    caption_->installEventFilter(this);
    auto* buttonForm = new QFormLayout(buttonFrame);
    const std::pair<QLabel*, QWidget*> rows[] = {
        {NamedLabel("Label1", tr("String &Name"), buttonFrame), stringNames_},
        {NamedLabel("Label2", tr("O&utput String"), buttonFrame), stringText_},
        {NamedLabel("Label3", tr("Button Ca&ption"), buttonFrame), caption_}};
    for (const auto& [label, box] : rows) {
        CaptionOf(*label, *box);
        buttonForm->addRow(label, box);
    }
    caption_->setAccessibleDescription(tr("The text on the string's button in the runtime window"));

    auto* timedFrame = new QGroupBox(tr("Timed Automatic Output"), this);
    timedFrame->setObjectName("Frame2");
    auto* actionFrame = new QGroupBox(tr("Timer Action"), timedFrame);
    actionFrame->setObjectName("Frame3");
    auto* actionColumn = new QVBoxLayout(actionFrame);
    const QString actionCaptions[] = {tr("Transmit &String"), tr("Toggle &DTR"), tr("Issue &Break")};
    for (int i = 0; i < 3; ++i) {
        action_[i] = new QRadioButton(actionCaptions[i], actionFrame);
        action_[i]->setObjectName(QString("Action%1").arg(i));
        actionColumn->addWidget(action_[i]);
        connect(action_[i], &QRadioButton::toggled, this, [this, i](bool chosen) {
            if (chosen) OnActionChosen(static_cast<TimerAction>(i));
        });
    }
    timerOn_ = new QCheckBox(tr("Enable &Timer On Activation"), timedFrame);
    timerOn_->setObjectName("TimerOn");
    connect(timerOn_, &QCheckBox::toggled, this, [this] { App().Config().ConfigChanged = true; });
    interval_ = new QLineEdit(timedFrame);
    interval_->setObjectName("Interval");
    interval_->installEventFilter(this);
    timerStringLabel_ = NamedLabel("Label5", tr("Time&r Controlled Output String"), timedFrame);
    timerString_ = AddStringBox("TimerString", timedFrame);
    timerStringLabel_->setBuddy(timerString_);
    auto* intervalRow = new QHBoxLayout;
    QLabel* intervalLabel = NamedLabel("Label4", tr("&Interval (ms)"), timedFrame);
    intervalLabel->setBuddy(interval_);
    intervalRow->addWidget(intervalLabel);
    intervalRow->addWidget(interval_, 1);
    auto* timerSide = new QVBoxLayout;
    timerSide->addWidget(timerOn_);
    timerSide->addLayout(intervalRow);
    timerSide->addStretch(1);
    auto* timerTop = new QHBoxLayout;
    timerTop->addWidget(actionFrame);
    timerTop->addLayout(timerSide, 1);
    auto* timedColumn = new QVBoxLayout(timedFrame);
    timedColumn->addLayout(timerTop);
    timedColumn->addWidget(timerStringLabel_);
    timedColumn->addWidget(timerString_);

    ackString_ = AddStringBox("AckString", this);

    asciiChartButton_ = new QPushButton(tr("&ASCII Chart..."), this);
    asciiChartButton_->setObjectName("AsciiChartButton");
    asciiChartButton_->setAutoDefault(false);
    // The button never takes the focus, so the box keeps its selection for the character.
    asciiChartButton_->setFocusPolicy(Qt::NoFocus);
    asciiChartButton_->setEnabled(false);
    connect(asciiChartButton_, &QPushButton::clicked, this, &OutputStringEditor::OnAsciiChart);
    doneButton_ = new QPushButton(tr("&OK"), this);
    doneButton_->setObjectName("DoneButton");
    doneButton_->setAutoDefault(false);
    connect(doneButton_, &QPushButton::clicked, this, &OutputStringEditor::OnDone);
    cancelButton_ = new QPushButton(tr("&Cancel"), this);
    cancelButton_->setObjectName("CancelChanges");
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &OutputStringEditor::OnCancelChanges);
    connect(qApp, &QApplication::focusChanged, this, &OutputStringEditor::OnFocusChanged);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(asciiChartButton_);
    buttons->addStretch(1);
    buttons->addWidget(doneButton_);
    buttons->addWidget(cancelButton_);
    auto* top = new QVBoxLayout(this);
    top->addWidget(buttonFrame);
    top->addWidget(timedFrame);
    QLabel* ackLabel = NamedLabel("Label6", tr("Ac&knowledgement String"), this);
    ackLabel->setBuddy(ackString_);
    top->addWidget(ackLabel);
    top->addWidget(ackString_);
    top->addLayout(buttons);
    setMinimumWidth(TwipsToPixels(7200));
}

ControlCharBox* OutputStringEditor::AddStringBox(const char* name, QWidget* parent) {
    auto* box = new ControlCharBox(App(), parent);
    box->setObjectName(name);
    // Every key typed into a string box marks the configuration changed.
    connect(box, &ControlCharBox::keyEntered, this, [this] { App().Config().ConfigChanged = true; });
    return box;
}

void OutputStringEditor::ShowModel(const OutputStringEditorModel& model) {
    Configuration& config = App().Config();
    opened_ = OutputStringsBackup::Of(config);
    ackString_->Attach(config.AckString);
    {
        // The caption box still shows the string of the last showing, maybe of another file.
        const QSignalBlocker quiet(stringNames_);
        stringNames_->setCurrentIndex(0);
    }
    OnStringNameChosen(0);
    interval_->setText(QString::fromStdString(model.Interval));
    timerString_->Attach(config.TimerString);
    {
        // Showing the configuration is no change of it.
        const QSignalBlocker quietTimer(timerOn_);
        const QSignalBlocker quietAction(action_[static_cast<int>(model.Action)]);
        timerOn_->setChecked(model.TimerOn);
        action_[static_cast<int>(model.Action)]->setChecked(true);
    }
    timerString_->setVisible(TimerStringShown(model.Action));
    timerStringLabel_->setVisible(TimerStringShown(model.Action));
}

void OutputStringEditor::OnStringNameChosen(int index) {
    if (index < 0 || index >= Configuration::MaxStrings) return;
    current_ = index;
    stringText_->Attach(OutputStringOf(App().Config(), OutputStringBox::ButtonString, index));
    caption_->setText(BytesToQString(App().Config().StringCaption[static_cast<size_t>(index) + 1]));
}

void OutputStringEditor::CommitCaption() {
    CommitStringCaption(App().Config(), current_, QStringToBytes(caption_->text()));
}

void OutputStringEditor::OnActionChosen(TimerAction action) {
    App().Config().ConfigChanged = true;
    timerString_->setVisible(TimerStringShown(action));
    timerStringLabel_->setVisible(TimerStringShown(action));
}

TimerAction OutputStringEditor::ChosenAction() const {
    for (int i = 0; i < 3; ++i)
        if (action_[i]->isChecked()) return static_cast<TimerAction>(i);
    return TimerAction::TransmitString;
}

void OutputStringEditor::OnFocusChanged(QWidget*, QWidget* now) {
    if (!now || now->window() != this) return;
    auto* box = qobject_cast<ControlCharBox*>(now);
    const bool stringBox = box && (box == stringText_ || box == timerString_ || box == ackString_);
    if (stringBox) chartTarget_ = box;
    asciiChartButton_->setEnabled(stringBox);
}

ControlCharBox* OutputStringEditor::ChartTarget() const { return chartTarget_; }

void OutputStringEditor::OnAsciiChart() {
    ControlCharBox* target = chartTarget_;
    if (!target) return;
    const std::string picked = pickers_.Chart().Pick();
    if (!picked.empty() && target->InsertText(picked)) App().Config().ConfigChanged = true;
    target->setFocus();
}

void OutputStringEditor::ReadModel(OutputStringEditorModel& model) const {
    model.Interval = QStringToBytes(interval_->text());
    model.TimerOn = timerOn_->isChecked();
    model.Action = ChosenAction();
}

void OutputStringEditor::OnCancelChanges() {
    opened_.RestoreInto(App().Config());
    reject();
}

void OutputStringEditor::OnDone() {
    CommitCaption();
    OnOk();
}

bool OutputStringEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == caption_ && event->type() == QEvent::FocusOut) CommitCaption();
    if (watched == interval_ && event->type() == QEvent::KeyPress) {
        // Digits and Backspace only; the keys that move the caret or delete have no text.
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool digit = text.size() == 1 && text[0] >= '0' && text[0] <= '9';
        const bool noCharacter = text.isEmpty() || key->key() == Qt::Key_Delete ||
                                 key->key() == Qt::Key_Backspace || IsDialogKey(*key);
        if (!digit && !noCharacter) {
            App().Beeper().Beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tessaron
