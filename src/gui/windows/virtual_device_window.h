// The virtual serial device of Virtual Instrument Mode: text sent from it is what the runtime
// window reads, and what the runtime window transmits shows in its input box.
#pragma once

#include <QMainWindow>
#include <string>

#include "runtime/application.h"
#include "serial/virtual_device_display.h"

namespace tessaron {

class ByteView;

class VirtualDeviceWindow : public QMainWindow, public VirtualDeviceDisplay {
    Q_OBJECT
public:
    explicit VirtualDeviceWindow(Application& app, QWidget* parent = nullptr);
    ~VirtualDeviceWindow() override;

    ByteView& View() const { return *view_; }
    // The bytes composed in the output box.
    const std::string& OutputText() const;
    void SetOutputText(const std::string& text);

    // Send: the output text becomes the runtime window's input.
    void OnSend();
    void OnQuit();

    // VirtualDeviceDisplay: what Tessaron transmits.
    void AppendDisplayText(const std::string& text) override;

    // Signals are named in camelBack, as the toolkit names its own.
    // NOLINTBEGIN(readability-identifier-naming)
signals:
    // The user quit the device; the runtime window is to unload.
    void quitRequested();
    // NOLINTEND(readability-identifier-naming)

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Application& app_;
    ByteView* view_ = nullptr;
    bool quitting_ = false;
};

}  // namespace tessaron
