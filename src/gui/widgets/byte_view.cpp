#include "gui/widgets/byte_view.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "gui/twips.h"
#include "gui/widgets/control_char_box.h"
#include "gui/widgets/picker_dialogs.h"
#include "gui/widgets/stream_view.h"
#include "platform/qt/qt_byte_text.h"

namespace tessaron {

ByteView::ByteView(Application& app, QWidget* parent, Input input) : QWidget(parent) {
    setObjectName("ComShowArea");

    inputLabel_ = new QLabel(tr("I&nput Data"), this);
    inputLabel_->setObjectName("Label1");
    if (input == Input::Stream) {
        stream_ = new StreamView(this);
        stream_->setObjectName("Buffer");
    } else {
        inputBox_ = new QPlainTextEdit(this);
        inputBox_->setObjectName("Buffer");
        inputBox_->setReadOnly(true);
        inputBox_->setFont(MonospaceFont());
        inputBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        inputBox_->setWordWrapMode(QTextOption::WrapAnywhere);
        inputBox_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    }
    InputWidget()->setAccessibleDescription(
        tr("The bytes received, control characters as their terminal symbols"));
    inputLabel_->setBuddy(InputWidget());

    clearButton_ = new QPushButton(tr("&Clear Input"), this);
    clearButton_->setObjectName("BufferClearButton");
    connect(clearButton_, &QPushButton::clicked, this, &ByteView::OnClear);

    outputFrame_ = new QGroupBox(tr("Output"), this);
    outputFrame_->setObjectName("Frame2");
    outputBox_ = new ControlCharBox(app, outputFrame_);
    outputBox_->setObjectName("OutputBuffer");
    outputBox_->setAccessibleName(tr("Output"));
    outputBox_->setAccessibleDescription(
        tr("The text Send sends; the ASCII Chart inserts a character that cannot be typed"));
    outputBox_->installEventFilter(this);
    InputWidget()->installEventFilter(this);
    sendButton_ = new QPushButton(tr("&Send"), outputFrame_);
    sendButton_->setObjectName("SendButton");
    sendButton_->setAutoDefault(false);
    connect(sendButton_, &QPushButton::clicked, this, &ByteView::sendClicked);
    asciiChartButton_ = new QPushButton(tr("ASCII Chart"), outputFrame_);
    asciiChartButton_->setObjectName("AsciiChartButton");
    asciiChartButton_->setEnabled(false);
    // The button never takes the focus, so the output box keeps its selection for the character.
    asciiChartButton_->setFocusPolicy(Qt::NoFocus);
    connect(asciiChartButton_, &QPushButton::clicked, this, &ByteView::OnAsciiChart);

    quitButton_ = new QPushButton(tr("&Quit"), this);
    quitButton_->setObjectName("QuitButton");
    connect(quitButton_, &QPushButton::clicked, this, &ByteView::quitClicked);

    BuildEditMenu();
}

void ByteView::BuildEditMenu() {
    editMenu_ = new QMenu(tr("&Edit"), this);
    editMenu_->setObjectName("mnuEdit");
    // Cut, Copy and Paste act on the output box through the text-entry rules when it is the
    // active box; the input box can only be copied from.
    editMenu_
        ->addAction(tr("Cu&t"), this,
                    [this] {
                        if (outputActive_) outputBox_->Cut();
                    })
        ->setObjectName("mnuCut");
    copy_ = editMenu_->addAction(tr("&Copy"), this, [this] {
        if (outputActive_)
            outputBox_->Copy();
        else if (inputBox_)
            inputBox_->copy();
    });
    copy_->setObjectName("mnuCopy");
    editMenu_
        ->addAction(tr("&Paste"), this,
                    [this] {
                        if (outputActive_) outputBox_->Paste();
                    })
        ->setObjectName("mnuPaste");
    chartAction_ = editMenu_->addAction(tr("&ASCII Chart..."), this, &ByteView::OnAsciiChart);
    chartAction_->setObjectName("mnuASCII");
    chartAction_->setEnabled(false);
    // A right click in the input box offers only Copy, enabled while text is selected; the
    // menu is whole again once it closes.
    QWidget* box = InputWidget();
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        for (QAction* action : editMenu_->actions()) action->setVisible(action == copy_);
        copy_->setEnabled(stream_ ? stream_->HasSelection() : inputBox_->textCursor().hasSelection());
        QWidget* area = stream_ ? stream_->viewport() : inputBox_->viewport();
        editMenu_->popup(area->mapToGlobal(at));
    });
    connect(editMenu_, &QMenu::aboutToHide, this, [this] {
        for (QAction* action : editMenu_->actions()) action->setVisible(true);
        copy_->setEnabled(true);
    });
}

QWidget* ByteView::InputWidget() const {
    if (stream_) return stream_;
    return inputBox_;
}

const std::string& ByteView::OutputText() const { return outputBox_->String(); }

void ByteView::SetOutputText(const std::string& text) { outputBox_->SetString(text); }

void ByteView::SetSystemClipboard(Clipboard* clipboard) { outputBox_->SetSystemClipboard(clipboard); }

void ByteView::SetPickers(PickerDialogs* pickers) {
    pickers_ = pickers;
    asciiChartButton_->setEnabled(pickers_ != nullptr);
    chartAction_->setEnabled(pickers_ != nullptr);
}

void ByteView::OnAsciiChart() {
    if (!pickers_) return;
    const std::string picked = pickers_->Chart().Pick();
    if (!picked.empty()) outputBox_->InsertText(picked);
    outputBox_->setFocus();
}

bool ByteView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == InputWidget() || watched == outputBox_))
        outputActive_ = watched == outputBox_;
    return QWidget::eventFilter(watched, event);
}

void ByteView::AppendInput(const std::string& text) {
    if (!inputBox_) return;
    inputBox_->moveCursor(QTextCursor::End);
    inputBox_->insertPlainText(BytesToQString(text));
    inputBox_->moveCursor(QTextCursor::End);
}

void ByteView::OnClear() {
    if (inputBox_) inputBox_->clear();
    InputWidget()->setFocus();
}

}  // namespace tessaron
