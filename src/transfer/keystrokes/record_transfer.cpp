#include "transfer/keystrokes/record_transfer.h"

#include <algorithm>

#include "transfer/dde/execute_string.h"
#include "transfer/record_macro.h"

namespace tessaron {

namespace {
constexpr uint32_t LaunchPollMs = 50;
}

KeystrokeRecordTransfer::KeystrokeRecordTransfer(Configuration& config, KeyboardInjector& keyboard,
                                                 WindowSystem& windows, Clock& clock, EventPump& pump,
                                                 UserPrompts* prompts)
    : config_(config),
      windows_(windows),
      clock_(clock),
      pump_(pump),
      prompts_(prompts),
      sender_(keyboard, clock, pump),
      finder_(windows, clock, pump) {
    Activate();
}

void KeystrokeRecordTransfer::Activate() { launchCommand_ = config_.KeyAppCommand; }

void KeystrokeRecordTransfer::ShowError(const std::string& text) {
    if (!prompts_) return;
    Message message;
    message.Text = text;
    message.Title = "Tessaron Error";
    message.Icon = MessageIcon::Exclamation;
    prompts_->ShowMessage(message);
}

void KeystrokeRecordTransfer::Wait(uint32_t ms) {
    const uint32_t start = clock_.TickCount();
    for (uint32_t elapsed = 0; elapsed < ms; elapsed = clock_.TickCount() - start) pump_.WaitMs(ms - elapsed);
}

bool KeystrokeRecordTransfer::LaunchTarget(WindowId& target, WindowId& returnTo) {
    const WindowId before = windows_.ForegroundWindow();
    const LaunchResult launched = windows_.Launch(launchCommand_);
    if (!launched.Started) {
        ShowError("Cannot Run Program: " + launchCommand_ + "\r" + launched.Error);
        return false;
    }
    if (launched.HasProcessId) {
        const uint32_t start = clock_.TickCount();
        while (windows_.ForegroundWindow() == before) {
            if (clock_.TickCount() - start >= LaunchWaitLimitMs) {
                ShowError("No Window From Program: " + launchCommand_ + "\r" +
                          "Its window did not come to the front within 30 seconds; "
                          "the record was not typed.");
                return false;
            }
            pump_.WaitMs(LaunchPollMs);
        }
        Wait(LaunchSettleMs);
    }
    target = windows_.ForegroundWindow();
    returnTo = target;
    // Later records find this window by its title.
    const std::string title = UpperText(windows_.WindowTitle(target));
    if (config_.KeyAppTitle.empty() || title.find(UpperText(config_.KeyAppTitle)) == std::string::npos)
        config_.KeyAppTitle = title;
    return true;
}

void KeystrokeRecordTransfer::TransferRecord(FieldTable& fields) {
    WindowId returnTo = windows_.ForegroundWindow();
    WindowId target = 0;
    bool typing = true;
    if (config_.KeyAppSpecified) {
        target = finder_.FindTargetWindow(config_.KeyAppTitle);
        if (target == 0 && !launchCommand_.empty()) typing = LaunchTarget(target, returnTo);
    }

    const std::string macro = BuildRecordMacro(config_, fields, clock_);
    const int numFields = std::clamp<int>(config_.NumFields, 0, Configuration::MaxFields);
    fields.Empty(1, numFields + 1);

    if (!typing) return;
    const WindowId front = windows_.ForegroundWindow();
    if (runtimeWindow_ != 0 && front == runtimeWindow_) return;
    if (isOwnWindow_ && isOwnWindow_(front)) return;
    sender_.SetInterCharDelay(config_.InterCharDelay);
    sender_.SendMacro(macro);
    if (target != 0 && finder_.TargetWasMinimized()) windows_.Minimize(target);
    if (returnTo != 0 && returnTo != windows_.ForegroundWindow()) windows_.Activate(returnTo);
}

}  // namespace tessaron
