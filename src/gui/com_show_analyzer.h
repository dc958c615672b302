// The port analyzer arrangement of the ComShow window: its own 50 ms tick on the open port,
// the input box with the byte counters and the selection position, the record structure
// guess, the line signals, and saving the received bytes to a file.
#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "setup/port_analyzer_poll.h"

class QLabel;
class QPushButton;

namespace tessaron {

class ComShow;

class PortAnalyzerPart : public QObject {
    Q_OBJECT
public:
    // Arranges `window` as the port analyzer and starts its timer; the port is already open.
    explicit PortAnalyzerPart(ComShow& window);
    ~PortAnalyzerPart() override;

    void Timer1_Timer();
    void AnalyzeButton_Click();
    void DTRButton_Click();
    void Command1_Click();  // Break
    void BufferClear();
    // Asks for a file and writes the received bytes to it, unchanged.
    void SaveReceivedButton_Click();
    bool WriteReceived(const std::string& path) const;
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arrange();
    void AppendShown(const std::string& text);
    void RefreshDisplays();

    ComShow& w_;
    PortAnalyzerPoll poll_;
    std::string shown_;
    std::string received_;
    // Where each shown byte starts in the input box's document.
    std::vector<int> docStart_;
    int docLength_ = 0;
    bool breakPending_ = false;  // a CR was shown; its line ends unless an LF follows
    bool unloaded_ = false;
    QPushButton* saveButton_ = nullptr;
};

}  // namespace tessaron
