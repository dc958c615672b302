#include "gui/windows/port_analyzer_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "gui/app_icon.h"
#include "gui/twips.h"
#include "gui/widgets/byte_view.h"
#include "gui/widgets/control_char_box.h"
#include "gui/widgets/stream_view.h"
#include "monitor/capture_file.h"
#include "platform/qt/qt_byte_text.h"
#include "platform/qt/qt_clipboard.h"
#include "ports/text_translator.h"
#include "setup/input_analysis.h"
#include "setup/save_received.h"

namespace tessaron {

PortAnalyzerWindow::PortAnalyzerWindow(Application& app, Clipboard* clipboard, QWidget* parent,
                                       MonitorLimits limits)
    : QMainWindow(parent),
      app_(app),
      ownClipboard_(clipboard ? nullptr : std::make_unique<QtClipboard>()),
      clipboard_(clipboard ? *clipboard : *ownClipboard_),
      poll_(app.Serial(), app.Config()),
      monitor_(app.Time(), limits) {
    setObjectName("ComShow");
    setWindowIcon(TessaronIcon());
    setWindowTitle(tr("Port Analyze"));
    monitor_.SetRecordEnds(MonitorRecordEnds(app_.Config()));
    BuildControls();
    Arrange();
    RefreshDisplays();
    // Bytes are taken the moment they arrive; the tick does the rest of the work.
    app_.Serial().SetInputArrived([this] { ReadAvailable(); });
    timer_->start();
}

PortAnalyzerWindow::~PortAnalyzerWindow() { Unload(); }

StreamView& PortAnalyzerWindow::Stream() const { return *view_->Stream(); }

void PortAnalyzerWindow::BuildControls() {
    view_ = new ByteView(app_, this, ByteView::Input::Stream);
    view_->SetSystemClipboard(&clipboard_);
    setCentralWidget(view_);
    ByteView& v = *view_;
    Stream().SetMonitor(&monitor_);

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
        box->setFixedWidth(TwipsToPixels(1200));
    }

    analyzeButton_ = new QPushButton(tr("&Analyze Input"), &v);
    analyzeButton_->setObjectName("AnalyzeButton");
    preInput_ = new QCheckBox(tr("Activate Pre-Input C&haracter Translation Table"), &v);
    preInput_->setObjectName("Check1");
    dtrButton_ = new QPushButton(tr("&DTR~"), v.OutputFrame());
    dtrButton_->setObjectName("DTRButton");
    breakButton_ = new QPushButton(tr("&Break"), v.OutputFrame());
    breakButton_->setObjectName("Command1");
    saveButton_ = new QPushButton(tr("Save &Received..."), &v);
    saveButton_->setObjectName("SaveReceivedButton");
    saveButton_->setToolTip(
        tr("Write the bytes received so far to a file, unchanged (for tessaron --replay)"));
    BuildMonitorBar();

    QMenuBar* bar = menuBar();
    bar->setObjectName("MenuBar");
    bar->addMenu(v.EditMenu());

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(50);
    more_ = new QTimer(this);
    more_->setSingleShot(true);
    more_->setInterval(0);

    connect(saveButton_, &QPushButton::clicked, this, &PortAnalyzerWindow::OnSaveReceived);
    connect(analyzeButton_, &QPushButton::clicked, this, &PortAnalyzerWindow::OnAnalyze);
    connect(dtrButton_, &QPushButton::clicked, this, &PortAnalyzerWindow::OnDtr);
    connect(breakButton_, &QPushButton::clicked, this, &PortAnalyzerWindow::OnBreak);
    connect(v.ClearButton(), &QPushButton::clicked, this, &PortAnalyzerWindow::OnClear);
    connect(&v, &ByteView::sendClicked, this, &PortAnalyzerWindow::OnSend);
    connect(&v, &ByteView::quitClicked, this, &QWidget::close);
    connect(timer_, &QTimer::timeout, this, &PortAnalyzerWindow::OnTick);
    connect(more_, &QTimer::timeout, this, &PortAnalyzerWindow::ReadAvailable);
    for (QPushButton* b : {v.ClearButton(), analyzeButton_, saveButton_, v.QuitButton(), dtrButton_,
                           breakButton_, v.AsciiChartButton()})
        b->setAutoDefault(false);

    // Copy takes the bytes shown (or the rows of hex), not the pictures of the control codes.
    disconnect(v.CopyAction(), &QAction::triggered, nullptr, nullptr);
    connect(v.CopyAction(), &QAction::triggered, this, [this] {
        if (view_->OutputBoxActive())
            view_->OutputBox()->Copy();
        else
            CopySelection();
    });
    connect(&Stream(), &StreamView::copyRequested, this, &PortAnalyzerWindow::CopySelection);
    // The Text view's rows are as wide as the box.
    connect(&Stream(), &StreamView::widthChanged, this,
            [this] { monitor_.SetTextColumns(static_cast<size_t>(Stream().FittingColumns())); });

    // Tab order: the monitor's bar, the input box and its counters, the buttons under it, the
    // output frame, Quit.
    QWidget* order[] = {viewMode_,     burstGap_,     pauseButton_,    clearButton_,   captureButton_,
                        findBox_,      findPrevious_, findNext_,       &Stream(),      byteCount_,
                        selStart_,     selCount_,     v.ClearButton(), analyzeButton_, saveButton_,
                        preInput_,     v.OutputBox(), v.SendButton(),  dtrButton_,     breakButton_,
                        v.QuitButton()};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void PortAnalyzerWindow::BuildMonitorBar() {
    ByteView& v = *view_;
    monitorBar_ = new QWidget(&v);
    monitorBar_->setObjectName("MonitorBar");
    auto* bar = new QHBoxLayout(monitorBar_);
    bar->setContentsMargins(0, 0, 0, 0);
    const auto label = [this, bar](const char* name, const QString& caption, QWidget* buddy) {
        auto* l = new QLabel(caption, monitorBar_);
        l->setObjectName(name);
        l->setBuddy(buddy);
        bar->addWidget(l);
        bar->addWidget(buddy);
    };

    viewMode_ = new QComboBox(monitorBar_);
    viewMode_->setObjectName("ViewMode");
    viewMode_->addItems({tr("Text"), tr("Hex"), tr("Timestamps")});
    viewMode_->setToolTip(
        tr("Text: the bytes as the input box shows them; Hex: offset, hex and characters; "
           "Timestamps: one line per burst or record with its time, and what was sent"));
    viewMode_->setAccessibleDescription(viewMode_->toolTip());
    label("ViewModeLabel", tr("&View:"), viewMode_);

    burstGap_ = new QSpinBox(monitorBar_);
    burstGap_->setObjectName("BurstGap");
    burstGap_->setRange(1, static_cast<int>(PortMonitor::MaxBurstGapMs));
    burstGap_->setValue(static_cast<int>(PortMonitor::DefaultBurstGapMs));
    burstGap_->setSuffix(tr(" ms"));
    burstGap_->setToolTip(
        tr("Timestamps: bytes that arrive within this gap of the bytes before are one line"));
    burstGap_->setAccessibleDescription(burstGap_->toolTip());
    label("BurstGapLabel", tr("&Gap:"), burstGap_);

    pauseButton_ = new QPushButton(tr("&Pause"), monitorBar_);
    pauseButton_->setObjectName("PauseButton");
    pauseButton_->setCheckable(true);
    pauseButton_->setToolTip(tr("Keep the view as it is; what arrives meanwhile is kept and counted"));
    clearButton_ = new QPushButton(tr("C&lear"), monitorBar_);
    clearButton_->setObjectName("ClearButton");
    captureButton_ = new QPushButton(tr("Capt&ure..."), monitorBar_);
    captureButton_->setObjectName("CaptureButton");
    captureButton_->setToolTip(
        tr("Write the session to a file: the received bytes (.bin, for tessaron --replay) "
           "or the timestamped hex text (.txt)"));
    for (QPushButton* b : {pauseButton_, clearButton_, captureButton_}) {
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    bar->addStretch(1);

    // Find sits over the input box, at the right of its label.
    findBar_ = new QWidget(&v);
    findBar_->setObjectName("FindBar");
    auto* find = new QHBoxLayout(findBar_);
    find->setContentsMargins(0, 0, 0, 0);
    findBox_ = new QLineEdit(findBar_);
    findBox_->setObjectName("FindBox");
    findBox_->setPlaceholderText(tr("text, or hex: 0d 0a"));
    findBox_->setToolTip(
        tr("Find text; in the Hex and Timestamps views hex bytes too (\"0d 0a\"). Enter or F3: next"));
    findBox_->setAccessibleDescription(findBox_->toolTip());
    findBox_->setMinimumWidth(findBox_->fontMetrics().horizontalAdvance(findBox_->placeholderText()) +
                              TwipsToPixels(300));
    auto* findLabel = new QLabel(tr("F&ind:"), findBar_);
    findLabel->setObjectName("FindLabel");
    findLabel->setBuddy(findBox_);
    find->addWidget(findLabel);
    find->addWidget(findBox_);
    findPrevious_ = new QPushButton(tr("Previous"), findBar_);
    findPrevious_->setObjectName("FindPrevious");
    findNext_ = new QPushButton(tr("Next"), findBar_);
    findNext_->setObjectName("FindNext");
    for (QPushButton* b : {findPrevious_, findNext_}) {
        b->setAutoDefault(false);
        find->addWidget(b);
    }

    connect(viewMode_, &QComboBox::currentIndexChanged, this, [this](int index) {
        monitor_.SetView(static_cast<MonitorView>(std::clamp(index, 0, 2)));
        Stream().Reset();
        RefreshDisplays();
    });
    connect(burstGap_, &QSpinBox::valueChanged, this, [this](int ms) {
        monitor_.SetBurstGap(static_cast<uint32_t>(ms));
        Stream().Refresh();
    });
    connect(pauseButton_, &QPushButton::toggled, this, [this](bool paused) {
        monitor_.SetPaused(paused);
        Stream().Refresh();
    });
    connect(clearButton_, &QPushButton::clicked, this, &PortAnalyzerWindow::OnClear);
    connect(captureButton_, &QPushButton::clicked, this, &PortAnalyzerWindow::OnCapture);
    connect(findBox_, &QLineEdit::returnPressed, this, [this] { OnFind(true); });
    connect(findNext_, &QPushButton::clicked, this, [this] { OnFind(true); });
    connect(findPrevious_, &QPushButton::clicked, this, [this] { OnFind(false); });
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this,
            [this] { OnFind(true); });
    connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this,
            [this] { OnFind(false); });
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        findBox_->setFocus();
        findBox_->selectAll();
    });
}

void PortAnalyzerWindow::Arrange() {
    ByteView& v = *view_;
    auto* selection = new QVBoxLayout(selectionFrame_);
    for (QWidget* w : {static_cast<QWidget*>(selStartLabel_), static_cast<QWidget*>(selStart_),
                       static_cast<QWidget*>(selCountLabel_), static_cast<QWidget*>(selCount_)})
        selection->addWidget(w);
    auto* counters = new QVBoxLayout;
    counters->addWidget(byteCountLabel_);
    counters->addWidget(byteCount_);
    counters->addSpacing(TwipsToPixels(150));
    counters->addWidget(selectionFrame_);
    counters->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(v.InputWidget(), 1);
    middle->addLayout(counters);
    auto* buttons = new QHBoxLayout;
    for (QWidget* b : {v.ClearButton(), analyzeButton_, saveButton_}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(v.QuitButton());
    auto* output = new QHBoxLayout(v.OutputFrame());
    output->addWidget(v.OutputBox(), 1);
    for (QWidget* b : {v.SendButton(), v.AsciiChartButton(), static_cast<QPushButton*>(dtrButton_),
                       static_cast<QPushButton*>(breakButton_)})
        output->addWidget(b);
    auto* all = new QVBoxLayout(&v);
    all->addWidget(monitorBar_);
    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(v.InputLabel());
    labelRow->addStretch(1);
    labelRow->addWidget(findBar_);
    all->addLayout(labelRow);
    all->addLayout(middle, 1);
    all->addLayout(buttons);
    all->addWidget(preInput_);
    all->addWidget(v.OutputFrame());

    // Wide enough for a whole row of the Timestamps view beside the counters.
    const QFontMetrics metrics(Stream().font());
    const int rowWidth = CellsOf(MonitorView::Timestamps, HexRowBytes - 1).Glyph + 4;
    resize(std::max(rowWidth * metrics.horizontalAdvance(QLatin1Char('0')) + TwipsToPixels(2400),
                    TwipsToPixels(11000)),
           TwipsToPixels(8400));
    setMinimumSize(TwipsToPixels(9000), TwipsToPixels(6600));
}

const std::string& PortAnalyzerWindow::OutputText() const { return view_->OutputText(); }

void PortAnalyzerWindow::SetOutputText(const std::string& text) { view_->SetOutputText(text); }

void PortAnalyzerWindow::OnTick() {
    if (unloaded_) return;
    std::string sent;
    poll_.BeforeDisplays(&sent);
    if (!sent.empty()) {
        monitor_.Sent(sent);
        Stream().Refresh();
    }
    // The Analyze guess may have changed how records end.
    monitor_.SetRecordEnds(MonitorRecordEnds(app_.Config()));
    RefreshDisplays();
    ReadAvailable();
}

void PortAnalyzerWindow::ReadAvailable() {
    // The device tells of arrivals also from inside a read of ours.
    if (unloaded_ || reading_) return;
    reading_ = true;
    std::string raw;
    const std::string shown = poll_.ReadInput(preInput_->isChecked(), &raw, ReadBudget);
    reading_ = false;
    if (raw.empty()) return;
    monitor_.Received(raw, shown);
    Stream().Refresh();
    // A device that keeps sending gets read again once the window has handled its events.
    if (raw.size() >= ReadBudget) more_->start();
}

void PortAnalyzerWindow::RefreshDisplays() {
    analyzeButton_->setEnabled(monitor_.Text().Size() > 0);
    byteCount_->setText(QString::number(monitor_.Text().End()));
    const auto [start, count] = SelectionBytes();
    selCount_->setText(QString::number(count));
    selStart_->setText(QString::number(static_cast<long long>(start) + 1));
}

std::string PortAnalyzerWindow::Shown() const { return monitor_.Text().Copy(0, monitor_.Text().End()); }

std::string PortAnalyzerWindow::Received() const { return monitor_.Captured().ReceivedBytes(); }

std::pair<int, int> PortAnalyzerWindow::SelectionBytes() const {
    const uint64_t from = Stream().SelectionStart(), to = Stream().SelectionEnd();
    const auto clamp = [](uint64_t v) { return static_cast<int>(std::min<uint64_t>(v, INT_MAX)); };
    return {clamp(from), clamp(to - from)};
}

void PortAnalyzerWindow::OnClear() {
    monitor_.Clear();
    Stream().Reset();
    RefreshDisplays();
    Stream().setFocus();
}

void PortAnalyzerWindow::OnSend() { app_.Serial().QueueOutput(view_->OutputText()); }

void PortAnalyzerWindow::CopySelection() {
    if (!Stream().HasSelection()) return;
    clipboard_.SetText(monitor_.CopyText(Stream().SelectionStart(), Stream().SelectionEnd()));
}

void PortAnalyzerWindow::OnFind(bool forward) {
    const std::string text = QStringToBytes(findBox_->text());
    if (text.empty()) {
        findBox_->setFocus();
        return;
    }
    // Next looks after the start of the selection, Previous before it.
    const uint64_t from = Stream().HasSelection() ? Stream().SelectionStart() + (forward ? 1 : 0)
                                                  : (forward ? monitor_.ShownBegin() : Stream().Caret());
    size_t length = 0;
    const auto at = monitor_.Find(text, from, forward, &length);
    if (!at) {
        app_.Beeper().Beep();
        return;
    }
    Stream().Select(*at, *at + length);
    RefreshDisplays();
}

void PortAnalyzerWindow::OnAnalyze() {
    const std::string shown = Shown();
    if (shown.empty()) {
        app_.Beeper().Beep();
        Stream().setFocus();
        return;
    }
    const InputAnalysis analysis = AnalyzeInput(shown);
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
    Stream().setFocus();
}

void PortAnalyzerWindow::OnDtr() { app_.Serial().PulseDTR(); }

void PortAnalyzerWindow::OnBreak() { app_.Serial().SendBreak(); }

void PortAnalyzerWindow::OnSaveReceived() { SaveReceivedBytes(app_.Prompts(), Received()); }

void PortAnalyzerWindow::OnCapture() { SaveCapture(app_.Prompts(), monitor_); }

void PortAnalyzerWindow::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    app_.Serial().SetInputArrived({});
    timer_->stop();
    more_->stop();
    app_.Serial().ClosePort();
}

void PortAnalyzerWindow::closeEvent(QCloseEvent* event) {
    Unload();  // lowers the lines and closes the port
    event->accept();
}

}  // namespace tessaron
