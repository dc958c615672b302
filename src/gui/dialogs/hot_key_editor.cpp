#include "gui/dialogs/hot_key_editor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/dialogs/hot_key_picker.h"
#include "gui/twips.h"
#include "gui/widgets/control_char_box.h"
#include "gui/widgets/named_label.h"
#include "gui/widgets/picker_dialogs.h"
#include "gui/widgets/virtual_key.h"
#include "platform/qt/qt_byte_text.h"
#include "ports/text_translator.h"
#include "runtime/application.h"

namespace tessaron {

HotKeyEditor::HotKeyEditor(Application& app, PickerDialogs& pickers, QWidget* parent)
    : ModelDialog(app, parent, "HotKeyFrm", tr("Hot Keys and Hot Key Actions ")), pickers_(pickers) {
    numbers_ = new QListWidget(this);
    numbers_->setObjectName("HKNumList");
    for (const std::string& number : HotKeyNumberTexts()) numbers_->addItem(QString::fromStdString(number));
    numbers_->setFixedWidth(TwipsToPixels(900));
    connect(numbers_, &QListWidget::currentRowChanged, this, &HotKeyEditor::OnNumberSelected);

    actions_ = new QListWidget(this);
    actions_->setObjectName("HKActionList");
    for (const std::string& action : HotKeyActionTexts()) actions_->addItem(TextToQString(action));
    connect(actions_, &QListWidget::currentRowChanged, this, &HotKeyEditor::OnActionChosen);
    // All 14 actions in view at once.
    actions_->setMinimumHeight(actions_->sizeHintForRow(0) * actions_->count() + 2 * actions_->frameWidth() +
                               4);
    actions_->installEventFilter(this);

    key_ = new QLineEdit(this);
    key_->setObjectName("HKKey");
    key_->setAttribute(Qt::WA_InputMethodEnabled, false);
    key_->setContextMenuPolicy(Qt::NoContextMenu);
    key_->setAcceptDrops(false);
    key_->installEventFilter(this);
    key_->setAccessibleDescription(
        tr("Press the key combination of the hot key; Tab moves on to the Keystroke List button"));

    outputLabel_ = NamedLabel("Label4", tr("O&utput String:"), this);
    output_ = new ControlCharBox(app, this);
    output_->setObjectName("Text1");
    outputLabel_->setBuddy(output_);
    output_->installEventFilter(this);

    keyListButton_ = new QPushButton(TextToQString(TranslateText("Setup", KeystrokeListCaption)), this);
    keyListButton_->setObjectName("KeyListButton");
    keyListButton_->setAutoDefault(false);
    // A click leaves the focus (and the selection) in the box; Tab from the key box reaches it,
    // since every key pressed there, Alt+K too, defines the hot key instead.
    keyListButton_->setFocusPolicy(Qt::TabFocus);
    keyListButton_->hide();
    connect(keyListButton_, &QPushButton::clicked, this, &HotKeyEditor::OnKeyListButton);

    CreateOkCancel("OkButton", "CancelButton");
    OkButton()->installEventFilter(this);
    CancelButton()->installEventFilter(this);

    // The letters of "&Keystroke List..." and "&ASCII Chart..." are the button's.
    auto* actionLabel = NamedLabel("Label2", tr("Hot Key Ac&tion:"), this);
    CaptionOf(*actionLabel, *actions_);
    auto* keyLabel = NamedLabel("Label3", tr("Hot Key Ke&ystroke:"), this);
    keyLabel->setBuddy(key_);
    auto* numberLabel = NamedLabel("Label1", tr("&Hot Key:"), this);
    CaptionOf(*numberLabel, *numbers_);

    auto* left = new QVBoxLayout;
    left->addWidget(numberLabel);
    left->addWidget(numbers_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(actionLabel);
    right->addWidget(actions_, 1);
    right->addWidget(keyLabel);
    right->addWidget(key_);
    right->addWidget(outputLabel_);
    right->addWidget(output_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(keyListButton_);
    buttons->addStretch(1);
    buttons->addWidget(OkButton());
    buttons->addWidget(CancelButton());
    right->addLayout(buttons);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right, 1);
    resize(TwipsToPixels(6000), TwipsToPixels(4800));
    setTabOrder(numbers_, actions_);
    setTabOrder(actions_, key_);
    setTabOrder(key_, keyListButton_);
    setTabOrder(keyListButton_, output_);
    setTabOrder(output_, OkButton());
    setTabOrder(OkButton(), CancelButton());
}

void HotKeyEditor::ShowModel(const HotKeyEditorModel&) {
    keyListButton_->hide();
    {
        const QSignalBlocker block(numbers_);
        numbers_->setCurrentRow(0);
    }
    OnNumberSelected(0);
}

void HotKeyEditor::OnNumberSelected(int row) {
    if (row < 0 || row >= Configuration::MaxHotKeys) return;
    model_.Select(row);
    const int action = model_.SelectedAction();
    {
        const QSignalBlocker block(actions_);
        actions_->setCurrentRow(action >= 0 && action < actions_->count() ? action : -1);
    }
    OnActionChosen(actions_->currentRow());
    output_->Attach(model_.SelectedOutput());
    key_->setText(TextToQString(model_.SelectedKeyText()));
}

void HotKeyEditor::OnActionChosen(int row) {
    if (row >= 0) model_.ChooseAction(row);
    const int16_t action = model_.SelectedAction();
    output_->setVisible(HotKeyOutputShown(action));
    outputLabel_->setVisible(HotKeyOutputShown(action));
    key_->setEnabled(HotKeyKeyBoxEnabled(action));
    keyListButton_->hide();
}

void HotKeyEditor::ShowKeyListButton(bool keystrokeList) {
    keystrokeList_ = keystrokeList;
    keyListButton_->setText(
        TextToQString(TranslateText("Setup", keystrokeList ? KeystrokeListCaption : AsciiChartCaption)));
    keyListButton_->show();
}

void HotKeyEditor::OnKeyListButton() {
    if (keystrokeList_) {
        if (!picker_) picker_ = new HotKeyPicker(App(), this);
        const HotKeyPick pick = picker_->Pick();
        key_->setFocus();
        if (pick.Text.empty()) return;
        model_.SetPickedKey(pick.KeyCode);
        key_->setText(TextToQString(pick.Text));
        return;
    }
    const std::string picked = pickers_.Chart().Pick();
    if (picked.empty()) return;
    output_->InsertText(picked);
    output_->setFocus();
}

HotKeyPicker* HotKeyEditor::Picker() const { return picker_; }

void HotKeyEditor::ReadModel(HotKeyEditorModel&) const {
    // The boxes edit the working copy as they go.
}

// Every key pressed in the key box defines the hot key; nothing is typed into it. Tab and
// Shift+Tab still move on.
bool HotKeyEditor::OnKeyBoxKey(QKeyEvent* event) {
    const bool tab = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                     !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (tab) return false;
    if (model_.PressKey(VirtualKeyOf(*event), ShiftStateOf(*event)))
        key_->setText(TextToQString(model_.SelectedKeyText()));
    return true;
}

bool HotKeyEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == key_) {
        switch (event->type()) {
            case QEvent::ShortcutOverride:  // Alt+letter is a hot key here, not a mnemonic
                if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Tab) event->accept();
                return true;
            case QEvent::KeyPress:
                if (OnKeyBoxKey(static_cast<QKeyEvent*>(event))) return true;
                break;
            case QEvent::KeyRelease:
                return true;
            // A click only gives the box the focus, with its whole text selected: no caret is
            // placed, nothing is dragged out and the middle button pastes nothing.
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                key_->setFocus(Qt::MouseFocusReason);
                key_->selectAll();
                return true;
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
                return true;
            case QEvent::FocusIn:
                key_->selectAll();
                ShowKeyListButton(true);
                break;
            default:
                break;
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == output_)
            ShowKeyListButton(false);
        else if (watched == actions_ || watched == OkButton() || watched == CancelButton())
            keyListButton_->hide();
    }
    return ModelDialog::eventFilter(watched, event);
}

}  // namespace tessaron
