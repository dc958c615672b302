// The keystroke transfer of one record: find, activate or start the target window, build the
// record's macro, empty the record's slots, type the macro unless the runtime window is in
// front, minimize the target again when it had to be restored, and return to the window that
// was in front. Every change of the focus is waited for (a bounded wait with the event loop
// running) before the next step, and the keys of a record go only into a target that holds
// the keyboard focus.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/configuration.h"
#include "engine/field_table.h"
#include "ports/clock.h"
#include "ports/event_pump.h"
#include "ports/user_prompts.h"
#include "transfer/delivery_ports.h"
#include "transfer/keystrokes/keyboard.h"
#include "transfer/keystrokes/keystroke_sender.h"
#include "transfer/keystrokes/target_window.h"
#include "transfer/keystrokes/window_system.h"

namespace tessaron {

class KeystrokeRecordTransfer : public KeystrokeTransfer {
public:
    // How long to wait at most for a started program's window to come to the front.
    static constexpr uint32_t LaunchWaitLimitMs = 30000;
    // The pause after that window came to the front, before typing into it.
    static constexpr uint32_t LaunchSettleMs = 1000;

    // `config` is read at every record; the search may rewrite KeyAppTitle in memory.
    // `prompts` may be null (messages are then dropped).
    KeystrokeRecordTransfer(Configuration& config, KeyboardInjector& keyboard, WindowSystem& windows,
                            Clock& clock, EventPump& pump, UserPrompts* prompts);

    // At activation: keeps a copy of KeyAppCommand for starting the target.
    void Activate() override;
    // The runtime window: nothing is typed while it is in front, and the focus does not go
    // back to it after a record. 0: there is none.
    void SetRuntimeWindow(WindowId window) { runtimeWindow_ = window; }
    // The program's other windows (the setup window, the virtual device window): typing into
    // them is never wanted and would feed records back in (a typed blank presses a focused
    // Send button). Nothing is typed while one of them is in front either.
    void SetOwnWindowTest(std::function<bool(WindowId)> isOwnWindow) {
        isOwnWindow_ = std::move(isOwnWindow);
    }
    // Told of every record that cannot be typed (with the message the user gets) and of every
    // record typed whole. Null: nobody.
    void SetTrouble(DeliveryTrouble* trouble) override { trouble_ = trouble; }

    void TransferRecord(FieldTable& fields) override;
    // Told once when no window has the target's title, and once when one has it again.
    void SetNotice(Notice notice) override { notice_ = std::move(notice); }

    TargetWindowFinder& Finder() { return finder_; }

private:
    // Starts the target program; false when there is nothing to type into.
    bool LaunchTarget(WindowId& target, WindowId& returnTo);
    // Before a key press into the target: true when it holds the keyboard focus, also after
    // bringing it back to the front.
    bool KeepFocus(WindowId target);
    // Once until a record is typed whole again; `partly` when some of the record was typed.
    void ReportLostFocus(bool partly);
    // The search found the named target (or not): told at each change.
    void NoteTargetFound(bool found);
    void ReturnTo(WindowId window, WindowId target);
    void ShowError(const std::string& text);
    void Wait(uint32_t ms);

    Configuration& config_;
    WindowSystem& windows_;
    Clock& clock_;
    EventPump& pump_;
    UserPrompts* prompts_;
    KeystrokeSender sender_;
    TargetWindowFinder finder_;
    std::string launchCommand_;
    WindowId runtimeWindow_ = 0;
    std::function<bool(WindowId)> isOwnWindow_;
    DeliveryTrouble* trouble_ = nullptr;
    // A record was lost because the target did not take the focus; told once until a record
    // is typed whole again.
    bool lostFocusReported_ = false;
    Notice notice_;
    // No window had the target's title at the last record; told once until one has it again.
    bool targetMissing_ = false;
};

}  // namespace tessaron
