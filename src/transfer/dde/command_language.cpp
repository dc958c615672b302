#include "transfer/dde/command_language.h"

#include <limits>

#include "engine/rounding.h"
#include "engine/value.h"
#include "transfer/dde/dde_names.h"
#include "transfer/dde/execute_string.h"
#include "transfer/dde/output_string.h"
#include "transfer/dde/send_file.h"

namespace tessaron {

namespace {

constexpr int16_t TimedOutputOn = 1, TimedToggleDtr = 4, TimedBreak = 8;

enum class Prefix {
    Send,
    SendOut,
    TimerString,
    SendCode,
    SendDate,
    SendFile,
    Push,
    Config,
    CopyField,
    TimerInterval
};

struct PrefixCommand {
    const char* Text;
    Prefix Kind;
    std::size_t SuffixLength;  // ")}" or "}"
    bool KeepsCase;            // argument taken from the string as sent
};

// Tried in this order.
constexpr PrefixCommand PrefixCommands[] = {
    {"{SEND(", Prefix::Send, 2, true},
    {"{SENDOUT(", Prefix::SendOut, 2, true},
    {"{TIMERSTRING=", Prefix::TimerString, 1, true},
    {"{SENDCODE(", Prefix::SendCode, 2, true},
    {"{SENDDATE(", Prefix::SendDate, 2, true},
    {"{SENDFILE(", Prefix::SendFile, 2, true},
    {"{PUSH(", Prefix::Push, 2, false},
    // File names are case-sensitive here: the path is taken as sent.
    {"{CONFIG(", Prefix::Config, 2, true},
    {"{COPYFIELD(", Prefix::CopyField, 2, false},
    {"{TIMERINTERVAL=", Prefix::TimerInterval, 1, false},
};

// The leading-number value rounded half to even, within [low, high]; nullopt outside it.
std::optional<long long> RoundedNumber(const std::string& text, double low, double high) {
    const double rounded = RoundHalfEven(LeadingNumberValue(text));
    if (!(rounded >= low && rounded <= high)) return std::nullopt;
    return static_cast<long long>(rounded);
}

// A timer interval: a whole number of milliseconds from 0 to the largest interval, blanks
// around it allowed. Anything else ("abc", "-5", "12x", "2.5") is no interval at all.
std::optional<int32_t> WholeMilliseconds(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const size_t end = text.find_last_not_of(' ') + 1;
    int64_t value = 0;
    for (size_t i = first; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > Configuration::MaxTimerInterval) return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

class HostQueue : public OutputQueue {
public:
    explicit HostQueue(CommandHost& host) : host_(host) {}
    void QueueOutput(std::string_view text) override { host_.QueueOutput(text); }

private:
    CommandHost& host_;
};

std::string TimedOutputCaption(int16_t flags) {
    return (flags & TimedOutputOn) ? "Disable &Timed Output" : "Enable &Timed Output";
}

}  // namespace

CommandLanguage::CommandLanguage(CommandHost& host, DdeServer& server, DdeLinks& links, Clipboard& clipboard)
    : host_(host), server_(server), links_(links), clipboard_(clipboard) {}

ExecuteOutcome CommandLanguage::Form_LinkExecute(const std::string& executeString) {
    const NormalisedCommand normalised = NormaliseExecuteString(executeString);
    if (normalised.Command.empty()) return ExecuteOutcome::Acknowledged;
    bool known = RunExact(normalised.Command);
    if (!known) known = RunPrefixed(normalised.Command, normalised.Original);
    return known ? ExecuteOutcome::Acknowledged : ExecuteOutcome::Refused;
}

// True when the command is one of the exact commands (all of which are acknowledged, except
// the link menu commands whose entry is disabled).
bool CommandLanguage::RunExact(const std::string& c) {
    const bool vi = host_.ActivationMode() == ActivationMode::VirtualInstrument;
    const int16_t flags = host_.TimedOutputFlags();
    if (c == "{BEEP}") {
        host_.Beep();
    } else if (c == "{TIMER-OFF}") {
        if (flags & TimedOutputOn) host_.ToggleTimedOutput();
    } else if (c == "{TIMER-ON}") {
        if (!(flags & TimedOutputOn)) host_.ToggleTimedOutput();
    } else if (c == "{RESUME1}") {
        if (host_.Suspended()) host_.ResumeForOneRecord();
    } else if (c == "{SUSPEND}") {
        if (!host_.Suspended()) host_.SuspendToggle();
    } else if (c == "{RESUME}") {
        if (host_.Suspended()) host_.SuspendToggle();
    } else if (c == "{BREAK}") {
        if (!vi) host_.SendBreak();
    } else if (c == "{TOGGLEDTR}") {
        if (!vi) host_.PulseDTR();
    } else if (c == "{DTR=ON}" || c == "{DTR=OFF}" || c == "{RTS=ON}" || c == "{RTS=OFF}") {
        if (!vi) host_.SetLine(c[1] == 'D' ? ControlLine::Dtr : ControlLine::Rts, c.ends_with("ON}"));
    } else if (c == "{RESET}") {
        host_.Reset();
    } else if (c == "{CLEAR}") {
        host_.ClearFieldBoxes();
    } else if (c == "{APPNORMAL}") {
        host_.ShowNormalNoActivate();
    } else if (c == "{APPMINIMIZE}") {
        host_.Minimize();
    } else if (c == "{APPEXIT}") {
        host_.SetQuitCountdown(-1);
    } else if (c == "{PASTE-COMMAND}") {
        return LinkMenuCommand(LinkKind::Command, 0);
    } else if (c == "{REFRESH-COMMAND}") {
        return LinkMenuCommand(LinkKind::Command, 1);
    } else if (c == "{TERMINATE-COMMAND}") {
        return LinkMenuCommand(LinkKind::Command, 2);
    } else if (c == "{PASTE-BUFFER}") {
        return LinkMenuCommand(LinkKind::OutputBuffer, 0);
    } else if (c == "{REFRESH-BUFFER}") {
        return LinkMenuCommand(LinkKind::OutputBuffer, 1);
    } else if (c == "{TERMINATE-BUFFER}") {
        return LinkMenuCommand(LinkKind::OutputBuffer, 2);
    } else if (c == "{STRIPCRLF-ON}") {
        host_.Config().BufLinkStripCrLf = true;
    } else if (c == "{STRIPCRLF-OFF}") {
        host_.Config().BufLinkStripCrLf = false;
    } else if (c == "{COPYDATE}") {
        server_.CopyItem(DateTimeItem, clipboard_);
    } else if (c == "{COPYRECNUM}") {
        server_.CopyItem(RecordNumberItem, clipboard_);
    } else {
        return false;
    }
    return true;
}

// action: 0 paste, 1 refresh, 2 terminate; runs only when the Edit menu entry is enabled.
bool CommandLanguage::LinkMenuCommand(LinkKind kind, int action) {
    const std::string link = clipboard_.Link();
    const EditMenuState state =
        ComputeEditMenuState(!link.empty(), host_.Config(), links_.Active(LinkKind::Command),
                             links_.Active(LinkKind::OutputBuffer));
    const bool command = kind == LinkKind::Command;
    switch (action) {
        case 0:
            if (!(command ? state.PasteCommand : state.PasteBuffer)) return false;
            links_.PasteLink(kind, link);
            return true;
        case 1:
            if (!(command ? state.RefreshCommand : state.RefreshBuffer)) return false;
            links_.Refresh(kind);
            return true;
        default:
            if (!(command ? state.TerminateCommand : state.TerminateBuffer)) return false;
            links_.Terminate(kind);
            return true;
    }
}

bool CommandLanguage::RunPrefixed(const std::string& c, const std::string& original) {
    for (const PrefixCommand& p : PrefixCommands) {
        const std::string_view prefix = p.Text;
        if (!c.starts_with(prefix) || c.size() < prefix.size() + p.SuffixLength + 1) continue;
        const std::size_t length = c.size() - prefix.size() - p.SuffixLength;
        const std::string argument = (p.KeepsCase ? original : c).substr(prefix.size(), length);
        switch (p.Kind) {
            case Prefix::Send:
                host_.QueueOutput(argument);
                return true;
            case Prefix::SendOut:
                host_.QueueOutput(ParseOutputString(argument));
                return true;
            case Prefix::TimerString:
                host_.Config().TimerString = ParseOutputString(argument);
                return true;
            case Prefix::SendCode: {
                const double n = LeadingNumberValue(argument);
                if (!(n >= 0 && n < 256)) return false;
                // 255.5 rounds to 256, which is no character.
                const auto code = RoundedNumber(argument, 0, 255);
                if (!code) return false;
                host_.QueueOutput(std::string(1, static_cast<char>(*code)));
                return true;
            }
            case Prefix::SendDate:
                host_.QueueOutput(host_.FormatNow(argument));
                return true;
            case Prefix::SendFile: {
                HostQueue queue(host_);
                return SendFile(argument, host_.OutputQueueLength(), queue);
            }
            case Prefix::Push:
                return Push(argument);
            case Prefix::Config:
                return Config(argument);
            case Prefix::CopyField: {
                const auto n = RoundedNumber(argument, std::numeric_limits<int16_t>::min(),
                                             std::numeric_limits<int16_t>::max());
                if (!n || *n < 1 || *n > host_.Config().NumFields) return false;
                server_.CopyItem(FieldItemName(static_cast<int>(*n)), clipboard_);
                return true;
            }
            case Prefix::TimerInterval:
                return TimerInterval(argument);
        }
    }
    return false;
}

bool CommandLanguage::Push(const std::string& caption) {
    const bool vi = host_.ActivationMode() == ActivationMode::VirtualInstrument;
    if (caption == "DTR~") {
        if (vi) return false;
        host_.PulseDTR();
        return true;
    }
    if (caption == "BREAK") {
        if (vi) return false;
        host_.SendBreak();
        return true;
    }
    Configuration& config = host_.Config();
    for (int n = 1; n <= Configuration::MaxStrings; ++n) {
        if (UpperText(config.StringCaption[static_cast<std::size_t>(n)]) == caption) {
            host_.QueueOutput(config.StringText[static_cast<std::size_t>(n)]);
            return true;
        }
    }
    return false;
}

bool CommandLanguage::Config(const std::string& path) {
    if (host_.ActivationMode() == ActivationMode::VirtualInstrument) return false;
    const int port = host_.CheckConfigFile(path);
    if (port < 0 || port != host_.Config().ComPort) return false;
    host_.ReloadConfiguration(path);
    return true;
}

bool CommandLanguage::TimerInterval(const std::string& argument) {
    const std::optional<int32_t> ms = WholeMilliseconds(argument);
    if (!ms) return false;
    Configuration& config = host_.Config();
    if (*ms > 0) {
        config.TimerInterval = static_cast<int32_t>(*ms);
        host_.ResetTimedOutputDue();
        const int16_t flags = host_.TimedOutputFlags();
        const bool transmitsString = !(flags & TimedToggleDtr) && !(flags & TimedBreak);
        host_.SetTimedOutputMenu(TimedOutputCaption(flags), !(config.TimerString.empty() && transmitsString));
    } else {
        config.TimerInterval = 0;
        if (host_.TimedOutputFlags() & TimedOutputOn) host_.ToggleTimedOutput();
        host_.SetTimedOutputMenu(TimedOutputCaption(host_.TimedOutputFlags()), false);
    }
    return true;
}

}  // namespace tessaron
