#include "gui/dialogs/record_definition_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app_icon.h"
#include "gui/twips.h"
#include "gui/widgets/control_char_box.h"
#include "gui/widgets/digit_box.h"
#include "gui/widgets/named_label.h"
#include "gui/widgets/picker_dialogs.h"
#include "platform/qt/qt_byte_text.h"
#include "ports/text_translator.h"
#include "runtime/application.h"

namespace tessaron {

namespace {

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

ControlCharBox* MacroBox(Application& app, const char* name, QWidget* parent) {
    auto* box = new ControlCharBox(app, parent);
    box->setObjectName(name);
    box->SetLengthLimit(MacroLimit);
    return box;
}

}  // namespace

RecordDefinitionEditor::RecordDefinitionEditor(Application& app, PickerDialogs& pickers, QWidget* parent)
    : QDialog(parent), app_(app), pickers_(pickers) {
    setObjectName("RecDefs");
    setWindowTitle(tr("Input Record Definition Editor"));
    setWindowIcon(TessaronIcon());

    // Built in this order, which is the order of the tab stops.
    QGridLayout* boxes = BuildFieldBoxes();
    QWidget* bytes = BuildBytesRow();
    QVBoxLayout* buttons = BuildButtons();
    auto* left = new QVBoxLayout;
    left->addLayout(boxes);
    left->addWidget(bytes);
    left->addStretch(1);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addLayout(buttons);
    setMinimumWidth(560);

    ConnectButtons();
    ConnectBoxes();
    for (QWidget* w :
         std::initializer_list<QWidget*>{filter_, length_, format_, format_->lineEdit(), expression_, prev_,
                                         next_, preamble_, postamble_, ok_, cancel_})
        w->installEventFilter(this);
}

QGridLayout* RecordDefinitionEditor::BuildFieldBoxes() {
    auto* grid = new QGridLayout;
    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(NamedLabel("Label1", tr("Field"), this));
    fieldName_ = NamedLabel("FieldName", "1", this);
    QFont bold = fieldName_->font();
    bold.setBold(true);
    fieldName_->setFont(bold);
    fieldRow->addWidget(fieldName_);
    fieldRow->addStretch(1);
    grid->addLayout(fieldRow, 0, 0, 1, 2);

    QLabel* filterLabel = NamedLabel("Label2", tr("Input &Filter"), this);
    grid->addWidget(filterLabel, 1, 0);
    filter_ = new QComboBox(this);
    filter_->setObjectName("FilterTypes");
    for (const char* text : FilterListTexts) filter_->addItem(TextToQString(TranslateText("Setup", text)));
    filterLabel->setBuddy(filter_);
    grid->addWidget(filter_, 2, 0);

    lengthLabel_ = NamedLabel("LengthLabel", tr("&Length"), this);
    grid->addWidget(lengthLabel_, 1, 1);
    length_ = new DigitBox(app_, false, this);
    length_->setObjectName("FieldLength");
    length_->setMaxLength(5);
    length_->SetConsumeEnter(true);
    length_->setFixedWidth(length_->fontMetrics().horizontalAdvance("0000000") + 12);
    lengthLabel_->setBuddy(length_);
    grid->addWidget(length_, 2, 1);

    QLabel* formatLabel = NamedLabel("Label3", tr("Fo&rmat Expression"), this);
    grid->addWidget(formatLabel, 3, 0);
    format_ = new QComboBox(this);
    formatLabel->setBuddy(format_);
    format_->setAccessibleDescription(tr("A named format or a format expression, such as 0.00"));
    format_->setObjectName("FieldFormat");
    format_->setEditable(true);
    format_->setInsertPolicy(QComboBox::NoInsert);
    for (const char* text : FormatListTexts) format_->addItem(text);
    grid->addWidget(format_, 4, 0);

    QLabel* expressionLabel = NamedLabel("Label4", tr("&Math Expression"), this);
    grid->addWidget(expressionLabel, 3, 1);
    expression_ = new QLineEdit(this);
    expression_->setObjectName("FieldExpression");
    expressionLabel->setBuddy(expression_);
    expression_->setAccessibleDescription(tr("Computes the field from the record, such as Field(1)*1000"));
    grid->addWidget(expression_, 4, 1);

    preambleLabel_ = NamedLabel("PreambleLabel",
                                TextToQString(TranslateText("Setup", "Record Pr&eamble Keystrokes")), this);
    grid->addWidget(preambleLabel_, 5, 0, 1, 2);
    preamble_ = MacroBox(app_, "PreambleMacro", this);
    preambleLabel_->setBuddy(preamble_);
    grid->addWidget(preamble_, 6, 0, 1, 2);
    postambleLabel_ = NamedLabel("PostambleLabel",
                                 TextToQString(TranslateText("Setup", "Field Pos&tamble Keystrokes")), this);
    grid->addWidget(postambleLabel_, 7, 0, 1, 2);
    postamble_ = MacroBox(app_, "FieldMacro", this);
    postambleLabel_->setBuddy(postamble_);
    grid->addWidget(postamble_, 8, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return grid;
}

QWidget* RecordDefinitionEditor::BuildBytesRow() {
    bytesRow_ = new QWidget(this);
    bytesRow_->setObjectName("BytesRow");
    auto* bytes = new QHBoxLayout(bytesRow_);
    bytes->setContentsMargins(0, 0, 0, 0);
    bytes->addWidget(NamedLabel("BytesLabel", tr("Bytes Defined:"), bytesRow_));
    bytesDefined_ = NamedLabel("BytesDefined", "0", bytesRow_);
    bytes->addWidget(bytesDefined_);
    bytes->addWidget(NamedLabel("OfLabel", tr("of"), bytesRow_));
    bytesOf_ = NamedLabel("BytesOf", "0", bytesRow_);
    bytes->addWidget(bytesOf_);
    bytes->addStretch(1);
    return bytesRow_;
}

QVBoxLayout* RecordDefinitionEditor::BuildButtons() {
    prev_ = Button(tr("&Previous Field"), "PrevButton", this);
    next_ = Button(tr("&Next Field"), "NextButton", this);
    keyButton_ = Button(tr("&Keystroke List..."), "KeyButton", this);
    asciiButton_ = Button(tr("&ASCII Chart..."), "AsciiButton", this);
    // The insert buttons never take the focus, so the macro box keeps its selection.
    keyButton_->setFocusPolicy(Qt::NoFocus);
    asciiButton_->setFocusPolicy(Qt::NoFocus);
    ok_ = Button(tr("&OK"), "OkButton", this);
    ok_->setAutoDefault(true);  // Enter while OK has the focus
    cancel_ = Button(tr("&Cancel"), "CancelButton", this);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {prev_, next_, keyButton_, asciiButton_}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    return buttons;
}

void RecordDefinitionEditor::ConnectButtons() {
    connect(prev_, &QPushButton::clicked, this, &RecordDefinitionEditor::OnPrevious);
    connect(next_, &QPushButton::clicked, this, &RecordDefinitionEditor::OnNext);
    connect(ok_, &QPushButton::clicked, this, &RecordDefinitionEditor::OnOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(keyButton_, &QPushButton::clicked, this, &RecordDefinitionEditor::OnKeystrokeList);
    connect(asciiButton_, &QPushButton::clicked, this, &RecordDefinitionEditor::OnAsciiChart);
}

// What the user sets goes into the working copy of the displayed field at once, so a value
// typed but not yet left is there when OK is pressed.
void RecordDefinitionEditor::ConnectBoxes() {
    connect(filter_, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (!filling_ && position >= 0) model_.Filter[model_.Field] = FilterCode(position);
    });
    connect(format_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!filling_) model_.Format[model_.Field] = QStringToBytes(text);
    });
    connect(expression_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!filling_) model_.Expression[model_.Field] = QStringToBytes(text);
    });
    connect(postamble_, &ControlCharBox::stringEdited, this, [this] {
        if (!filling_) model_.Postamble[model_.Field] = postamble_->String();
    });
    connect(preamble_, &ControlCharBox::stringEdited, this, [this] {
        if (filling_) return;
        model_.Preamble = preamble_->String();
        app_.Config().ConfigChanged = true;
    });
    connect(length_, &QLineEdit::textChanged, this, &RecordDefinitionEditor::LengthEdited);
    connect(length_, &DigitBox::enterPressed, this, [this] {
        if (postamble_->isVisible())
            postamble_->setFocus();
        else
            format_->setFocus();
    });
}

void RecordDefinitionEditor::Setup(EditorFrame frame) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Configuration& config = app_.Config();
    pickers_.Keys().SetNulOffered(false);
    model_.Setup(config, frame);
    const EditorLayout& layout = model_.Layout;
    setWindowTitle(TextToQString(layout.Caption));
    lengthLabel_->setVisible(layout.Length);
    length_->setVisible(layout.Length);
    asciiButton_->setVisible(layout.AsciiButton);
    keyButton_->setVisible(layout.KeyButton);
    preambleLabel_->setText(TextToQString(layout.PreambleLabel));
    postambleLabel_->setText(TextToQString(layout.PostambleLabel));
    postambleLabel_->setVisible(layout.Macros);
    postamble_->setVisible(layout.Macros);
    bytesRow_->setVisible(frame.BytesDefinedShown);
    bytesOf_->setText(QString::number(config.RecordLength));
    prev_->setVisible(frame.FieldButtonsShown);
    next_->setVisible(frame.FieldButtonsShown);
    activeMacro_ = nullptr;
    SetInsertButtons(false, false);
    Display();
    QApplication::restoreOverrideCursor();
}

void RecordDefinitionEditor::Open(EditorFrame frame) {
    Setup(frame);
    exec();
}

void RecordDefinitionEditor::Display() {
    const int n = model_.Field;
    filling_ = true;
    preambleLabel_->setVisible(model_.PreambleShown());
    preamble_->setVisible(model_.PreambleShown());
    preamble_->SetString(model_.Preamble);
    filter_->setCurrentIndex(FilterPosition(model_.Filter[n]));
    length_->setText(QString::number(model_.Length[n]));
    expression_->setText(BytesToQString(model_.Expression[n]));
    format_->setEditText(BytesToQString(model_.Format[n]));
    postamble_->SetString(model_.Postamble[n]);
    fieldName_->setText(QString::number(n));
    filling_ = false;
    RefreshFieldButtons();
}

void RecordDefinitionEditor::RefreshFieldButtons() {
    prev_->setEnabled(model_.PreviousEnabled());
    next_->setEnabled(model_.NextEnabled(app_.Config()));
    bytesDefined_->setText(QString::number(model_.ByteSum()));
}

void RecordDefinitionEditor::LengthEdited(const QString& text) {
    if (filling_) return;
    const SetupOutcome outcome = model_.LengthChanged(app_.Config(), text.toStdString());
    if (!outcome.Stored) {
        Refuse(outcome);
        return;
    }
    RefreshFieldButtons();
}

void RecordDefinitionEditor::Refuse(const SetupOutcome& outcome) {
    app_.Beeper().Beep();
    Message m;
    m.Text = outcome.Text;
    m.Title = outcome.Title;
    m.Icon = outcome.Icon;
    app_.Prompts().ShowMessage(m);
    if (auto* focus = findChild<QWidget*>(QString::fromStdString(outcome.Focus)); focus && focus->isVisible())
        focus->setFocus();
}

void RecordDefinitionEditor::OnNext() {
    const SetupOutcome outcome = model_.Next(app_.Config(), length_->text().toStdString());
    if (!outcome.Stored) {
        Refuse(outcome);
        return;
    }
    Display();
}

void RecordDefinitionEditor::OnPrevious() {
    const SetupOutcome outcome = model_.Previous();
    if (!outcome.Stored) {
        Refuse(outcome);
        return;
    }
    Display();
}

void RecordDefinitionEditor::OnOk() {
    const SetupOutcome outcome = model_.Commit(app_.Config());
    if (!outcome.Stored) {
        Display();  // the refusal may be about another field than the one shown
        Refuse(outcome);
        return;
    }
    accept();
}

void RecordDefinitionEditor::done(int result) {
    pickers_.Keys().SetNulOffered(true);
    model_.Field = 1;
    model_.CameBack = false;
    Display();
    if (preamble_->isVisible()) preamble_->setFocus();
    QDialog::done(result);
}

void RecordDefinitionEditor::SetInsertButtons(bool keys, bool ascii) {
    keyButton_->setEnabled(keys);
    asciiButton_->setEnabled(ascii);
}

void RecordDefinitionEditor::OnKeystrokeList() {
    ControlCharBox* box = activeMacro_;
    const std::string picked = pickers_.Keys().Pick();
    if (!box) return;
    if (!picked.empty()) box->InsertText(picked);
    box->setFocus();
}

void RecordDefinitionEditor::OnAsciiChart() {
    ControlCharBox* box = activeMacro_;
    const std::string picked = pickers_.Chart().Pick();
    if (!box) return;
    if (!picked.empty()) box->InsertText(picked);
    box->setFocus();
}

bool RecordDefinitionEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == preamble_ || watched == postamble_) {
            activeMacro_ = static_cast<ControlCharBox*>(watched);
            SetInsertButtons(true, true);
        } else if (watched == ok_ || watched == cancel_) {
            keyButton_->setEnabled(false);
        } else {
            SetInsertButtons(false, false);
            if (watched == length_ && length_->text().isEmpty()) length_->setText("0");
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tessaron
