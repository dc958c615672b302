#include "gui/windows/runtime_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "config/config_file.h"
#include "config/fill_in.h"
#include "config/modes.h"
#include "config/name_tables.h"
#include "gui/app_icon.h"
#include "gui/dialogs/about_box.h"
#include "gui/twips.h"
#include "gui/widgets/caption_room.h"
#include "gui/widgets/item_box.h"
#include "gui/windows/plot_window.h"
#include "gui/windows/window_placement.h"
#include "platform/qt/qt_byte_text.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_tick_driver.h"
#include "ports/text_translator.h"
#include "runtime/timed_output.h"
#include "transfer/dde/dde_names.h"

namespace tessaron {
namespace {

// The frame around the client area before the window manager has told its real size.
constexpr int AssumedTitleBarHeight = 24;
constexpr int AssumedFrameBorder = 2;

QRect ToPixels(const TwipRect& r) { return TwipsRect(r.Left, r.Top, r.Width, r.Height); }

}  // namespace

RuntimeWindow::RuntimeWindow(Application& app, const RuntimeWindowServices& services,
                             SessionParticipant* setupLink, QWidget* parent)
    : QMainWindow(parent), app_(app), services_(services), setupLink_(setupLink) {
    setObjectName("Ostrel");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(TessaronIcon());
    if (!services_.Clip) {
        ownClipboard_ = std::make_unique<QtClipboard>();
        services_.Clip = ownClipboard_.get();
    }
    layout_ = ComputeRuntimeLayout(app_.Config());
    BuildMenus();
    BuildControls();

    run_ = &services_.StartRun(*this);
    session_ = &run_->Session();
    dde_ = &run_->DataExchange();
    for (auto* participant : services_.Participants) session_->AddParticipant(*participant);
    if (setupLink_) session_->AddParticipant(*setupLink_);

    ticks_ = new QtTickDriver(
        *session_, app_.Time(), [this] { ReportDroppedInput(); }, this);

    if (services_.Extend) services_.Extend(*this);
}

RuntimeWindow::~RuntimeWindow() {
    ticks_->Stop();
    plot_.reset();  // leaves the session
    if (!session_->IsUnloaded()) session_->Unload();
    if (tray_) tray_->hide();
}

void RuntimeWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MenuBar");

    editMenu_ = bar->addMenu(tr("&Edit"));
    editMenu_->setObjectName("EditMenu");
    editCopy_ = editMenu_->addAction(tr("&Copy"), this, &RuntimeWindow::OnCopy);
    editCopy_->setObjectName("EditCopy");
    editMenu_->addSeparator()->setObjectName("EditSeparator1");
    ddePaste_ = editMenu_->addAction(tr("&Paste Command Link"), this, &RuntimeWindow::OnPasteCommandLink);
    ddePaste_->setObjectName("DDEPaste");
    ddeRefresh_ =
        editMenu_->addAction(tr("&Refresh Command Link"), this, &RuntimeWindow::OnRefreshCommandLink);
    ddeRefresh_->setObjectName("DDERefresh");
    ddeKill_ = editMenu_->addAction(tr("&Terminate Command Link"), this, &RuntimeWindow::OnKillCommandLink);
    ddeKill_->setObjectName("DDEKill");
    editMenu_->addSeparator()->setObjectName("EditSeparator2");
    ddePasteBuffer_ =
        editMenu_->addAction(tr("Paste &Output Buffer Link"), this, &RuntimeWindow::OnPasteBufferLink);
    ddePasteBuffer_->setObjectName("DDEPasteBuffer");
    ddeRefreshBuffer_ =
        editMenu_->addAction(tr("Refresh Output &Buffer Link"), this, &RuntimeWindow::OnRefreshBufferLink);
    ddeRefreshBuffer_->setObjectName("DDERefreshBuffer");
    ddeKillBuffer_ =
        editMenu_->addAction(tr("Terminate Output Buffer &Link"), this, &RuntimeWindow::OnKillBufferLink);
    ddeKillBuffer_->setObjectName("DDEKillBuffer");
    for (QAction* entry :
         {ddePaste_, ddeRefresh_, ddeKill_, ddePasteBuffer_, ddeRefreshBuffer_, ddeKillBuffer_})
        entry->setEnabled(false);
    connect(editMenu_, &QMenu::aboutToShow, this, &RuntimeWindow::OnEditMenu);

    QMenu* view = bar->addMenu(tr("&View"));
    view->setObjectName("mnuView");
    plotMenu_ = view->addAction(tr("&Plot"));
    plotMenu_->setObjectName("mnuPlot");
    plotMenu_->setCheckable(true);
    connect(plotMenu_, &QAction::toggled, this, &RuntimeWindow::SetPlotShown);
    // The plot's button sits at the end of the menu bar, so the window keeps its layout.
    plotButton_ = new QPushButton(tr("Plot"), bar);
    plotButton_->setObjectName("PlotButton");
    plotButton_->setCheckable(true);
    plotButton_->setFocusPolicy(Qt::NoFocus);
    plotButton_->setToolTip(tr("A live chart of a field, with its statistics"));
    plotButton_->setFont(CompactFont());
    connect(plotButton_, &QPushButton::toggled, this, &RuntimeWindow::SetPlotShown);
    bar->setCornerWidget(plotButton_, Qt::TopRightCorner);

    QMenu* quit = bar->addMenu(tr("&Quit"));
    quit->setObjectName("QuitMenu");
    suspendMenu_ = quit->addAction(TextToQString(TranslateText("Runtime", SuspendMenuCaption)), this,
                                   &RuntimeWindow::OnSuspend);
    suspendMenu_->setObjectName("SuspendMenu");
    resume1_ = quit->addAction(tr("Resume For &One Record"), this, &RuntimeWindow::OnResumeOne);
    resume1_->setObjectName("Resume1");
    resume1_->setVisible(false);
    quit->addAction(tr("&Reset Tessaron"), this, &RuntimeWindow::OnReset)->setObjectName("MReset");
    quit->addSeparator()->setObjectName("QuitSeparator");
    tOutCtrl_ = quit->addAction(TextToQString(TranslateText("Runtime", DisableTimedOutputCaption)), this,
                                &RuntimeWindow::OnTimedOutput);
    tOutCtrl_->setObjectName("TOutCtrl");
    quit->addAction(tr("&Quit"), this, &RuntimeWindow::OnExit)->setObjectName("ExitMenu");

    QAction* about = bar->addAction(tr("&About..."), this, &RuntimeWindow::OnAbout);
    about->setObjectName("MAbout");

    popup_ = new QMenu(this);
    popup_->setObjectName("mnuPopup");
    popup_->addAction(tr("&Open Tessaron"), this, &RuntimeWindow::OnTrayOpen)->setObjectName("mnuOpen");
    QAction* popupAbout = popup_->addAction(tr("&About Tessaron"), this, &RuntimeWindow::OnTrayAbout);
    popupAbout->setObjectName("mnuAbout");
    popup_->setDefaultAction(popupAbout);
}

QPushButton* RuntimeWindow::MakeButton(const QString& name, const QString& caption, const TwipRect& where) {
    auto* button = new QPushButton(caption, central_);
    button->setObjectName(name);
    button->setGeometry(ToPixels(where));
    button->setAutoDefault(false);
    button->installEventFilter(this);
    return button;
}

ItemBox* RuntimeWindow::MakeBox(const QString& name, const TwipRect& where) {
    auto* box = new ItemBox(central_);
    box->setObjectName(name);
    box->setGeometry(ToPixels(where));
    box->setTextMargins(1, 0, 1, 0);
    connect(box, &ItemBox::focusEntered, this, [this] { editCopy_->setEnabled(true); });
    connect(box, &ItemBox::editMenuRequested, this, &RuntimeWindow::ShowEditMenuAt);
    return box;
}

QLabel* RuntimeWindow::MakeLabel(const QString& name, const QString& caption, const TwipRect& where,
                                 Qt::Alignment align) {
    auto* label = new QLabel(caption, central_);
    label->setObjectName(name);
    label->setGeometry(ToPixels(where));
    label->setAlignment(align);
    return label;
}

void RuntimeWindow::BuildControls() {
    const Configuration& config = app_.Config();
    central_ = new QWidget(this);
    central_->setObjectName("RuntimeArea");
    central_->setFont(CompactFont());
    setCentralWidget(central_);

    dtrButton_ = MakeButton("DTRToggleButton", tr("&DTR~"), layout_.DtrButton);
    dtrButton_->setVisible(layout_.DtrVisible);
    connect(dtrButton_, &QPushButton::clicked, this, [this] {
        session_->OnDtrToggleButton();
        ticks_->Wake();
    });
    breakButton_ = MakeButton("BreakButton", tr("&Break"), layout_.BreakButton);
    breakButton_->setVisible(layout_.BreakVisible);
    connect(breakButton_, &QPushButton::clicked, this, [this] {
        session_->OnBreakButton();
        ticks_->Wake();
    });

    stringButtons_.assign(Configuration::MaxStrings + 1, nullptr);
    for (int n = 1; n <= Configuration::MaxStrings; ++n) {
        const bool shown = std::find(layout_.VisibleStrings.begin(), layout_.VisibleStrings.end(), n) !=
                           layout_.VisibleStrings.end();
        auto* button = MakeButton(QString("StringButton%1").arg(n), TextToQString(config.StringCaption[n]),
                                  layout_.StringButtons[static_cast<size_t>(n)]);
        button->setVisible(shown);
        connect(button, &QPushButton::clicked, this, [this, n] {
            session_->OnStringButton(n);
            ticks_->Wake();
        });
        stringButtons_[static_cast<size_t>(n)] = button;
    }

    QLabel* heading = MakeLabel("Label1", tr("Input Field(s)"), layout_.Heading);
    QLabel* recordLabel =
        MakeLabel("Label2", tr("Record #"), layout_.RecordLabel, Qt::AlignRight | Qt::AlignVCenter);
    recordNumber_ = MakeBox("RecordNumber", layout_.RecordBox);
    recordLabel->setBuddy(recordNumber_);
    recordNumber_->setAccessibleName(tr("Record number"));
    recordNumber_->setProperty("Tag", QString("RecordNumber"));
    dateTimeLabel_ =
        MakeLabel("DDEClient", tr("Date/Time:"), layout_.DateTimeLabel, Qt::AlignRight | Qt::AlignVCenter);
    dateTime_ = MakeBox("DateTime", layout_.DateTimeBox);
    dateTimeLabel_->setBuddy(dateTime_);
    dateTime_->setProperty("Tag", QString("DateTime"));
    dateTimeLabel_->setVisible(config.ShowDateTime);
    dateTime_->setVisible(config.ShowDateTime);

    const int numFields = static_cast<int>(layout_.FieldBoxes.size()) - 1;
    fieldBoxes_.assign(static_cast<size_t>(numFields) + 1, nullptr);
    fieldTexts_.assign(static_cast<size_t>(numFields) + 1, std::string());
    QWidget* previous = nullptr;
    for (int i = 1; i <= numFields; ++i) {
        QLabel* number =
            MakeLabel(QString("FieldLabel%1").arg(i), QString::number(i),
                      layout_.FieldLabels[static_cast<size_t>(i)], Qt::AlignRight | Qt::AlignVCenter);
        ItemBox* box = MakeBox(QString("Field%1").arg(i), layout_.FieldBoxes[static_cast<size_t>(i)]);
        number->setBuddy(box);
        box->setAccessibleName(tr("Field %1").arg(i));
        box->setProperty("Tag", QString("Field(%1)").arg(i));
        if (previous) setTabOrder(previous, box);
        previous = box;
        fieldBoxes_[static_cast<size_t>(i)] = box;
    }

    // The receiving boxes of the two client links; never shown. The links hand their data
    // straight to the command language and the output queue, so the boxes stay empty.
    for (const auto& [name, shown] : {std::pair{"OutputBuffer", tr("Output buffer link")},
                                      std::pair{"CommandBuffer", tr("Command link")}}) {
        auto* hidden = new QLineEdit(central_);
        hidden->setObjectName(name);
        hidden->setAccessibleName(shown);
        hidden->hide();
    }

    // A translated caption that needs more room than the plan gave the English one gets it:
    // the top line moves right as far, and the window grows by what it then lacks.
    const auto shown = [this](std::initializer_list<QWidget*> row) {
        std::vector<QWidget*> visible;
        for (QWidget* w : row)
            if (w->isVisibleTo(central_)) visible.push_back(w);
        return visible;
    };
    WidenForCaptions(shown({dtrButton_, breakButton_}));
    const int topRight =
        WidenForCaptions(shown({heading, recordLabel, recordNumber_, dateTimeLabel_, dateTime_})) +
        TwipsToPixels(100);
    central_->setFixedSize(std::max(TwipsToPixels(layout_.ClientWidth), topRight),
                           TwipsToPixels(layout_.ClientHeight));
    setFixedSize(central_->width(), central_->height() + menuBar()->sizeHint().height());
    if (fieldBoxes_.size() > 1) fieldBoxes_[1]->setFocus();
}

void RuntimeWindow::Load() {
    std::string reason;
    if (!OpenKeystrokes(reason)) {
        RefuseActivation(reason);
        return;
    }
    // Activated before it is shown, so the window appears at its stored place at once.
    run_->Activate();
    if (!hiddenInTray_ && !isVisible()) show();
    ticks_->Start();
}

std::string RuntimeWindow::FieldText(int i) const {
    if (i < 1 || i >= static_cast<int>(fieldTexts_.size())) return {};
    return fieldTexts_[static_cast<size_t>(i)];
}

void RuntimeWindow::SetPlotShown(bool shown) {
    if (shown == (plot_ != nullptr)) return;
    if (shown) {
        plot_ = std::make_unique<PlotWindow>(app_, *session_, this);
        connect(plot_.get(), &PlotWindow::closed, this, [this] {
            // From the plot's own close: it goes once its close has finished.
            QTimer::singleShot(0, this, [this] { SetPlotShown(false); });
        });
        plot_->show();
    } else {
        plot_.reset();
    }
    const QSignalBlocker menu(plotMenu_), button(plotButton_);
    plotMenu_->setChecked(shown);
    plotButton_->setChecked(shown);
}

void RuntimeWindow::OnTick() { ticks_->Tick(); }

bool RuntimeWindow::TickRunning() const { return ticks_->Running() && !ticks_->Sleeping(); }

// Bytes the device had to drop because its input buffer was full: the caption says how many,
// updated at most once per second.
void RuntimeWindow::ReportDroppedInput() {
    const uint64_t dropped = app_.Serial().DroppedInput();
    if (dropped == dropsShown_) return;
    const uint32_t now = app_.Time().TickCount();
    if (dropped > dropsShown_ && dropsShown_ != 0 && now - dropShownAt_ < 1000) return;
    dropsShown_ = dropped;
    dropShownAt_ = now;
    dropNotice_ =
        dropped == 0 ? std::string() : tr(" - %1 received bytes dropped").arg(dropped).toStdString();
    ShowCaption();
}

// Each command may leave work for the tick (input to read again, output, timed output), so
// it starts a sleeping tick.
void RuntimeWindow::OnSuspend() {
    session_->SuspendToggle();
    ticks_->Wake();
}
void RuntimeWindow::OnResumeOne() {
    session_->ResumeForOneRecord();
    ticks_->Wake();
}
void RuntimeWindow::OnReset() {
    session_->Reset();
    ticks_->Wake();
}
void RuntimeWindow::OnTimedOutput() {
    session_->ToggleTimedOutput();
    ticks_->Wake();
}
void RuntimeWindow::OnExit() { session_->Quit(); }

void RuntimeWindow::ShowAboutBox() {
    AboutBox about(AboutBox::Use::Dialog, this);
    about.exec();
}

void RuntimeWindow::OnAbout() { ShowAboutBox(); }
void RuntimeWindow::OnTrayAbout() { ShowAboutBox(); }

void RuntimeWindow::OnTrayOpen() {
    hiddenInTray_ = false;
    showNormal();
    ApplyTopmost(topmost_);
    raise();
    activateWindow();
}

// Send Keystrokes needs its keystroke target before the first activation; a reload into that
// mode opens it itself.
bool RuntimeWindow::OpenKeystrokes(std::string& reason) {
    reason = run_->Prepare();
    return reason.empty();
}

// The window is never shown: the refusal is told and the window closes from the event loop,
// so that whoever showed it has finished (the setup window, the virtual device) first.
void RuntimeWindow::RefuseActivation(const std::string& reason) {
    refused_ = true;
    QTimer::singleShot(0, this, [this, reason] {
        Message message;
        message.Text = reason;
        message.Title = tr("Tessaron Error").toStdString();
        message.Icon = MessageIcon::Exclamation;
        message.Detail =
            tr("The configuration is not activated. Choose another transfer mode, or run Tessaron on an "
               "X11 desktop to send keystrokes.")
                .toStdString();
        app_.Prompts().ShowMessage(message);
        emit activationRefused(QString::fromStdString(reason));
        close();
    });
}

void RuntimeWindow::ReloadConfiguration(const std::string& path) { session_->Reload(path); }

void RuntimeWindow::RebuildControls() {
    const Configuration& config = app_.Config();
    // The old controls may be on the call stack (a command arriving during a tick): they go
    // from the event loop.
    QWidget* old = takeCentralWidget();
    old->hide();
    old->deleteLater();
    fieldBoxes_.clear();
    stringButtons_.clear();
    recordNumberText_.clear();
    layout_ = ComputeRuntimeLayout(config);
    BuildControls();
}

// The focused box's text, and for an item box also its paste-link "Tessaron|topic!item".
void RuntimeWindow::OnCopy() {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!box || box->window() != this) return;
    std::string text = QStringToBytes(box->text());
    if (box == recordNumber_) text = recordNumberText_;
    for (size_t i = 1; i < fieldBoxes_.size(); ++i)
        if (fieldBoxes_[i] == box) text = fieldTexts_[i];  // the bytes, not their display form
    const QVariant tag = box->property("Tag");
    if (qobject_cast<ItemBox*>(box) && tag.isValid()) {
        services_.Clip->SetTextAndLink(
            text, ServerLinkText(dde_->Server().Topic(), QStringToBytes(tag.toString())));
        return;
    }
    services_.Clip->SetText(text);
}

void RuntimeWindow::OnEditMenu() {
    const EditMenuState state = dde_->MenuState();
    ddePaste_->setEnabled(state.PasteCommand);
    ddePasteBuffer_->setEnabled(state.PasteBuffer);
    ddeRefresh_->setEnabled(state.RefreshCommand);
    ddeRefreshBuffer_->setEnabled(state.RefreshBuffer);
    ddeKill_->setEnabled(state.TerminateCommand);
    ddeKillBuffer_->setEnabled(state.TerminateBuffer);
}

// The links are made by the next tick, never inside the menu handler.
void RuntimeWindow::OnPasteCommandLink() {
    dde_->Links().PasteLink(LinkKind::Command, services_.Clip->Link());
    ticks_->Wake();
}
void RuntimeWindow::OnPasteBufferLink() {
    dde_->Links().PasteLink(LinkKind::OutputBuffer, services_.Clip->Link());
    ticks_->Wake();
}
void RuntimeWindow::OnRefreshCommandLink() {
    dde_->Links().Refresh(LinkKind::Command);
    ticks_->Wake();
}
void RuntimeWindow::OnRefreshBufferLink() {
    dde_->Links().Refresh(LinkKind::OutputBuffer);
    ticks_->Wake();
}
void RuntimeWindow::OnKillCommandLink() {
    dde_->Links().Terminate(LinkKind::Command);
    ticks_->Wake();
}
void RuntimeWindow::OnKillBufferLink() {
    dde_->Links().Terminate(LinkKind::OutputBuffer);
    ticks_->Wake();
}

void RuntimeWindow::ShowEditMenuAt(const QPoint& globalPos) { editMenu_->popup(globalPos); }

void RuntimeWindow::SetFieldText(int i, const std::string& text) {
    if (i < 1 || i >= static_cast<int>(fieldBoxes_.size())) return;
    fieldTexts_[static_cast<size_t>(i)] = text;
    fieldBoxes_[static_cast<size_t>(i)]->setText(BytesToQString(DisplayNotation(text)));
    fieldBoxes_[static_cast<size_t>(i)]->setCursorPosition(0);
}

std::string RuntimeWindow::RecordNumberText() { return recordNumberText_; }

void RuntimeWindow::SetRecordNumberText(const std::string& text) {
    recordNumberText_ = text;
    recordNumber_->setText(BytesToQString(text));
}

void RuntimeWindow::SetCaption(const std::string& caption) {
    caption_ = caption;
    ShowCaption();
    if (plot_) plot_->CaptionChanged(caption_);
}

void RuntimeWindow::ShowCaption() {
    const std::string caption = caption_ + dropNotice_;
    setWindowTitle(TextToQString(caption));
    if (tray_) tray_->setToolTip(TextToQString(CutText(caption, 63)));
}

void RuntimeWindow::SetSuspendMenuCaption(const std::string& caption) {
    suspendMenu_->setText(TextToQString(caption));
}
void RuntimeWindow::SetResumeOneVisible(bool visible) { resume1_->setVisible(visible); }
void RuntimeWindow::SetTimedOutputMenuCaption(const std::string& caption) {
    tOutCtrl_->setText(TextToQString(caption));
}
void RuntimeWindow::SetTimedOutputMenuVisible(bool visible) { tOutCtrl_->setVisible(visible); }
void RuntimeWindow::SetTimedOutputMenuEnabled(bool enabled) { tOutCtrl_->setEnabled(enabled); }
void RuntimeWindow::SetDateTimeText(const std::string& text) { dateTime_->setText(TextToQString(text)); }

void RuntimeWindow::ShowPortStatus(const std::string& brief, const std::string& line) {
    ShowStatusLine(brief, line);
}

void RuntimeWindow::ShowStatusLine(const std::string& text, const std::string& detail) {
    QStatusBar* status = statusBar();
    status->setObjectName("StatusBar");
    status->showMessage(TextToQString(text));
    status->setToolTip(TextToQString(detail));
    // The window has a fixed size: it grows by the status line once.
    const int height = central_->height() + menuBar()->sizeHint().height() + status->sizeHint().height();
    if (this->height() < height) setFixedSize(central_->width(), height);
}

bool RuntimeWindow::IsMinimized() { return hiddenInTray_ || isMinimized(); }

bool RuntimeWindow::TrayAvailable() const {
    if (services_.TrayAvailable) return services_.TrayAvailable();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

// With a notification area the window hides and leaves only its icon, also when the
// activation minimizes it before the icon is added (the activation adds it next).
void RuntimeWindow::Minimize() {
    if (TrayAvailable()) {
        hiddenInTray_ = true;
        hide();
        return;
    }
    showMinimized();
}

void RuntimeWindow::ShowNormalNoActivate() {
    hiddenInTray_ = false;
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    showNormal();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

// The position saved and restored is the client area's (below the title bar): the window
// manager's frame is known only once the window is on screen, and a frame position given
// before that would put the client area, not the frame, at the stored place.
bool RuntimeWindow::WindowPosition(int& leftTwips, int& topTwips) {
    if (refused_) return false;  // never placed: the stored position stays
    NoteFrame();
    const QPoint p = geometry().topLeft();
    leftTwips = PixelsToTwips(p.x());
    topTwips = PixelsToTwips(p.y());
    return true;
}

void RuntimeWindow::MoveWindow(int leftTwips, int topTwips) {
    const QRect stored(TwipsToPixels(leftTwips), TwipsToPixels(topTwips), width(), height());
    NoteFrame();
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
    setGeometry(QRect(PlaceOnScreens(stored, FrameSeen(), screens), size()));
}

// The window manager's frame as last seen around a runtime window of this run; a common
// title bar and border before any was seen.
QMargins& RuntimeWindow::FrameSeen() {
    static QMargins seen(AssumedFrameBorder, AssumedTitleBarHeight, AssumedFrameBorder, AssumedFrameBorder);
    return seen;
}

// Read from the native window, which follows the window manager's _NET_FRAME_EXTENTS: the
// widget's frameGeometry() keeps the margins of its last move or resize, and when the extents
// arrive after the last configure of the mapping, that is no frame at all.
void RuntimeWindow::NoteFrame() {
    if (!isVisible() || !windowHandle()) return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.top() <= 0) return;  // not framed (yet)
    FrameSeen() = frame;
}

void RuntimeWindow::ApplyTopmost(bool topmost) {
    const bool current = (windowFlags() & Qt::WindowStaysOnTopHint) != 0;
    if (current == topmost) return;
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (wasVisible) show();  // changing the flags hides the window
}

void RuntimeWindow::SetTopmost(bool topmost) {
    topmost_ = topmost;
    if (!IsMinimized()) ApplyTopmost(topmost);
}

void RuntimeWindow::AddNotificationIcon(const std::string& toolTip) {
    if (!TrayAvailable()) return;
    if (!tray_) {
        tray_ = new QSystemTrayIcon(TessaronIcon(), this);
        tray_->setObjectName("NotifyIcon");
        tray_->setContextMenu(popup_);
        connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::DoubleClick) ShowAboutBox();
        });
    }
    tray_->setToolTip(TextToQString(toolTip));
    tray_->show();
}

void RuntimeWindow::RemoveNotificationIcon() {
    if (tray_) tray_->hide();
}

void RuntimeWindow::CloseWindow() { close(); }

void RuntimeWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    ticks_->Stop();
    SetPlotShown(false);
    if (!session_->IsUnloaded()) session_->Unload();
    event->accept();
}

void RuntimeWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if (isMinimized()) {
        // Hidden windows stay below everything; the hint comes back on restore.
        if (TrayAvailable() && tray_ && !closing_) {
            hiddenInTray_ = true;
            QTimer::singleShot(0, this, [this] {
                if (hiddenInTray_) hide();
            });
        }
    } else if (!hiddenInTray_) {
        ApplyTopmost(topmost_);
    }
}

bool RuntimeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && qobject_cast<QPushButton*>(watched)) editCopy_->setEnabled(false);
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tessaron
