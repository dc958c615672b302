// The port analyzer: its own 50 ms tick on the open port, the input box with the byte counters
// and the selection position, the record structure guess, the line signals, and saving the
// received bytes to a file.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/application.h"
#include "setup/port_analyzer_poll.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tessaron {

class ByteView;
class Clipboard;

class PortAnalyzerWindow : public QMainWindow {
    Q_OBJECT
public:
    // The port is already open. `clipboard` null: the system clipboard.
    explicit PortAnalyzerWindow(Application& app, Clipboard* clipboard = nullptr, QWidget* parent = nullptr);
    ~PortAnalyzerWindow() override;

    ByteView& View() const { return *view_; }
    // The bytes composed in the output box.
    const std::string& OutputText() const;
    void SetOutputText(const std::string& text);

    void OnTick();
    void OnAnalyze();
    void OnDtr();
    void OnBreak();
    void OnClear();
    void OnSend();
    // Asks for a file and writes the received bytes to it, unchanged.
    void OnSaveReceived();
    // Copies the selected part of the input box (as the bytes it shows).
    void CopySelection();
    // Lowers DTR and RTS and closes the port (once).
    void Unload();

    // What the input box shows, one byte per character shown; and the bytes as received.
    const std::string& Shown() const { return shown_; }
    const std::string& Received() const { return received_; }
    // The selection of the input box as 0-based byte offset and byte count.
    std::pair<int, int> SelectionBytes() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Arrange();
    void AppendShown(const std::string& text);
    void RefreshDisplays();

    Application& app_;
    std::unique_ptr<Clipboard> ownClipboard_;
    Clipboard& clipboard_;
    PortAnalyzerPoll poll_;
    std::string shown_;
    std::string received_;
    // Where each shown byte starts in the input box's document.
    std::vector<int> docStart_;
    int docLength_ = 0;
    bool breakPending_ = false;  // a CR was shown; its line ends unless an LF follows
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
    QTimer* timer_ = nullptr;
};

}  // namespace tessaron
