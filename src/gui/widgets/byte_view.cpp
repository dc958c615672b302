#include "gui/widgets/byte_view.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "config/name_tables.h"
#include "gui/twips.h"
#include "platform/qt/qt_byte_text.h"

namespace tessaron {

ByteView::ByteView(QWidget* parent) : QWidget(parent) {
    setObjectName("ComShowArea");

    inputLabel_ = new QLabel("Input Data", this);
    inputLabel_->setObjectName("Label1");
    inputBox_ = new QPlainTextEdit(this);
    inputBox_->setObjectName("Buffer");
    inputBox_->setReadOnly(true);
    inputBox_->setFont(MonospaceFont());
    inputBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    inputBox_->setWordWrapMode(QTextOption::WrapAnywhere);
    inputBox_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    clearButton_ = new QPushButton("&Clear Input", this);
    clearButton_->setObjectName("BufferClearButton");
    connect(clearButton_, &QPushButton::clicked, this, &ByteView::OnClear);

    outputFrame_ = new QGroupBox("Output", this);
    outputFrame_->setObjectName("Frame2");
    outputBox_ = new QLineEdit(outputFrame_);
    outputBox_->setObjectName("OutputBuffer");
    outputBox_->setFont(MonospaceFont());
    outputBox_->installEventFilter(this);
    connect(outputBox_, &QLineEdit::textEdited, this, &ByteView::OutputEdited);
    sendButton_ = new QPushButton("&Send", outputFrame_);
    sendButton_->setObjectName("SendButton");
    sendButton_->setAutoDefault(false);
    connect(sendButton_, &QPushButton::clicked, this, &ByteView::sendClicked);
    asciiChartButton_ = new QPushButton("ASCII Chart", outputFrame_);
    asciiChartButton_->setObjectName("AsciiChartButton");
    asciiChartButton_->setEnabled(false);  // the chart arrives with the translation dialogs

    quitButton_ = new QPushButton("&Quit", this);
    quitButton_->setObjectName("QuitButton");
    connect(quitButton_, &QPushButton::clicked, this, &ByteView::quitClicked);

    BuildEditMenu();
}

void ByteView::BuildEditMenu() {
    editMenu_ = new QMenu("Edit", this);
    editMenu_->setObjectName("mnuEdit");
    editMenu_->addAction("Cut")->setObjectName("mnuCut");
    copy_ = editMenu_->addAction("Copy", inputBox_, &QPlainTextEdit::copy);
    copy_->setObjectName("mnuCopy");
    editMenu_->addAction("Paste")->setObjectName("mnuPaste");
    editMenu_->addAction("ASCII Chart...")->setObjectName("mnuASCII");
    // A right click in the input box offers only Copy, enabled while text is selected.
    inputBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(inputBox_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        for (QAction* action : editMenu_->actions()) action->setVisible(action == copy_);
        copy_->setEnabled(inputBox_->textCursor().hasSelection());
        editMenu_->popup(inputBox_->viewport()->mapToGlobal(at));
    });
}

void ByteView::SetOutputText(const std::string& text) {
    outputText_ = text;
    shownOutput_ = BytesToQString(DisplayNotation(text));
    outputBox_->setText(shownOutput_);
}

void ByteView::OutputEdited(const QString& text) {
    // The box shows one character per byte, and NUL looks like character 255, so the box's
    // text cannot be read back as the bytes. Only the edited run is taken from the box; the
    // bytes before and after it stay as they were. The run ends at the caret (after typing,
    // pasting or deleting), unless the box's tail does not match the old one (undo).
    const QString& before = shownOutput_;
    const qsizetype oldLength = before.size(), newLength = text.size();
    qsizetype tail = newLength - outputBox_->cursorPosition();
    if (tail < 0 || tail > oldLength || before.right(tail) != text.right(tail)) {
        tail = 0;
        while (tail < oldLength && tail < newLength &&
               before.at(oldLength - 1 - tail) == text.at(newLength - 1 - tail))
            ++tail;
    }
    qsizetype head = 0;
    while (head < oldLength - tail && head < newLength - tail && before.at(head) == text.at(head)) ++head;
    const auto h = static_cast<size_t>(head), t = static_cast<size_t>(tail);
    outputText_ = outputText_.substr(0, h) + QStringToBytes(text.mid(head, newLength - head - tail)) +
                  outputText_.substr(outputText_.size() - t);
    shownOutput_ = text;
}

bool ByteView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == outputBox_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter puts CR LF into the output text.
            const int start =
                outputBox_->hasSelectedText() ? outputBox_->selectionStart() : outputBox_->cursorPosition();
            const int length =
                outputBox_->hasSelectedText() ? static_cast<int>(outputBox_->selectedText().size()) : 0;
            std::string text = outputText_;
            text.replace(static_cast<size_t>(start), static_cast<size_t>(length), "\r\n");
            SetOutputText(text);
            outputBox_->setCursorPosition(start + 2);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ByteView::AppendInput(const std::string& text) {
    inputBox_->moveCursor(QTextCursor::End);
    inputBox_->insertPlainText(BytesToQString(text));
    inputBox_->moveCursor(QTextCursor::End);
}

void ByteView::OnClear() {
    inputBox_->clear();
    inputBox_->setFocus();
}

}  // namespace tessaron
