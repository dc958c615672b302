#include "platform/x11/x11_keystrokes.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_keyboard.h"
#include "platform/x11/x11_window_system.h"

namespace tessaron {

X11KeystrokeTransfer::X11KeystrokeTransfer() = default;
X11KeystrokeTransfer::~X11KeystrokeTransfer() {
    core_.reset();
    windows_.reset();
    keyboard_.reset();
    connection_.reset();
}

void X11KeystrokeTransfer::Activate() { core_->Activate(); }
void X11KeystrokeTransfer::SetRuntimeWindow(WindowId window) { core_->SetRuntimeWindow(window); }
void X11KeystrokeTransfer::TransferRecord(FieldTable& fields) { core_->TransferRecord(fields); }
void X11KeystrokeTransfer::SetTrouble(DeliveryTrouble* trouble) { core_->SetTrouble(trouble); }
void X11KeystrokeTransfer::SetNotice(Notice notice) { core_->SetNotice(std::move(notice)); }
KeystrokeRecordTransfer& X11KeystrokeTransfer::Core() { return *core_; }
X11KeyboardInjector& X11KeystrokeTransfer::Keyboard() { return *keyboard_; }
X11WindowSystem& X11KeystrokeTransfer::Windows() { return *windows_; }

std::unique_ptr<X11KeystrokeTransfer> MakeX11KeystrokeTransfer(Configuration& config, Clock& clock,
                                                               EventPump& pump, UserPrompts* prompts,
                                                               std::string& error) {
    std::unique_ptr<X11Connection> connection = X11Connection::Open(error);
    if (!connection) return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(connection->Dpy(), &eventBase, &errorBase, &major, &minor)) {
        error = "Send Keystrokes needs the XTEST extension, which this X server does not offer";
        return nullptr;
    }
    std::unique_ptr<X11KeystrokeTransfer> transfer(new X11KeystrokeTransfer());
    transfer->connection_ = std::move(connection);
    transfer->keyboard_ = std::make_unique<X11KeyboardInjector>(*transfer->connection_);
    transfer->windows_ = std::make_unique<X11WindowSystem>(*transfer->connection_);
    transfer->core_ = std::make_unique<KeystrokeRecordTransfer>(config, *transfer->keyboard_,
                                                                *transfer->windows_, clock, pump, prompts);
    return transfer;
}

}  // namespace tessaron
