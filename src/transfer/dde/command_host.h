// What the command language needs from the running session (the activated configuration).
// The runtime implements it; tests use a fake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/configuration.h"
#include "config/modes.h"

namespace tessaron {

enum class ControlLine { Dtr, Rts };

class CommandHost {
public:
    virtual ~CommandHost() = default;

    virtual Configuration& Config() = 0;
    // 0 not active, 1 Normal Mode, 2 Virtual Instrument Mode, 3 Test Mode.
    virtual tessaron::ActivationMode ActivationMode() const = 0;

    // Acquisition, as the runtime window's menu entries do it.
    virtual bool Suspended() const = 0;
    virtual void SuspendToggle() = 0;
    virtual void ResumeForOneRecord() = 0;
    virtual void Reset() = 0;
    // Empties the text of field boxes 1 to NumFields (their items follow).
    virtual void ClearFieldBoxes() = 0;
    // The deferred quit: the tick counts it up (QuitCountdownStep) and quits.
    virtual void SetQuitCountdown(int16_t value) = 0;
    virtual void ShowNormalNoActivate() = 0;
    virtual void Minimize() = 0;

    // The serial output queue and the line signals. False: the text was refused whole (the
    // queue is full).
    virtual bool QueueOutput(std::string_view text) = 0;
    virtual std::size_t OutputQueueLength() const = 0;
    virtual void SetLine(ControlLine line, bool on) = 0;
    virtual void PulseDTR() = 0;
    // Sets the BREAK state and the break countdown of 2 ticks.
    virtual void SendBreak() = 0;

    // Timed output: flags bit 1 = enabled, bit 4 = toggle DTR, bit 8 = issue BREAK.
    virtual int16_t TimedOutputFlags() const = 0;
    virtual void ToggleTimedOutput() = 0;
    virtual void ResetTimedOutputDue() = 0;
    virtual void SetTimedOutputMenu(const std::string& caption, bool enabled) = 0;

    virtual void Beep() = 0;
    // The current local date and time formatted with a format expression.
    virtual std::string FormatNow(const std::string& format) = 0;

    // The port number stored in a configuration file's header; negative when the file is
    // unreadable or invalid (after the reader's own message).
    virtual int CheckConfigFile(const std::string& path) = 0;
    // Replaces the active configuration by the file and activates it afresh (port, boxes,
    // buttons, execute client, hot keys). The reader's result is not looked at.
    virtual void ReloadConfiguration(const std::string& path) = 0;
};

// One step of the deferred quit, run at the end of a polling tick: true when the session
// must quit now.
inline bool QuitCountdownStep(int16_t& countdown) {
    if (countdown == 0) return false;
    countdown = static_cast<int16_t>(countdown + 2);
    return countdown > 2;
}

}  // namespace tessaron
