#include "gui/windows/port_analyzer_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "config/text_codec.h"
#include "gui/app_icon.h"
#include "gui/twips.h"
#include "gui/widgets/byte_view.h"
#include "gui/widgets/caption_room.h"
#include "gui/widgets/control_char_box.h"
#include "platform/qt/qt_clipboard.h"
#include "ports/text_translator.h"
#include "setup/input_analysis.h"
#include "setup/save_received.h"

namespace tessaron {

namespace {

// The character that shows byte c in the input box, so that every byte stays visible.
QChar GlyphFor(unsigned char c) { return QChar(static_cast<char16_t>(ByteGlyph(c))); }

}  // namespace

PortAnalyzerWindow::PortAnalyzerWindow(Application& app, Clipboard* clipboard, QWidget* parent)
    : QMainWindow(parent),
      app_(app),
      ownClipboard_(clipboard ? nullptr : std::make_unique<QtClipboard>()),
      clipboard_(clipboard ? *clipboard : *ownClipboard_),
      poll_(app.Serial(), app.Config()) {
    setObjectName("ComShow");
    setWindowIcon(TessaronIcon());
    setWindowTitle(tr("Port Analyze"));
    BuildControls();
    Arrange();
    RefreshDisplays();
    timer_->start();
}

PortAnalyzerWindow::~PortAnalyzerWindow() { Unload(); }

void PortAnalyzerWindow::BuildControls() {
    view_ = new ByteView(app_, this);
    view_->SetSystemClipboard(&clipboard_);
    setCentralWidget(view_);
    ByteView& v = *view_;

    byteCountLabel_ = new QLabel(tr("&Total Byte Count:"), &v);
    byteCountLabel_->setObjectName("Label2");
    byteCount_ = new QLineEdit(&v);
    byteCount_->setObjectName("BufByteCount");
    byteCountLabel_->setBuddy(byteCount_);

    selectionFrame_ = new QGroupBox(tr("Selected Text:"), &v);
    selectionFrame_->setObjectName("Frame1");
    selStart_ = new QLineEdit(selectionFrame_);
    selStart_->setObjectName("SelStartPosition");
    selCount_ = new QLineEdit(selectionFrame_);
    selCount_->setObjectName("SelByteCount");
    selStartLabel_ = new QLabel(tr("Start P&osition:"), selectionFrame_);
    selStartLabel_->setObjectName("SelStartPositionLabel");
    selCountLabel_ = new QLabel(tr("B&yte Count:"), selectionFrame_);
    selCountLabel_->setObjectName("SelByteCountLabel");
    selStartLabel_->setBuddy(selStart_);
    selCountLabel_->setBuddy(selCount_);
    for (QLineEdit* box : {byteCount_, selStart_, selCount_}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
    }

    analyzeButton_ = new QPushButton(tr("&Analyze Input"), &v);
    analyzeButton_->setObjectName("AnalyzeButton");
    preInput_ = new QCheckBox(tr("Activate &Pre-Input Character Translation Table"), &v);
    preInput_->setObjectName("Check1");
    dtrButton_ = new QPushButton(tr("&DTR~"), v.OutputFrame());
    dtrButton_->setObjectName("DTRButton");
    breakButton_ = new QPushButton(tr("&Break"), v.OutputFrame());
    breakButton_->setObjectName("Command1");
    saveButton_ = new QPushButton(tr("Save &Received..."), &v);
    saveButton_->setObjectName("SaveReceivedButton");
    saveButton_->setToolTip(
        tr("Write the bytes received so far to a file, unchanged (for tessaron --replay)"));

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(50);

    connect(saveButton_, &QPushButton::clicked, this, &PortAnalyzerWindow::OnSaveReceived);
    connect(analyzeButton_, &QPushButton::clicked, this, &PortAnalyzerWindow::OnAnalyze);
    connect(dtrButton_, &QPushButton::clicked, this, &PortAnalyzerWindow::OnDtr);
    connect(breakButton_, &QPushButton::clicked, this, &PortAnalyzerWindow::OnBreak);
    connect(v.ClearButton(), &QPushButton::clicked, this, &PortAnalyzerWindow::OnClear);
    connect(&v, &ByteView::sendClicked, this, &PortAnalyzerWindow::OnSend);
    connect(&v, &ByteView::quitClicked, this, &QWidget::close);
    connect(timer_, &QTimer::timeout, this, &PortAnalyzerWindow::OnTick);
    for (QPushButton* b : {v.ClearButton(), analyzeButton_, saveButton_, v.QuitButton(), dtrButton_,
                           breakButton_, v.AsciiChartButton()})
        b->setAutoDefault(false);

    // Copy takes the bytes shown, not the pictures of the control codes.
    disconnect(v.CopyAction(), &QAction::triggered, nullptr, nullptr);
    connect(v.CopyAction(), &QAction::triggered, this, &PortAnalyzerWindow::CopySelection);
    v.InputBox()->installEventFilter(this);

    // Tab order: the input box and its counters, the buttons under it, the output frame, Quit.
    QWidget* order[] = {v.InputBox(),   byteCount_,     selStart_,     selCount_,      v.ClearButton(),
                        analyzeButton_, preInput_,      v.OutputBox(), v.SendButton(), dtrButton_,
                        breakButton_,   v.QuitButton(), saveButton_};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void PortAnalyzerWindow::Arrange() {
    ByteView& v = *view_;
    // The input box with its counters to the right; its buttons below; the output frame last.
    v.InputLabel()->setGeometry(TwipsRect(120, 90, 5400, 240));
    v.InputBox()->setGeometry(TwipsRect(120, 345, 5400, 2400));
    byteCountLabel_->setGeometry(TwipsRect(5670, 345, 1650, 240));
    byteCount_->setGeometry(TwipsRect(5670, 600, 1200, 330));
    selectionFrame_->setGeometry(TwipsRect(5670, 1050, 1650, 1500));
    selStartLabel_->setGeometry(TwipsRect(120, 300, 1400, 240));
    selStart_->setGeometry(TwipsRect(120, 540, 1200, 330));
    selCountLabel_->setGeometry(TwipsRect(120, 900, 1400, 240));
    selCount_->setGeometry(TwipsRect(120, 1140, 1200, 330));
    v.ClearButton()->setGeometry(TwipsRect(120, 2880, 1400, 420));
    analyzeButton_->setGeometry(TwipsRect(1620, 2880, 1500, 420));
    saveButton_->setGeometry(TwipsRect(3220, 2880, 2300, 420));
    v.QuitButton()->setGeometry(TwipsRect(5670, 2880, 1650, 420));
    preInput_->setGeometry(TwipsRect(120, 3390, 7200, 330));
    v.OutputFrame()->setGeometry(TwipsRect(120, 3780, 7200, 900));
    v.OutputBox()->setGeometry(TwipsRect(150, 360, 3000, 360));
    v.SendButton()->setGeometry(TwipsRect(3240, 345, 900, 390));
    v.AsciiChartButton()->setGeometry(TwipsRect(4200, 345, 1290, 390));
    dtrButton_->setGeometry(TwipsRect(5550, 345, 780, 390));
    breakButton_->setGeometry(TwipsRect(6390, 345, 720, 390));
    // A translated caption that needs more room widens its button, the row and the window.
    const int buttonsRight = WidenForCaptions({v.ClearButton(), analyzeButton_, saveButton_, v.QuitButton()});
    const int outputRight =
        WidenForCaptions({v.OutputBox(), v.SendButton(), v.AsciiChartButton(), dtrButton_, breakButton_});
    const int margin = TwipsToPixels(120);
    QRect frame = v.OutputFrame()->geometry();
    frame.setWidth(std::max(frame.width(), outputRight + TwipsToPixels(90)));
    v.OutputFrame()->setGeometry(frame);
    const int width = std::max({TwipsToPixels(7440), buttonsRight + margin, frame.right() + 1 + margin});
    v.setFixedSize(width, TwipsToPixels(4800));
    setFixedSize(v.size());
}

const std::string& PortAnalyzerWindow::OutputText() const { return view_->OutputText(); }

void PortAnalyzerWindow::SetOutputText(const std::string& text) { view_->SetOutputText(text); }

void PortAnalyzerWindow::OnTick() {
    if (unloaded_) return;
    poll_.BeforeDisplays();
    RefreshDisplays();
    const std::string text = poll_.ReadInput(preInput_->isChecked(), &received_);
    if (!text.empty()) AppendShown(text);
}

void PortAnalyzerWindow::RefreshDisplays() {
    analyzeButton_->setEnabled(!shown_.empty());
    byteCount_->setText(QString::number(shown_.size()));
    const auto [start, count] = SelectionBytes();
    selCount_->setText(QString::number(count));
    selStart_->setText(QString::number(start + 1));
}

void PortAnalyzerWindow::AppendShown(const std::string& text) {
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
    QPlainTextEdit* box = view_->InputBox();
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(rendered);
    box->moveCursor(QTextCursor::End);
}

std::pair<int, int> PortAnalyzerWindow::SelectionBytes() const {
    const QTextCursor cursor = view_->InputBox()->textCursor();
    const auto byteAt = [this](int pos) {
        return static_cast<int>(std::lower_bound(docStart_.begin(), docStart_.end(), pos) -
                                docStart_.begin());
    };
    const int first = byteAt(cursor.selectionStart());
    return {first, byteAt(cursor.selectionEnd()) - first};
}

void PortAnalyzerWindow::OnClear() {
    shown_.clear();
    received_.clear();
    docStart_.clear();
    docLength_ = 0;
    breakPending_ = false;
    RefreshDisplays();
}

void PortAnalyzerWindow::OnSend() { app_.Serial().QueueOutput(view_->OutputText()); }

void PortAnalyzerWindow::CopySelection() {
    const auto [start, count] = SelectionBytes();
    if (count <= 0) return;
    clipboard_.SetText(shown_.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

bool PortAnalyzerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->InputBox() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) ||
            (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ControlModifier)) {
            CopySelection();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void PortAnalyzerWindow::OnAnalyze() {
    if (shown_.empty()) {
        app_.Beeper().Beep();
        view_->InputBox()->setFocus();
        return;
    }
    const InputAnalysis analysis = AnalyzeInput(shown_);
    Message question;
    question.Text = AnalysisQuestion(analysis);
    question.Title = TranslateText("Setup", AnalysisTitle);
    question.Icon = MessageIcon::Question;
    question.Buttons = MessageButtons::YesNo;
    if (app_.Prompts().ShowMessage(question) == MessageAnswer::Yes) {
        if (GuessFitsConfiguration(analysis)) {
            ApplyAnalysis(app_.Config(), analysis);
        } else {
            app_.Beeper().Beep();
            Message refused;
            refused.Text = TranslateText("Setup", RecordLengthMessage);
            refused.Title = TranslateText("Setup", "Invalid Input");
            refused.Icon = MessageIcon::Exclamation;
            app_.Prompts().ShowMessage(refused);
        }
    }
    view_->InputBox()->setFocus();
}

void PortAnalyzerWindow::OnDtr() { app_.Serial().PulseDTR(); }

void PortAnalyzerWindow::OnBreak() { app_.Serial().SendBreak(); }

void PortAnalyzerWindow::OnSaveReceived() { SaveReceivedBytes(app_.Prompts(), received_); }

void PortAnalyzerWindow::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    timer_->stop();
    app_.Serial().ClosePort();
}

void PortAnalyzerWindow::closeEvent(QCloseEvent* event) {
    Unload();  // lowers the lines and closes the port
    event->accept();
}

}  // namespace tessaron
