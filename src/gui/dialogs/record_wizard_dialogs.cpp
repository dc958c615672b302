#include "gui/dialogs/record_wizard_dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/dialogs/record_definition_editor.h"
#include "gui/twips.h"
#include "gui/widgets/control_char_box.h"
#include "gui/widgets/digit_box.h"
#include "gui/widgets/glyph_item_delegate.h"
#include "gui/widgets/named_label.h"
#include "gui/widgets/picker_dialogs.h"
#include "platform/qt/qt_byte_text.h"

namespace tessaron {

namespace {

QLabel* Text(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// The label of a box, on one line.
QLabel* BoxLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = Text(text, name, parent);
    label->setWordWrap(false);
    return label;
}

// Continue... (the default button) and Cancel (Esc).
void ContinueCancel(QPushButton* ok, QPushButton* cancel) {
    ok->setText(QCoreApplication::translate("RecordWizard", "C&ontinue..."));
    cancel->setText(QCoreApplication::translate("RecordWizard", "&Cancel"));
}

// Selects option `index` of a group (none when outside it).
template <size_t N>
void Select(const std::array<QRadioButton*, N>& options, int index) {
    for (size_t i = 0; i < N; ++i)
        if (static_cast<int>(i) == index) options[i]->setChecked(true);
    if (index < 0 || index >= static_cast<int>(N)) {
        for (QRadioButton* o : options) o->setAutoExclusive(false);
        for (QRadioButton* o : options) o->setChecked(false);
        for (QRadioButton* o : options) o->setAutoExclusive(true);
    }
}

template <size_t N>
int Selected(const std::array<QRadioButton*, N>& options) {
    for (size_t i = 0; i < N; ++i)
        if (options[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

DigitBox* NumberBox(Application& app, const char* name, int maxLength, QWidget* parent) {
    auto* box = new DigitBox(app, true, parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(maxLength + 2, '0')) + 12);
    return box;
}

}  // namespace

// ---- Timed ---------------------------------------------------------------------------------

TimeDelayDialog::TimeDelayDialog(Application& app, QWidget* parent)
    : ModelDialog(app, parent, "Timed", tr("Timed Input")) {
    auto* top = new QVBoxLayout(this);
    top->addWidget(
        Text(tr("Please enter the minimum amount of time in clock ticks between the input of each data "
                "record (1 clock tick=1/18 sec)."),
             "Label1", this));
    auto* row = new QHBoxLayout;
    QLabel* ticksLabel =
        BoxLabel(tr("&Min. time between the arrival of each data record (clock ticks):"), "Label2", this);
    row->addWidget(ticksLabel, 1);
    ticks_ = NumberBox(app, "ClockTicks", 3, this);
    ticksLabel->setBuddy(ticks_);
    connect(ticks_, &QLineEdit::textChanged, this, [this] { App().Config().ConfigChanged = true; });
    row->addWidget(ticks_);
    top->addLayout(row);
    CreateOkCancel("OkButton", "CancelButton");
    ContinueCancel(OkButton(), CancelButton());
    top->addLayout(OkCancelRow());
    setMinimumWidth(440);
}

void TimeDelayDialog::ShowModel(const TimeDelayModel& model) {
    const QSignalBlocker quiet(ticks_);
    ticks_->setText(QString::fromStdString(model.Ticks));
    ticks_->setFocus();
}

void TimeDelayDialog::ReadModel(TimeDelayModel& model) const { model.Ticks = ticks_->text().toStdString(); }

// ---- Fixed ---------------------------------------------------------------------------------

FixedLengthDialog::FixedLengthDialog(Application& app, QWidget* parent)
    : ModelDialog(app, parent, "Fixed", tr("Fixed Length Record")) {
    auto* top = new QVBoxLayout(this);
    top->addWidget(
        Text(tr("Enter Total Record Length of Fixed Length Records (1-32766) Including trailing Cr or CrLf"),
             "Label1", this));
    auto* row = new QHBoxLayout;
    QLabel* lengthLabel = BoxLabel(tr("Record &Length:"), "Label2", this);
    row->addWidget(lengthLabel);
    length_ = NumberBox(app, "Text1", 5, this);
    lengthLabel->setBuddy(length_);
    connect(length_, &QLineEdit::textChanged, this, [this] { App().Config().ConfigChanged = true; });
    row->addWidget(length_);
    row->addStretch(1);
    top->addLayout(row);
    CreateOkCancel("Command1", "Command2");
    ContinueCancel(OkButton(), CancelButton());
    top->addLayout(OkCancelRow());
    setMinimumWidth(400);
}

void FixedLengthDialog::ShowModel(const FixedLengthModel& model) {
    const QSignalBlocker quiet(length_);
    length_->setText(QString::fromStdString(model.Length));
    length_->setFocus();
}

void FixedLengthDialog::ReadModel(FixedLengthModel& model) const {
    model.Length = length_->text().toStdString();
}

// ---- RecStructure --------------------------------------------------------------------------

RecordStructureDialog::RecordStructureDialog(Application& app, QWidget* parent)
    : ModelDialog(app, parent, "RecStructure", tr("Input Record Structure")) {
    auto* top = new QVBoxLayout(this);
    top->addWidget(
        Text(tr("Please select the overall structure of the data records that you will be receiving from "
                "your serial device."),
             "Label1", this));
    const QString captions[] = {tr("Each data record contains a &single data field"),
                                tr("Each record contains multiple &delimited data fields"),
                                tr("Each record contains multiple &fixed length data fields")};
    for (size_t i = 0; i < options_.size(); ++i) {
        options_[i] = new QRadioButton(captions[i], this);
        options_[i]->setObjectName(QString("RecStrucSel%1").arg(i));
        top->addWidget(options_[i]);
    }
    CreateOkCancel("OkButton", "CancelButton");
    ContinueCancel(OkButton(), CancelButton());
    top->addLayout(OkCancelRow());
    setMinimumWidth(420);
}

void RecordStructureDialog::ShowModel(const RecordStructureModel& model) {
    Select(options_, model.Structure);
    OkButton()->setFocus();
}

void RecordStructureDialog::ReadModel(RecordStructureModel& model) const {
    const int selected = Selected(options_);
    if (selected >= 0) model.Structure = selected;
}

// ---- Delim ---------------------------------------------------------------------------------

DelimiterDialog::DelimiterDialog(Application& app, QWidget* parent)
    : ModelDialog(app, parent, "Delim", tr("Delimited Record")) {
    auto* top = new QVBoxLayout(this);
    QLabel* listLabel = Text(tr("&Delimiter Character:"), "Label1", this);
    top->addWidget(listLabel);
    const QString columns = QStringLiteral(" ASCII     Char    Ctrl");
    //: Column headings over the list: each word begins where the English one does (columns 1, 11, 19).
    auto* heading = Text(tr(" ASCII     Char    Ctrl"), "Label3", this);
    heading->setWordWrap(false);
    top->addWidget(heading);
    list_ = new QListWidget(this);
    list_->setObjectName("DelimOptions");
    CaptionOf(*listLabel, *list_);
    // The character under "Char", its name under "Ctrl" (the columns of the English heading,
    // which a translation keeps).
    DrawRowsWithGlyphs(*list_, CharacterColumns{static_cast<int>(columns.indexOf("Char")),
                                                static_cast<int>(columns.indexOf("Ctrl"))});
    AlignHeadingWithRows(*heading, *list_);
    for (const std::string& row : DelimiterRows()) list_->addItem(BytesToQString(row));
    list_->setMinimumHeight(TwipsToPixels(2400));
    top->addWidget(list_, 1);
    auto* row = new QHBoxLayout;
    QLabel* countLabel = BoxLabel(tr("&Maximum Number of Data Fields:"), "Label2", this);
    row->addWidget(countLabel);
    count_ = NumberBox(app, "Text1", 2, this);
    countLabel->setBuddy(count_);
    row->addWidget(count_);
    row->addStretch(1);
    top->addLayout(row);
    CreateOkCancel("Command1", "Command2");
    ContinueCancel(OkButton(), CancelButton());
    top->addLayout(OkCancelRow());
    setMinimumWidth(360);
}

void DelimiterDialog::ShowModel(const DelimiterModel& model) {
    count_->setText(QString::fromStdString(model.Count));
    list_->setCurrentRow(model.Row);
    list_->scrollToItem(list_->currentItem(), QAbstractItemView::PositionAtCenter);
    list_->setFocus();
}

void DelimiterDialog::ReadModel(DelimiterModel& model) const {
    if (list_->currentRow() >= 0) model.Row = list_->currentRow();
    model.Count = count_->text().toStdString();
}

// ---- RecType -------------------------------------------------------------------------------

RecordEventsDialog::RecordEventsDialog(Application& app, PickerDialogs& pickers, QWidget* parent)
    : ModelDialog(app, parent, "RecType", tr("Start and End Of Record Events")), pickers_(pickers) {
    auto* top = new QVBoxLayout(this);
    const auto group = [&](const char* frameName, const QString& caption, const char* optionName,
                           const std::array<QString, 4>& captions, std::array<QRadioButton*, 4>& options,
                           ControlCharBox*& box, const char* boxName, const QString& boxTitle) {
        auto* frame = new QGroupBox(caption, this);
        frame->setObjectName(frameName);
        auto* grid = new QGridLayout(frame);
        for (size_t i = 0; i < 4; ++i) {
            options[i] = new QRadioButton(captions[i], frame);
            options[i]->setObjectName(QString("%1%2").arg(optionName).arg(i));
            options[i]->installEventFilter(this);
            grid->addWidget(options[i], static_cast<int>(i), 0);
        }
        box = new ControlCharBox(app, frame);
        box->setObjectName(boxName);
        box->setAccessibleName(boxTitle);
        box->setAccessibleDescription(
            tr("Any of these characters; the ASCII Chart inserts one that cannot be typed"));
        box->SetLengthLimit(SpecialCharsLimit);
        box->installEventFilter(this);
        connect(box, &ControlCharBox::keyEntered, this, [this] { App().Config().ConfigChanged = true; });
        grid->addWidget(box, 3, 1);
        grid->setColumnStretch(1, 1);
        connect(options[3], &QRadioButton::clicked, box, [box] { box->setFocus(); });
        top->addWidget(frame);
    };
    group("Frame1", tr("&Start Of Record Event"), "StartOfRec",
          {tr("Any Character Received"), tr("Alpha/Numeric Char Received"), tr("Numeric Char Received"),
           tr("Special Char Received:")},
          start_, text1_, "Text1", tr("Special characters that start a record"));
    group("Frame2", tr("&End Of Record Event"), "RecTypeSel",
          {tr("Carriage Return or CrLf Received"), tr("Time Delay Between Records"),
           tr("Fixed number of Bytes Received"), tr("Special Char Received:")},
          end_, text2_, "Text2", tr("Special characters that end a record"));

    asciiButton_ = new QPushButton(tr("&ASCII Chart..."), this);
    asciiButton_->setObjectName("Command1");
    asciiButton_->setAutoDefault(false);
    // The button never takes the focus, so the box keeps its selection for the character.
    asciiButton_->setFocusPolicy(Qt::NoFocus);
    asciiButton_->setEnabled(false);
    connect(asciiButton_, &QPushButton::clicked, this, &RecordEventsDialog::OnAsciiChart);
    CreateOkCancel("RectypeOkButton", "RectypeCancelButton");
    ContinueCancel(OkButton(), CancelButton());
    OkButton()->installEventFilter(this);
    CancelButton()->installEventFilter(this);
    auto* row = OkCancelRow();
    row->insertWidget(0, asciiButton_);
    top->addLayout(row);
    setMinimumWidth(460);
    connect(this, &QDialog::accepted, this, &RecordEventsDialog::RunChain);
}

RecordEventsDialog::~RecordEventsDialog() = default;

void RecordEventsDialog::ShowModel(const RecordEventsModel& model) {
    Select(start_, model.Start);
    Select(end_, model.End);
    text1_->SetString(model.StartChars);
    text2_->SetString(model.EndChars);
    active_ = nullptr;
    asciiButton_->setEnabled(false);
    OkButton()->setFocus();
}

void RecordEventsDialog::ReadModel(RecordEventsModel& model) const {
    model.Start = Selected(start_);
    model.End = Selected(end_);
    model.StartChars = text1_->String();
    model.EndChars = text2_->String();
}

void RecordEventsDialog::SetActiveBox(ControlCharBox* box) {
    active_ = box;
    asciiButton_->setEnabled(box != nullptr);
}

bool RecordEventsDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool isBox = watched == text1_ || watched == text2_;
    if (event->type() == QEvent::FocusIn) {
        if (watched == text1_) {
            start_[3]->setChecked(true);
            SetActiveBox(text1_);
        } else if (watched == text2_) {
            end_[3]->setChecked(true);
            SetActiveBox(text2_);
        } else if (watched != start_[3] && watched != end_[3]) {
            SetActiveBox(nullptr);
        }
    } else if (isBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            auto& options = watched == text1_ ? start_ : end_;
            QRadioButton* target = options[key == Qt::Key_Up ? 2 : 0];
            target->setChecked(true);
            target->setFocus();
            return true;
        }
    }
    return ModelDialog::eventFilter(watched, event);
}

void RecordEventsDialog::OnAsciiChart() {
    ControlCharBox* box = active_;
    const std::string picked = pickers_.Chart().Pick();
    if (!box) return;
    if (!picked.empty()) box->InsertText(picked);
    box->setFocus();
}

TimeDelayDialog& RecordEventsDialog::TimeDelay() {
    if (!timed_) timed_ = new TimeDelayDialog(App(), this);
    return *timed_;
}
FixedLengthDialog& RecordEventsDialog::FixedLength() {
    if (!fixed_) fixed_ = new FixedLengthDialog(App(), this);
    return *fixed_;
}
RecordStructureDialog& RecordEventsDialog::RecordStructure() {
    if (!structure_) structure_ = new RecordStructureDialog(App(), this);
    return *structure_;
}
DelimiterDialog& RecordEventsDialog::Delimiter() {
    if (!delim_) delim_ = new DelimiterDialog(App(), this);
    return *delim_;
}
RecordDefinitionEditor& RecordEventsDialog::Editor() {
    if (!editor_) editor_ = new RecordDefinitionEditor(App(), pickers_, this);
    return *editor_;
}

void RecordEventsDialog::RunChain() {
    switch (model_.Next) {
        case WizardStep::FixedLength:
            if (FixedLength().ShowModal() == QDialog::Accepted) Editor().Open(FixedLengthModel::Frame());
            return;
        case WizardStep::TimeDelay:
            if (TimeDelay().ShowModal() != QDialog::Accepted) return;
            break;
        default:
            break;
    }
    if (RecordStructure().ShowModal() != QDialog::Accepted) return;
    if (RecordStructure().Next() == WizardStep::Delimiter && Delimiter().ShowModal() != QDialog::Accepted)
        return;
    Editor().Open(RecordStructure().Frame());
}

}  // namespace tessaron
