#include "gui/windows/virtual_device_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "gui/app_icon.h"
#include "gui/twips.h"
#include "gui/widgets/byte_view.h"
#include "gui/widgets/caption_room.h"
#include "gui/widgets/control_char_box.h"

namespace tessaron {

VirtualDeviceWindow::VirtualDeviceWindow(Application& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    setObjectName("ComShow");
    setWindowIcon(TessaronIcon());
    setWindowTitle(tr("Tessaron - Virtual Serial Device"));
    view_ = new ByteView(app_, this);
    setCentralWidget(view_);
    connect(view_, &ByteView::sendClicked, this, &VirtualDeviceWindow::OnSend);
    connect(view_, &ByteView::quitClicked, this, &VirtualDeviceWindow::OnQuit);

    ByteView& v = *view_;
    v.InputLabel()->setText(tr("&Input Buffer - (from Tessaron)"));
    v.OutputFrame()->setTitle(tr("Output - (to Tessaron)"));
    // The input box on top with its two buttons beside it, the output frame below.
    v.InputLabel()->setGeometry(TwipsRect(120, 90, 4695, 240));
    v.InputBox()->setGeometry(TwipsRect(120, 345, 4695, 1245));
    v.ClearButton()->setGeometry(TwipsRect(4935, 480, 1215, 495));
    v.QuitButton()->setGeometry(TwipsRect(4935, 1050, 1215, 495));
    v.OutputFrame()->setGeometry(TwipsRect(120, 1650, 6030, 840));
    v.OutputBox()->setGeometry(TwipsRect(150, 345, 3150, 360));
    v.SendButton()->setGeometry(TwipsRect(3390, 330, 960, 390));
    v.AsciiChartButton()->setGeometry(TwipsRect(4425, 330, 1470, 390));
    // A translated caption that needs more room widens its button and the window.
    const int buttonsRight =
        std::max(WidenForCaptions({v.ClearButton()}), WidenForCaptions({v.QuitButton()}));
    const int outputRight = WidenForCaptions({v.OutputBox(), v.SendButton(), v.AsciiChartButton()});
    const int margin = TwipsToPixels(120);
    QRect frame = v.OutputFrame()->geometry();
    frame.setWidth(std::max(frame.width(), outputRight + TwipsToPixels(135)));
    v.OutputFrame()->setGeometry(frame);
    const int width = std::max({TwipsToPixels(6270), buttonsRight + margin, frame.right() + 1 + margin});
    v.setFixedSize(width, TwipsToPixels(2580));
    // The window's Edit menu (Cut, Copy, Paste, ASCII Chart...) in its menu bar as well.
    menuBar()->setObjectName("MenuBar");
    menuBar()->addMenu(v.EditMenu());
    setFixedSize(v.width(), v.height() + menuBar()->sizeHint().height());

    app_.Serial().ClearVirtualInput();
    app_.Serial().SetVirtualDisplay(this);
}

VirtualDeviceWindow::~VirtualDeviceWindow() { app_.Serial().SetVirtualDisplay(nullptr); }

const std::string& VirtualDeviceWindow::OutputText() const { return view_->OutputText(); }

void VirtualDeviceWindow::SetOutputText(const std::string& text) { view_->SetOutputText(text); }

void VirtualDeviceWindow::OnSend() { app_.Serial().AppendVirtualInput(view_->OutputText()); }

void VirtualDeviceWindow::OnQuit() { emit quitRequested(); }

void VirtualDeviceWindow::AppendDisplayText(const std::string& text) { view_->AppendInput(text); }

void VirtualDeviceWindow::closeEvent(QCloseEvent* event) {
    // The device goes with the runtime window; closing it asks that window to unload.
    if (!quitting_) {
        quitting_ = true;
        emit quitRequested();
    }
    event->accept();
}

}  // namespace tessaron
