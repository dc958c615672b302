#include "gui/com_show.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "config/name_tables.h"
#include "gui/app_icon.h"
#include "gui/com_show_analyzer.h"
#include "gui/twips.h"
#include "platform/qt/qt_byte_text.h"

namespace tessaron {

ComShow::ComShow(Application& app, Arrangement arrangement, QWidget* parent)
    : QMainWindow(parent), app_(app), arrangement_(arrangement) {
    setObjectName("ComShow");
    setWindowIcon(TessaronIcon());
    BuildControls();
    BuildEditMenu();
    outputText_.clear();
    if (arrangement_ == Arrangement::VirtualDevice) ArrangeVirtualDevice();
    if (arrangement_ == Arrangement::PortAnalyzer) analyzer_ = std::make_unique<PortAnalyzerPart>(*this);
}

ComShow::~ComShow() {
    if (arrangement_ == Arrangement::VirtualDevice) app_.Serial().SetVirtualDisplay(nullptr);
}

void ComShow::BuildControls() {
    central_ = new QWidget(this);
    central_->setObjectName("ComShowArea");
    setCentralWidget(central_);

    label1_ = new QLabel("Input Data", central_);
    label1_->setObjectName("Label1");
    buffer_ = new QPlainTextEdit(central_);
    buffer_->setObjectName("Buffer");
    buffer_->setReadOnly(true);
    buffer_->setFont(MonospaceFont());
    buffer_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    buffer_->setWordWrapMode(QTextOption::WrapAnywhere);
    buffer_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    label2_ = new QLabel("Total Byte Count:", central_);
    label2_->setObjectName("Label2");
    bufByteCount_ = new QLineEdit(central_);
    bufByteCount_->setObjectName("BufByteCount");
    bufByteCount_->setReadOnly(true);

    frame1_ = new QGroupBox("Selected Text:", central_);
    frame1_->setObjectName("Frame1");
    selStartPosition_ = new QLineEdit(frame1_);
    selStartPosition_->setObjectName("SelStartPosition");
    selByteCount_ = new QLineEdit(frame1_);
    selByteCount_->setObjectName("SelByteCount");

    bufferClearButton_ = new QPushButton("&Clear Input", central_);
    bufferClearButton_->setObjectName("BufferClearButton");
    connect(bufferClearButton_, &QPushButton::clicked, this, &ComShow::BufferClearButton_Click);
    analyzeButton_ = new QPushButton("&Analyze Input", central_);
    analyzeButton_->setObjectName("AnalyzeButton");
    check1_ = new QCheckBox("Activate Pre-Input Character Translation Table", central_);
    check1_->setObjectName("Check1");

    frame2_ = new QGroupBox("Output", central_);
    frame2_->setObjectName("Frame2");
    outputBuffer_ = new QLineEdit(frame2_);
    outputBuffer_->setObjectName("OutputBuffer");
    outputBuffer_->setFont(MonospaceFont());
    outputBuffer_->installEventFilter(this);
    connect(outputBuffer_, &QLineEdit::textEdited, this, &ComShow::OutputEdited);
    sendButton_ = new QPushButton("&Send", frame2_);
    sendButton_->setObjectName("SendButton");
    sendButton_->setAutoDefault(false);
    connect(sendButton_, &QPushButton::clicked, this, &ComShow::SendButton_Click);
    asciiChartButton_ = new QPushButton("ASCII Chart", frame2_);
    asciiChartButton_->setObjectName("AsciiChartButton");
    asciiChartButton_->setEnabled(false);  // the chart arrives with the translation dialogs
    dtrButton_ = new QPushButton("&DTR~", frame2_);
    dtrButton_->setObjectName("DTRButton");
    command1_ = new QPushButton("&Break", frame2_);
    command1_->setObjectName("Command1");

    quitButton_ = new QPushButton("&Quit", central_);
    quitButton_->setObjectName("QuitButton");
    connect(quitButton_, &QPushButton::clicked, this, &ComShow::QuitButton_Click);

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(50);
}

void ComShow::BuildEditMenu() {
    mnuEdit_ = new QMenu("Edit", this);
    mnuEdit_->setObjectName("mnuEdit");
    mnuEdit_->addAction("Cut")->setObjectName("mnuCut");
    QAction* copy = mnuEdit_->addAction("Copy", this, [this] { buffer_->copy(); });
    copy->setObjectName("mnuCopy");
    mnuEdit_->addAction("Paste")->setObjectName("mnuPaste");
    mnuEdit_->addAction("ASCII Chart...")->setObjectName("mnuASCII");
    // A right click in the input box offers only Copy, enabled while text is selected.
    buffer_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(buffer_, &QWidget::customContextMenuRequested, this, [this, copy](const QPoint& at) {
        for (QAction* action : mnuEdit_->actions()) action->setVisible(action == copy);
        copy->setEnabled(buffer_->textCursor().hasSelection());
        mnuEdit_->popup(buffer_->viewport()->mapToGlobal(at));
    });
}

void ComShow::ArrangeVirtualDevice() {
    app_.Serial().ClearVirtualInput();
    app_.Serial().SetVirtualDisplay(this);
    setWindowTitle("Tessaron - Virtual Serial Device");
    label1_->setText("Input Buffer - (from Tessaron)");
    frame2_->setTitle("Output - (to Tessaron)");
    for (QWidget* w : std::initializer_list<QWidget*>{label2_, bufByteCount_, check1_, frame1_,
                                                      analyzeButton_, dtrButton_, command1_})
        w->hide();
    timer_->stop();

    // The input box on top with its two buttons beside it, the output frame below.
    label1_->setGeometry(TwipsRect(120, 90, 4695, 240));
    buffer_->setGeometry(TwipsRect(120, 345, 4695, 1245));
    bufferClearButton_->setGeometry(TwipsRect(4935, 480, 1215, 495));
    quitButton_->setGeometry(TwipsRect(4935, 1050, 1215, 495));
    frame2_->setGeometry(TwipsRect(120, 1650, 6030, 840));
    outputBuffer_->setGeometry(TwipsRect(150, 345, 3150, 360));
    sendButton_->setGeometry(TwipsRect(3390, 330, 960, 390));
    asciiChartButton_->setGeometry(TwipsRect(4425, 330, 1470, 390));
    central_->setFixedSize(TwipsToPixels(6270), TwipsToPixels(2580));
    setFixedSize(central_->size());
}

void ComShow::SetOutputText(const std::string& text) {
    outputText_ = text;
    outputBuffer_->setText(BytesToQString(DisplayNotation(text)));
}

void ComShow::OutputEdited(const QString& text) {
    // The box and the output text have the same length; NUL shows as character 255.
    std::string updated = QStringToBytes(text);
    for (size_t i = 0; i < updated.size() && i < outputText_.size(); ++i)
        if (outputText_[i] == '\0' && static_cast<unsigned char>(updated[i]) == 255) updated[i] = '\0';
    outputText_ = updated;
}

bool ComShow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == outputBuffer_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter puts CR LF into the output text.
            const int start = outputBuffer_->hasSelectedText() ? outputBuffer_->selectionStart()
                                                               : outputBuffer_->cursorPosition();
            const int length =
                outputBuffer_->hasSelectedText() ? static_cast<int>(outputBuffer_->selectedText().size()) : 0;
            std::string text = outputText_;
            text.replace(static_cast<size_t>(start), static_cast<size_t>(length), "\r\n");
            SetOutputText(text);
            outputBuffer_->setCursorPosition(start + 2);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ComShow::SendButton_Click() {
    if (arrangement_ == Arrangement::VirtualDevice)
        app_.Serial().AppendVirtualInput(outputText_);
    else
        app_.Serial().QueueOutput(outputText_);
}

void ComShow::BufferClearButton_Click() {
    buffer_->clear();
    buffer_->setFocus();
}

void ComShow::AppendDisplayText(const std::string& text) {
    buffer_->moveCursor(QTextCursor::End);
    buffer_->insertPlainText(BytesToQString(text));
    buffer_->moveCursor(QTextCursor::End);
}

void ComShow::QuitButton_Click() {
    if (arrangement_ == Arrangement::VirtualDevice) {
        emit quitRequested();
        return;
    }
    close();
}

void ComShow::closeEvent(QCloseEvent* event) {
    if (analyzer_) analyzer_->Unload();  // lowers the lines and closes the port
    // The virtual device goes with the runtime window; closing it asks that window to unload.
    if (arrangement_ == Arrangement::VirtualDevice && !quitting_) {
        quitting_ = true;
        emit quitRequested();
    }
    event->accept();
}

}  // namespace tessaron
