// The runtime window: the activated configuration. It shows the run the program builds for it
// (the session and its data exchange), builds its boxes and buttons from the configuration,
// runs the session's 50 ms tick, offers suspend / resume / reset / quit, and hides into the
// notification area when minimized (where the system has one).
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/windows/runtime_layout.h"
#include "runtime/runtime_run.h"
#include "runtime/runtime_session.h"
#include "runtime/runtime_view.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTimer;

namespace tessaron {

class Clipboard;
class QtTickDriver;
class ItemBox;
class PlotWindow;
class RuntimeWindow;

// What the program plugs into the runtime window.
struct RuntimeWindowServices {
    // Required: builds the run the window shows (app/: the station), once, while the window
    // is being made; the program keeps it until the window is gone.
    std::function<RuntimeRun&(RuntimeWindow& window)> StartRun;
    std::vector<SessionParticipant*> Participants;  // more modules that take part in the session
    Clipboard* Clip = nullptr;                      // null: the system clipboard
    // Called once the controls exist and before the activation (Edit menu entries, ...).
    std::function<void(RuntimeWindow&)> Extend;
    // Whether minimizing hides into the notification area; default: when the system has one.
    std::function<bool()> TrayAvailable;
};

class RuntimeWindow : public QMainWindow, public RuntimeView {
    Q_OBJECT
public:
    // `setupLink` joins the setup window to the session (shown again on unload, ...).
    RuntimeWindow(Application& app, const RuntimeWindowServices& services, SessionParticipant* setupLink,
                  QWidget* parent = nullptr);
    ~RuntimeWindow() override;

    // Shows the window and performs the activation; starts the timer.
    void Load();

    Application& App() { return app_; }
    RuntimeSession& Session() { return *session_; }
    // The window's data-exchange server, links and command language.
    DataExchangeSession& DataExchange() { return *dde_; }
    // The clipboard the window copies to and pastes links from.
    Clipboard& Clip() { return *services_.Clip; }
    // True when Load() refused the activation (the window then closes itself).
    bool ActivationRefused() const { return refused_; }
    const RuntimeLayout& Layout() const { return layout_; }
    QMenu* EditMenu() const { return editMenu_; }
    // The raw text last given to field box i (1-based), and the record number box.
    std::string FieldText(int i) const;
    bool HiddenInTray() const { return hiddenInTray_; }

    // Menu commands and buttons.
    void OnSuspend();
    void OnResumeOne();
    void OnReset();
    void OnTimedOutput();
    void OnExit();
    void OnAbout();
    void OnTrayOpen();
    void OnTrayAbout();
    void OnCopy();
    // Edit menu: the enabled state of the link entries each time the menu opens, and the
    // entries for the command source and output buffer links.
    void OnEditMenu();
    void OnPasteCommandLink();
    void OnPasteBufferLink();
    void OnRefreshCommandLink();
    void OnRefreshBufferLink();
    void OnKillCommandLink();
    void OnKillBufferLink();
    // "Plot" (`PlotButton`, View > `mnuPlot`): opens or closes the live chart of a field.
    void SetPlotShown(bool shown);
    PlotWindow* Plot() const { return plot_.get(); }
    // Runs one tick now (the tick timer does this every 50 ms while the session needs it).
    void OnTick();
    // False while the tick sleeps because nothing can happen; any event starts it again.
    bool TickRunning() const;

    // "{CONFIG(": reads the file and activates this window afresh with its controls rebuilt
    // for the new configuration; the data-exchange topic stays.
    void ReloadConfiguration(const std::string& path);

    // Signals are named in camelBack, as the toolkit names its own.
    // NOLINTBEGIN(readability-identifier-naming)
signals:
    // Load() refused the activation; the window closes right after.
    void activationRefused(const QString& reason);
    // NOLINTEND(readability-identifier-naming)

public:
    // RuntimeView.
    void SetFieldText(int i, const std::string& text) override;
    std::string RecordNumberText() override;
    void SetRecordNumberText(const std::string& text) override;
    void SetCaption(const std::string& caption) override;
    void SetSuspendMenuCaption(const std::string& caption) override;
    void SetResumeOneVisible(bool visible) override;
    void SetTimedOutputMenuCaption(const std::string& caption) override;
    void SetTimedOutputMenuVisible(bool visible) override;
    void SetTimedOutputMenuEnabled(bool enabled) override;
    void SetDateTimeText(const std::string& text) override;
    void ShowPortStatus(const std::string& brief, const std::string& line) override;
    // A line in the status bar under the controls (the window grows by it once); `detail`
    // is its tooltip.
    void ShowStatusLine(const std::string& text, const std::string& detail);
    bool IsMinimized() override;
    void Minimize() override;
    void ShowNormalNoActivate() override;
    bool WindowPosition(int& leftTwips, int& topTwips) override;
    void MoveWindow(int leftTwips, int topTwips) override;
    void SetTopmost(bool topmost) override;
    void AddNotificationIcon(const std::string& toolTip) override;
    void RemoveNotificationIcon() override;
    void RebuildControls() override;
    void CloseWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildControls();
    QPushButton* MakeButton(const QString& name, const QString& caption, const TwipRect& where);
    ItemBox* MakeBox(const QString& name, const TwipRect& where);
    QLabel* MakeLabel(const QString& name, const QString& caption, const TwipRect& where,
                      Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    void ShowAboutBox();
    bool OpenKeystrokes(std::string& reason);
    void RefuseActivation(const std::string& reason);
    void ShowEditMenuAt(const QPoint& globalPos);
    bool TrayAvailable() const;
    void ApplyTopmost(bool topmost);
    void ShowCaption();
    void ReportDroppedInput();
    static QMargins& FrameSeen();
    void NoteFrame();

    Application& app_;
    RuntimeWindowServices services_;
    SessionParticipant* setupLink_;
    RuntimeLayout layout_;
    std::unique_ptr<Clipboard> ownClipboard_;
    RuntimeRun* run_ = nullptr;  // kept by the program, gone after the window
    RuntimeSession* session_ = nullptr;
    DataExchangeSession* dde_ = nullptr;
    std::unique_ptr<PlotWindow> plot_;  // only while the plot is open

    QWidget* central_ = nullptr;
    QtTickDriver* ticks_ = nullptr;
    std::string caption_;      // the session's caption
    std::string dropNotice_;   // " - N received bytes dropped", once input was lost
    uint64_t dropsShown_ = 0;  // the device's drop count dropNotice_ tells
    uint32_t dropShownAt_ = 0;
    std::vector<ItemBox*> fieldBoxes_;  // 1-based
    std::vector<std::string> fieldTexts_;
    std::string recordNumberText_;
    ItemBox* recordNumber_ = nullptr;
    ItemBox* dateTime_ = nullptr;
    QLabel* dateTimeLabel_ = nullptr;
    std::vector<QPushButton*> stringButtons_;  // 1-based
    QPushButton* dtrButton_ = nullptr;
    QPushButton* breakButton_ = nullptr;

    QMenu* editMenu_ = nullptr;
    QAction* editCopy_ = nullptr;
    QAction* ddePaste_ = nullptr;
    QAction* ddePasteBuffer_ = nullptr;
    QAction* ddeRefresh_ = nullptr;
    QAction* ddeRefreshBuffer_ = nullptr;
    QAction* ddeKill_ = nullptr;
    QAction* ddeKillBuffer_ = nullptr;
    QAction* suspendMenu_ = nullptr;
    QAction* resume1_ = nullptr;
    QAction* tOutCtrl_ = nullptr;
    QAction* plotMenu_ = nullptr;
    QPushButton* plotButton_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
    QMenu* popup_ = nullptr;

    bool hiddenInTray_ = false;
    bool topmost_ = false;
    bool closing_ = false;
    bool refused_ = false;
};

}  // namespace tessaron
