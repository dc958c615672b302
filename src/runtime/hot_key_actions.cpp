// KbdHook: what a hot key does when it fires.
#include "runtime/hot_keys.h"
#include "runtime/runtime_session.h"

namespace tessaron {

namespace {

// The actions on the serial lines, which do nothing in Virtual Instrument Mode.
bool IsLineAction(HotKeyActionCode action) {
    switch (action) {
        case HotKeyActionCode::IssueBreak:
        case HotKeyActionCode::ToggleDtr:
        case HotKeyActionCode::RaiseDtr:
        case HotKeyActionCode::LowerDtr:
        case HotKeyActionCode::RaiseRts:
        case HotKeyActionCode::LowerRts:
            return true;
        default:
            return false;
    }
}

}  // namespace

void RuntimeSession::KbdHook(int id) {
    if (unloaded_ || id < 0 || id >= Configuration::MaxHotKeys) return;
    const Configuration& config = app_.Config();
    const auto action = static_cast<HotKeyActionCode>(config.HotKeyAction[static_cast<size_t>(id)]);
    if (app_.VirtualInstrument() && IsLineAction(action)) return;
    SerialDriver& serial = app_.Serial();
    switch (action) {
        case HotKeyActionCode::TransmitString:
            serial.QueueOutput(config.HotKeyString[static_cast<size_t>(id)]);
            break;
        case HotKeyActionCode::IssueBreak:
            serial.SendBreak();
            break;
        case HotKeyActionCode::ToggleDtr:
            serial.PulseDTR();
            break;
        case HotKeyActionCode::EnableTimer:
            if (!timed_.Enabled()) ToggleTimedOutput();
            break;
        case HotKeyActionCode::DisableTimer:
            if (timed_.Enabled()) ToggleTimedOutput();
            break;
        case HotKeyActionCode::RaiseDtr:
            serial.SetLine(SerialLine::Dtr, true);
            break;
        case HotKeyActionCode::LowerDtr:
            serial.SetLine(SerialLine::Dtr, false);
            break;
        case HotKeyActionCode::RaiseRts:
            serial.SetLine(SerialLine::Rts, true);
            break;
        case HotKeyActionCode::LowerRts:
            serial.SetLine(SerialLine::Rts, false);
            break;
        case HotKeyActionCode::Reset:
            Reset();
            break;
        case HotKeyActionCode::Suspend:
            if (!suspended_) SuspendToggle();
            break;
        case HotKeyActionCode::Enable:
            if (suspended_) SuspendToggle();
            break;
        case HotKeyActionCode::EnableForOneRecord:
            if (suspended_) ResumeForOneRecord();
            break;
        default:  // None, and codes above 13
            break;
    }
}

}  // namespace tessaron
