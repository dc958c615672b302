// Send Keystrokes on an X11 desktop: the keystroke transfer of one record on its own X
// connection, typing through XTest and finding windows through EWMH/ICCCM.
#pragma once

#include <memory>
#include <string>

#include "config/configuration.h"
#include "engine/field_table.h"
#include "ports/clock.h"
#include "ports/event_pump.h"
#include "ports/user_prompts.h"
#include "transfer/delivery_ports.h"
#include "transfer/keystrokes/record_transfer.h"
#include "transfer/keystrokes/window_system.h"

namespace tessaron {

class X11Connection;
class X11KeyboardInjector;
class X11WindowSystem;

class X11KeystrokeTransfer : public KeystrokeTransfer {
public:
    ~X11KeystrokeTransfer() override;

    // At activation: takes the copy of KeyAppCommand used to start the target.
    void Activate() override;
    // The runtime window's X window id (QWidget::winId()); 0 when there is none.
    void SetRuntimeWindow(WindowId window);
    void TransferRecord(FieldTable& fields) override;
    void SetTrouble(DeliveryTrouble* trouble) override;
    void SetNotice(Notice notice) override;

    KeystrokeRecordTransfer& Core();
    X11KeyboardInjector& Keyboard();
    X11WindowSystem& Windows();

private:
    friend std::unique_ptr<X11KeystrokeTransfer> MakeX11KeystrokeTransfer(Configuration&, Clock&, EventPump&,
                                                                          UserPrompts*, std::string&);
    X11KeystrokeTransfer();
    std::unique_ptr<X11Connection> connection_;
    std::unique_ptr<X11KeyboardInjector> keyboard_;
    std::unique_ptr<X11WindowSystem> windows_;
    std::unique_ptr<KeystrokeRecordTransfer> core_;
};

// Opens the display named by DISPLAY. Without one: nullptr and `error` says why
// ("Send Keystrokes needs an X display: ...").
std::unique_ptr<X11KeystrokeTransfer> MakeX11KeystrokeTransfer(Configuration& config, Clock& clock,
                                                               EventPump& pump, UserPrompts* prompts,
                                                               std::string& error);

}  // namespace tessaron
