#include "transfer/keystrokes/record_transfer.h"

#include <algorithm>

#include "config/fill_in.h"
#include "ports/text_translator.h"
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

void KeystrokeRecordTransfer::Activate() {
    launchCommand_ = config_.KeyAppCommand;
    targetMissing_ = false;
}

void KeystrokeRecordTransfer::ShowError(const std::string& text) {
    if (trouble_) trouble_->KeystrokesFailed(text);
    if (!prompts_) return;
    Message message;
    message.Text = text;
    message.Title = TranslateText("Keystrokes", "Tessaron Error");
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
        ShowError(FillIn(TranslateText("Keystrokes", "Cannot Run Program: %1\r%2"),
                         {launchCommand_, launched.Error}));
        return false;
    }
    if (launched.HasProcessId) {
        const uint32_t start = clock_.TickCount();
        while (windows_.ForegroundWindow() == before) {
            if (clock_.TickCount() - start >= LaunchWaitLimitMs) {
                ShowError(FillIn(TranslateText("Keystrokes",
                                               "No Window From Program: %1\rIts window did not come "
                                               "to the front within 30 seconds; the record was "
                                               "not typed."),
                                 {launchCommand_}));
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

bool KeystrokeRecordTransfer::KeepFocus(WindowId target) {
    return windows_.HasKeyboardFocus(target) || finder_.BringToFront(target);
}

void KeystrokeRecordTransfer::ReportLostFocus(bool partly) {
    if (lostFocusReported_) return;
    lostFocusReported_ = true;
    const std::string seconds = std::to_string(TargetWindowFinder::ForegroundWaitMs / 1000);
    ShowError(FillIn(partly ? TranslateText("Keystrokes",
                                            "Cannot Type Into Window: %1\rThe window did not take "
                                            "the keyboard focus within %2 seconds; the rest of "
                                            "the record was not typed.")
                            : TranslateText("Keystrokes",
                                            "Cannot Type Into Window: %1\rThe window did not take "
                                            "the keyboard focus within %2 seconds; the record was "
                                            "not typed."),
                     {config_.KeyAppTitle, seconds}));
}

void KeystrokeRecordTransfer::NoteTargetFound(bool found) {
    if (found == !targetMissing_) return;
    targetMissing_ = !found;
    if (!notice_) return;
    const std::string& title = config_.KeyAppTitle;
    if (found)
        notice_(FillIn(TranslateText("Keystrokes", "Window Found: %1"), {title}),
                FillIn(TranslateText("Keystrokes",
                                     "Send Keystrokes: a window whose title contains %1 is there "
                                     "again; records are typed into it"),
                       {title}));
    else
        notice_(FillIn(TranslateText("Keystrokes", "Cannot Find Window: %1"), {title}),
                FillIn(TranslateText("Keystrokes",
                                     "Send Keystrokes: no window's title contains %1; until one "
                                     "does, records are typed into the window in front (never "
                                     "into Tessaron's own)"),
                       {title}));
}

void KeystrokeRecordTransfer::ReturnTo(WindowId window, WindowId target) {
    // The runtime window takes no keys: going back to it after every record would only move
    // the focus away from the target and back for each record of a burst.
    if (window == 0 || window == target || window == runtimeWindow_) return;
    if (window == windows_.ForegroundWindow() && windows_.HasKeyboardFocus(window)) return;
    if (!windows_.Activate(window)) return;
    // Done before the next record looks for its target, which would otherwise still find
    // itself in front and have its keys land wherever the return takes the focus.
    finder_.WaitForForeground(window, TargetWindowFinder::ForegroundWaitMs);
}

void KeystrokeRecordTransfer::TransferRecord(FieldTable& fields) {
    WindowId returnTo = windows_.ForegroundWindow();
    WindowId target = 0;
    bool typing = true;
    if (config_.KeyAppSpecified) {
        target = finder_.FindTargetWindow(config_.KeyAppTitle);
        if (target == 0 && !launchCommand_.empty())
            typing = LaunchTarget(target, returnTo);  // a start that fails is told there
        else if (!config_.KeyAppTitle.empty())
            NoteTargetFound(target != 0);
    }

    const std::string macro = BuildRecordMacro(config_, fields, clock_);
    const int numFields = std::clamp<int>(config_.NumFields, 0, Configuration::MaxFields);
    fields.Empty(1, numFields + 1);

    if (!typing) return;
    if (target != 0 && !finder_.TargetGotFocus()) {
        // Typing now would put the record into whichever window has the focus instead.
        ReportLostFocus(false);
    } else {
        const WindowId front = windows_.ForegroundWindow();
        if (runtimeWindow_ != 0 && front == runtimeWindow_) return;
        if (isOwnWindow_ && isOwnWindow_(front)) return;
        sender_.SetInterCharDelay(config_.InterCharDelay);
        if (target != 0) sender_.SetFocusGuard([this, target] { return KeepFocus(target); });
        sender_.SendMacro(macro);
        sender_.SetFocusGuard({});
        if (sender_.Stopped()) {
            ReportLostFocus(sender_.EventsSent() > 0);
        } else {
            if (target != 0) lostFocusReported_ = false;
            if (trouble_) trouble_->KeystrokesTyped();
        }
    }
    if (target != 0 && finder_.TargetWasMinimized()) windows_.Minimize(target);
    ReturnTo(returnTo, target);
}

}  // namespace tessaron
