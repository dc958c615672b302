#include "platform/wayland/wayland_keystrokes.h"

#include "platform/wayland/key_sink.h"
#include "platform/wayland/kwin_fake_input.h"
#include "platform/wayland/kwin_window_system.h"
#include "platform/wayland/virtual_keyboard.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wayland_keyboard.h"
#include "platform/wayland/wlr_window_system.h"

namespace tessaron {

WaylandKeystrokeTransfer::WaylandKeystrokeTransfer() = default;

WaylandKeystrokeTransfer::~WaylandKeystrokeTransfer() {
    core_.reset();
    keyboard_.reset();
    sink_.reset();
    windows_.reset();
    connection_.reset();
}

void WaylandKeystrokeTransfer::Activate() { core_->Activate(); }

void WaylandKeystrokeTransfer::SetOwnWindows(WindowTest isOwn, WindowTest isRuntime) {
    isRuntime_ = std::move(isRuntime);
    if (!isOwn) {
        core_->SetOwnWindowTest({});
        return;
    }
    core_->SetOwnWindowTest([this, isOwn = std::move(isOwn)](WindowId window) {
        return window != 0 && isOwn(windows_->WindowTitle(window), windows_->AppId(window));
    });
}

void WaylandKeystrokeTransfer::TransferRecord(FieldTable& fields) {
    // The runtime window's id is ours to find: the compositor knows it by title and app id.
    WindowId runtime = 0;
    if (isRuntime_)
        for (const WindowId window : windows_->TopLevelWindows())
            if (isRuntime_(windows_->WindowTitle(window), windows_->AppId(window))) {
                runtime = window;
                break;
            }
    core_->SetRuntimeWindow(runtime);
    core_->TransferRecord(fields);
}

KeystrokeRecordTransfer& WaylandKeystrokeTransfer::Core() { return *core_; }
WaylandKeyboardInjector& WaylandKeystrokeTransfer::Keyboard() { return *keyboard_; }
WaylandWindowSystem& WaylandKeystrokeTransfer::Windows() { return *windows_; }
WaylandConnection& WaylandKeystrokeTransfer::Connection() { return *connection_; }

std::unique_ptr<WaylandKeystrokeTransfer> MakeWaylandKeystrokeTransfer(Configuration& config, Clock& clock,
                                                                       EventPump& pump, UserPrompts* prompts,
                                                                       std::string& error) {
    std::string why;
    std::unique_ptr<WaylandConnection> connection = WaylandConnection::Open(why);
    if (!connection) {
        error = "Send Keystrokes on Wayland: " + why;
        return nullptr;
    }
    std::unique_ptr<WaylandKeystrokeTransfer> transfer(new WaylandKeystrokeTransfer());
    transfer->connection_ = std::move(connection);
    transfer->windows_ = WlrWindowSystem::Create(*transfer->connection_, why);
    if (transfer->windows_) {
        std::unique_ptr<VirtualKeyboard> keyboard = VirtualKeyboard::Create(*transfer->connection_, why);
        if (keyboard) {
            transfer->keyboard_ = std::make_unique<WaylandKeyboardInjector>(
                *keyboard, keyboard->Keymap(), [&pump](uint32_t ms) { pump.WaitMs(ms); });
            transfer->sink_ = std::move(keyboard);
        }
    }
    if (!transfer->keyboard_) {
        error = "Send Keystrokes on Wayland: " + why;
        return nullptr;
    }
    transfer->core_ = std::make_unique<KeystrokeRecordTransfer>(config, *transfer->keyboard_,
                                                                *transfer->windows_, clock, pump, prompts);
    return transfer;
}

std::unique_ptr<WaylandKeystrokeTransfer> MakeKwinKeystrokeTransfer(Configuration& config, Clock& clock,
                                                                    EventPump& pump, UserPrompts* prompts,
                                                                    std::string& error) {
    std::string why;
    std::unique_ptr<WaylandConnection> connection = WaylandConnection::Open(why);
    if (!connection) {
        error = "Send Keystrokes on KWin: " + why;
        return nullptr;
    }
    std::unique_ptr<WaylandKeystrokeTransfer> transfer(new WaylandKeystrokeTransfer());
    transfer->connection_ = std::move(connection);
    std::unique_ptr<KwinFakeInput> input = KwinFakeInput::Create(*transfer->connection_, why);
    if (input) transfer->windows_ = KwinWindowSystem::Create(why);
    if (!input || !transfer->windows_) {
        error = "Send Keystrokes on KWin: " + why;
        return nullptr;
    }
    transfer->keyboard_ = std::make_unique<WaylandKeyboardInjector>(
        *input, input->Keymap(), [&pump](uint32_t ms) { pump.WaitMs(ms); });
    transfer->sink_ = std::move(input);
    transfer->core_ = std::make_unique<KeystrokeRecordTransfer>(config, *transfer->keyboard_,
                                                                *transfer->windows_, clock, pump, prompts);
    return transfer;
}

}  // namespace tessaron
