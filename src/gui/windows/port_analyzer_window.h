// The port analyzer: its own 50 ms tick on the open port, the input box with the byte counters
// and the selection position, the record structure guess, the line signals, and the monitor:
// the received and sent bytes as text, as hex or line by line with their times, pause, clear,
// find and the capture of the session to a file. Bytes are read as soon as the device says
// they have arrived (so their times are right to the millisecond) and on every tick.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <utility>

#include "monitor/port_monitor.h"
#include "runtime/application.h"
#include "setup/port_analyzer_poll.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace tessaron {

class ByteView;
class Clipboard;
class StreamView;

class PortAnalyzerWindow : public QMainWindow {
    Q_OBJECT
public:
    // At most this much is read at once; the rest after the event loop has had its turn.
    static constexpr size_t ReadBudget = size_t{1} << 20;

    // The port is already open. `clipboard` null: the system clipboard. `limits`: how much
    // the monitor keeps (tests make it small).
    explicit PortAnalyzerWindow(Application& app, Clipboard* clipboard = nullptr, QWidget* parent = nullptr,
                                MonitorLimits limits = {});
    ~PortAnalyzerWindow() override;

    ByteView& View() const { return *view_; }
    StreamView& Stream() const;
    PortMonitor& Monitor() { return monitor_; }
    // The bytes composed in the output box.
    const std::string& OutputText() const;
    void SetOutputText(const std::string& text);

    void OnTick();
    // Reads what has arrived (at most ReadBudget; the rest soon after).
    void ReadAvailable();
    void OnAnalyze();
    void OnDtr();
    void OnBreak();
    void OnClear();
    void OnSend();
    // Asks for a file and writes the received bytes to it, unchanged.
    void OnSaveReceived();
    // "Capture...": the received bytes, or the timestamped hex text for a ".txt" name.
    void OnCapture();
    void OnFind(bool forward);
    // Copies the selected part of the input box (as the bytes it shows, or the rows of hex).
    void CopySelection();
    // Lowers DTR and RTS and closes the port (once).
    void Unload();

    // What the Text view holds (one byte per character shown), and the bytes as received.
    std::string Shown() const;
    std::string Received() const;
    // The selection of the input box as byte offset and byte count in the view's stream.
    std::pair<int, int> SelectionBytes() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMonitorBar();
    void Arrange();
    void RefreshDisplays();

    Application& app_;
    std::unique_ptr<Clipboard> ownClipboard_;
    Clipboard& clipboard_;
    PortAnalyzerPoll poll_;
    PortMonitor monitor_;
    bool reading_ = false;
    bool unloaded_ = false;

    ByteView* view_ = nullptr;
    QLabel* byteCountLabel_ = nullptr;
    QLineEdit* byteCount_ = nullptr;
    QGroupBox* selectionFrame_ = nullptr;
    QLabel* selStartLabel_ = nullptr;
    QLineEdit* selStart_ = nullptr;
    QLabel* selCountLabel_ = nullptr;
    QLineEdit* selCount_ = nullptr;
    QPushButton* analyzeButton_ = nullptr;
    QCheckBox* preInput_ = nullptr;
    QPushButton* dtrButton_ = nullptr;
    QPushButton* breakButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QWidget* monitorBar_ = nullptr;
    QWidget* findBar_ = nullptr;
    QComboBox* viewMode_ = nullptr;
    QSpinBox* burstGap_ = nullptr;
    QPushButton* pauseButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* captureButton_ = nullptr;
    QLineEdit* findBox_ = nullptr;
    QPushButton* findNext_ = nullptr;
    QPushButton* findPrevious_ = nullptr;
    QTimer* timer_ = nullptr;
    QTimer* more_ = nullptr;
};

}  // namespace tessaron
