#include "gui/com_show_analyzer.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <fstream>

#include "config/text_codec.h"
#include "gui/com_show.h"
#include "gui/twips.h"
#include "platform/qt/qt_byte_text.h"
#include "setup/input_analysis.h"

namespace tessaron {

namespace {

// The character that shows byte c in the input box, so that every byte stays visible.
QChar GlyphFor(unsigned char c) { return QChar(static_cast<char16_t>(ByteGlyph(c))); }

}  // namespace

PortAnalyzerPart::PortAnalyzerPart(ComShow& window)
    : w_(window), poll_(window.app_.Serial(), window.app_.Config()) {
    Arrange();
}

PortAnalyzerPart::~PortAnalyzerPart() { Unload(); }

void PortAnalyzerPart::Arrange() {
    ComShow& w = w_;
    w.outputText_.clear();
    w.setWindowTitle("Port Analyze");

    auto* startLabel = new QLabel("Start Position:", w.frame1_);
    startLabel->setObjectName("SelStartPositionLabel");
    auto* countLabel = new QLabel("Byte Count:", w.frame1_);
    countLabel->setObjectName("SelByteCountLabel");
    for (QLineEdit* box : {w.bufByteCount_, w.selStartPosition_, w.selByteCount_}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
    }

    saveButton_ = new QPushButton("Save &Received...", w.central_);
    saveButton_->setObjectName("SaveReceivedButton");
    saveButton_->setToolTip("Write the bytes received so far to a file, unchanged (for tessaron --replay)");
    connect(saveButton_, &QPushButton::clicked, this, &PortAnalyzerPart::SaveReceivedButton_Click);
    connect(w.analyzeButton_, &QPushButton::clicked, this, &PortAnalyzerPart::AnalyzeButton_Click);
    connect(w.dtrButton_, &QPushButton::clicked, this, &PortAnalyzerPart::DTRButton_Click);
    connect(w.command1_, &QPushButton::clicked, this, &PortAnalyzerPart::Command1_Click);
    connect(w.bufferClearButton_, &QPushButton::clicked, this, &PortAnalyzerPart::BufferClear);
    for (QPushButton* b : {w.bufferClearButton_, w.analyzeButton_, saveButton_, w.quitButton_, w.dtrButton_,
                           w.command1_, w.asciiChartButton_})
        b->setAutoDefault(false);

    // Copy takes the bytes shown, not the pictures of the control codes.
    if (auto* copy = w.findChild<QAction*>("mnuCopy")) {
        disconnect(copy, &QAction::triggered, nullptr, nullptr);
        connect(copy, &QAction::triggered, this, &PortAnalyzerPart::CopySelection);
    }
    w.buffer_->installEventFilter(this);
    w.buffer_->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    // The input box with its counters to the right; its buttons below; the output frame last.
    w.label1_->setGeometry(TwipsRect(120, 90, 5400, 240));
    w.buffer_->setGeometry(TwipsRect(120, 345, 5400, 2400));
    w.label2_->setGeometry(TwipsRect(5670, 345, 1650, 240));
    w.bufByteCount_->setGeometry(TwipsRect(5670, 600, 1200, 330));
    w.frame1_->setGeometry(TwipsRect(5670, 1050, 1650, 1500));
    startLabel->setGeometry(TwipsRect(120, 300, 1400, 240));
    w.selStartPosition_->setGeometry(TwipsRect(120, 540, 1200, 330));
    countLabel->setGeometry(TwipsRect(120, 900, 1400, 240));
    w.selByteCount_->setGeometry(TwipsRect(120, 1140, 1200, 330));
    w.bufferClearButton_->setGeometry(TwipsRect(120, 2880, 1400, 420));
    w.analyzeButton_->setGeometry(TwipsRect(1620, 2880, 1500, 420));
    saveButton_->setGeometry(TwipsRect(3220, 2880, 2300, 420));
    w.quitButton_->setGeometry(TwipsRect(5670, 2880, 1650, 420));
    w.check1_->setGeometry(TwipsRect(120, 3390, 7200, 330));
    w.frame2_->setGeometry(TwipsRect(120, 3780, 7200, 900));
    w.outputBuffer_->setGeometry(TwipsRect(150, 360, 3000, 360));
    w.sendButton_->setGeometry(TwipsRect(3240, 345, 900, 390));
    w.asciiChartButton_->setGeometry(TwipsRect(4200, 345, 1290, 390));
    w.dtrButton_->setGeometry(TwipsRect(5550, 345, 780, 390));
    w.command1_->setGeometry(TwipsRect(6390, 345, 720, 390));
    w.central_->setFixedSize(TwipsToPixels(7440), TwipsToPixels(4800));
    w.setFixedSize(w.central_->size());

    RefreshDisplays();
    connect(w.timer_, &QTimer::timeout, this, &PortAnalyzerPart::Timer1_Timer);
    w.timer_->start();
}

void PortAnalyzerPart::Timer1_Timer() {
    if (unloaded_) return;
    poll_.BeforeDisplays();
    RefreshDisplays();
    const std::string text = poll_.ReadInput(w_.check1_->isChecked(), &received_);
    if (!text.empty()) AppendShown(text);
}

void PortAnalyzerPart::RefreshDisplays() {
    w_.analyzeButton_->setEnabled(!shown_.empty());
    w_.bufByteCount_->setText(QString::number(shown_.size()));
    const auto [start, count] = SelectionBytes();
    w_.selByteCount_->setText(QString::number(count));
    w_.selStartPosition_->setText(QString::number(start + 1));
}

void PortAnalyzerPart::AppendShown(const std::string& text) {
    QString rendered;
    rendered.reserve(static_cast<qsizetype>(text.size() * 2));
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (breakPending_ && c != '\n') {
            rendered += u'\n';
            ++docLength_;
        }
        breakPending_ = c == '\r';
        docStart_.push_back(docLength_);
        rendered += GlyphFor(c);
        ++docLength_;
        if (c == '\n') {
            rendered += u'\n';
            ++docLength_;
        }
    }
    shown_ += text;
    QPlainTextEdit* buffer = w_.buffer_;
    buffer->moveCursor(QTextCursor::End);
    buffer->insertPlainText(rendered);
    buffer->moveCursor(QTextCursor::End);
}

std::pair<int, int> PortAnalyzerPart::SelectionBytes() const {
    const QTextCursor cursor = w_.buffer_->textCursor();
    const auto byteAt = [this](int pos) {
        return static_cast<int>(std::lower_bound(docStart_.begin(), docStart_.end(), pos) -
                                docStart_.begin());
    };
    const int first = byteAt(cursor.selectionStart());
    return {first, byteAt(cursor.selectionEnd()) - first};
}

void PortAnalyzerPart::BufferClear() {
    shown_.clear();
    received_.clear();
    docStart_.clear();
    docLength_ = 0;
    breakPending_ = false;
    RefreshDisplays();
}

void PortAnalyzerPart::CopySelection() {
    const auto [start, count] = SelectionBytes();
    if (count <= 0) return;
    QGuiApplication::clipboard()->setText(
        BytesToQString(shown_.substr(static_cast<size_t>(start), static_cast<size_t>(count))));
}

bool PortAnalyzerPart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == w_.buffer_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) ||
            (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ControlModifier)) {
            CopySelection();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PortAnalyzerPart::AnalyzeButton_Click() {
    Application& app = w_.app_;
    if (shown_.empty()) {
        app.Beeper().Beep();
        w_.buffer_->setFocus();
        return;
    }
    const InputAnalysis analysis = AnalyzeInput(shown_);
    Message question;
    question.Text = AnalysisQuestion(analysis);
    question.Title = AnalysisTitle;
    question.Icon = MessageIcon::Question;
    question.Buttons = MessageButtons::YesNo;
    if (app.Prompts().ShowMessage(question) == MessageAnswer::Yes) {
        if (GuessFitsConfiguration(analysis)) {
            ApplyAnalysis(app.Config(), analysis);
        } else {
            app.Beeper().Beep();
            Message refused;
            refused.Text = RecordLengthMessage;
            refused.Title = "Invalid Input";
            refused.Icon = MessageIcon::Exclamation;
            app.Prompts().ShowMessage(refused);
        }
    }
    w_.buffer_->setFocus();
}

void PortAnalyzerPart::DTRButton_Click() { w_.app_.Serial().PulseDTR(); }

void PortAnalyzerPart::Command1_Click() { w_.app_.Serial().SendBreak(); }

bool PortAnalyzerPart::WriteReceived(const std::string& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(received_.data(), static_cast<std::streamsize>(received_.size()));
    file.close();
    return !file.fail();
}

void PortAnalyzerPart::SaveReceivedButton_Click() {
    Application& app = w_.app_;
    FileDialogRequest request;
    request.Title = "Save Received Bytes As...";
    request.Filter = "Received Data (*.bin)|*.bin|All Files (*.*)|*.*";
    request.DefaultExtension = "bin";
    request.Save = true;
    request.OverwritePrompt = true;
    const std::string path = app.Prompts().FileDialog(request);
    if (path.empty()) return;
    if (!WriteReceived(path)) {
        Message m;
        m.Text = "The received bytes could not be written to " + path + ".";
        m.Title = "File I/O Error";
        m.Icon = MessageIcon::Exclamation;
        app.Prompts().ShowMessage(m);
    }
}

void PortAnalyzerPart::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    w_.timer_->stop();
    w_.app_.Serial().ClosePort();
}

}  // namespace tessaron
