// The window that is either the port analyzer or, in Virtual Instrument Mode, the virtual
// serial device: text sent from it is what the runtime window reads, and what the runtime
// window transmits shows in its input box. Each arrangement has its own setup function.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

#include "runtime/application.h"
#include "serial/virtual_device_display.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tessaron {

class PortAnalyzerPart;

class ComShow : public QMainWindow, public VirtualDeviceDisplay {
    Q_OBJECT
public:
    enum class Arrangement { PortAnalyzer, VirtualDevice };

    ComShow(Application& app, Arrangement arrangement, QWidget* parent = nullptr);
    ~ComShow() override;

    Arrangement Kind() const { return arrangement_; }
    // The port analyzer's own part (null in the virtual device arrangement).
    PortAnalyzerPart* Analyzer() const { return analyzer_.get(); }

    // The raw characters composed in `OutputBuffer` (codes 0..255).
    const std::string& OutputText() const { return outputText_; }
    void SetOutputText(const std::string& text);

    void SendButton_Click();
    void BufferClearButton_Click();
    void QuitButton_Click();

    // VirtualDeviceDisplay: what Tessaron transmits.
    void AppendDisplayText(const std::string& text) override;

signals:
    // Virtual Instrument Mode: the user quit the device; the runtime window is to unload.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildEditMenu();
    void ArrangeVirtualDevice();
    void OutputEdited(const QString& text);

    Application& app_;
    Arrangement arrangement_;
    std::string outputText_;

    QWidget* central_ = nullptr;
    QPlainTextEdit* buffer_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* bufByteCount_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QLineEdit* selStartPosition_ = nullptr;
    QLineEdit* selByteCount_ = nullptr;
    QPushButton* bufferClearButton_ = nullptr;
    QPushButton* analyzeButton_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QLineEdit* outputBuffer_ = nullptr;
    QPushButton* sendButton_ = nullptr;
    QPushButton* asciiChartButton_ = nullptr;
    QPushButton* dtrButton_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    QTimer* timer_ = nullptr;
    QMenu* mnuEdit_ = nullptr;
    bool quitting_ = false;
    // The port analyzer arrangement lives in com_show_analyzer.cpp.
    friend class PortAnalyzerPart;
    std::unique_ptr<PortAnalyzerPart> analyzer_;
};

}  // namespace tessaron
