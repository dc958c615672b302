#include "transfer/dde/command_language.h"

#include <algorithm>
#include <limits>
#include <string_view>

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
    bool QueueOutput(std::string_view text) override { return host_.QueueOutput(text); }

private:
    CommandHost& host_;
};

std::string TimedOutputCaption(int16_t flags) {
    return (flags & TimedOutputOn) ? "Disable &Timed Output" : "Enable &Timed Output";
}

bool VirtualInstrument(const CommandTargets& t) {
    return t.Host.ActivationMode() == ActivationMode::VirtualInstrument;
}
bool TimedOutputEnabled(const CommandTargets& t) { return (t.Host.TimedOutputFlags() & TimedOutputOn) != 0; }

// The line commands do nothing on the virtual instrument, and are acknowledged there too.
bool SetLine(CommandTargets& t, ControlLine line, bool on) {
    if (!VirtualInstrument(t)) t.Host.SetLine(line, on);
    return true;
}

enum class LinkAction { Paste, Refresh, Terminate };

// Runs only when the Edit menu entry is enabled; refused otherwise.
bool LinkMenuCommand(CommandTargets& t, LinkKind kind, LinkAction action) {
    const std::string link = t.Clip.Link();
    const EditMenuState state =
        ComputeEditMenuState(!link.empty(), t.Host.Config(), t.Links.Active(LinkKind::Command),
                             t.Links.Active(LinkKind::OutputBuffer));
    const bool command = kind == LinkKind::Command;
    switch (action) {
        case LinkAction::Paste:
            if (!(command ? state.PasteCommand : state.PasteBuffer)) return false;
            t.Links.PasteLink(kind, link);
            return true;
        case LinkAction::Refresh:
            if (!(command ? state.RefreshCommand : state.RefreshBuffer)) return false;
            t.Links.Refresh(kind);
            return true;
        case LinkAction::Terminate:
            if (!(command ? state.TerminateCommand : state.TerminateBuffer)) return false;
            t.Links.Terminate(kind);
            return true;
    }
    return false;
}

struct ExactCommand {
    const char* Text;
    bool (*Run)(CommandTargets&);  // false: refused
};

// The commands that are the whole command text (upper-cased). Each is acknowledged, except
// the link menu commands whose entry is disabled.
constexpr ExactCommand ExactCommands[] = {
    {"{BEEP}",
     [](CommandTargets& t) {
         t.Host.Beep();
         return true;
     }},
    {"{TIMER-OFF}",
     [](CommandTargets& t) {
         if (TimedOutputEnabled(t)) t.Host.ToggleTimedOutput();
         return true;
     }},
    {"{TIMER-ON}",
     [](CommandTargets& t) {
         if (!TimedOutputEnabled(t)) t.Host.ToggleTimedOutput();
         return true;
     }},
    {"{RESUME1}",
     [](CommandTargets& t) {
         if (t.Host.Suspended()) t.Host.ResumeForOneRecord();
         return true;
     }},
    {"{SUSPEND}",
     [](CommandTargets& t) {
         if (!t.Host.Suspended()) t.Host.SuspendToggle();
         return true;
     }},
    {"{RESUME}",
     [](CommandTargets& t) {
         if (t.Host.Suspended()) t.Host.SuspendToggle();
         return true;
     }},
    {"{BREAK}",
     [](CommandTargets& t) {
         if (!VirtualInstrument(t)) t.Host.SendBreak();
         return true;
     }},
    {"{TOGGLEDTR}",
     [](CommandTargets& t) {
         if (!VirtualInstrument(t)) t.Host.PulseDTR();
         return true;
     }},
    {"{DTR=ON}", [](CommandTargets& t) { return SetLine(t, ControlLine::Dtr, true); }},
    {"{DTR=OFF}", [](CommandTargets& t) { return SetLine(t, ControlLine::Dtr, false); }},
    {"{RTS=ON}", [](CommandTargets& t) { return SetLine(t, ControlLine::Rts, true); }},
    {"{RTS=OFF}", [](CommandTargets& t) { return SetLine(t, ControlLine::Rts, false); }},
    {"{RESET}",
     [](CommandTargets& t) {
         t.Host.Reset();
         return true;
     }},
    {"{CLEAR}",
     [](CommandTargets& t) {
         t.Host.ClearFieldBoxes();
         return true;
     }},
    {"{APPNORMAL}",
     [](CommandTargets& t) {
         t.Host.ShowNormalNoActivate();
         return true;
     }},
    {"{APPMINIMIZE}",
     [](CommandTargets& t) {
         t.Host.Minimize();
         return true;
     }},
    {"{APPEXIT}",
     [](CommandTargets& t) {
         t.Host.SetQuitCountdown(-1);
         return true;
     }},
    {"{PASTE-COMMAND}",
     [](CommandTargets& t) { return LinkMenuCommand(t, LinkKind::Command, LinkAction::Paste); }},
    {"{REFRESH-COMMAND}",
     [](CommandTargets& t) { return LinkMenuCommand(t, LinkKind::Command, LinkAction::Refresh); }},
    {"{TERMINATE-COMMAND}",
     [](CommandTargets& t) { return LinkMenuCommand(t, LinkKind::Command, LinkAction::Terminate); }},
    {"{PASTE-BUFFER}",
     [](CommandTargets& t) { return LinkMenuCommand(t, LinkKind::OutputBuffer, LinkAction::Paste); }},
    {"{REFRESH-BUFFER}",
     [](CommandTargets& t) { return LinkMenuCommand(t, LinkKind::OutputBuffer, LinkAction::Refresh); }},
    {"{TERMINATE-BUFFER}",
     [](CommandTargets& t) { return LinkMenuCommand(t, LinkKind::OutputBuffer, LinkAction::Terminate); }},
    {"{STRIPCRLF-ON}",
     [](CommandTargets& t) {
         t.Host.Config().BufLinkStripCrLf = true;
         return true;
     }},
    {"{STRIPCRLF-OFF}",
     [](CommandTargets& t) {
         t.Host.Config().BufLinkStripCrLf = false;
         return true;
     }},
    {"{COPYDATE}",
     [](CommandTargets& t) {
         t.Server.CopyItem(DateTimeItem, t.Clip);
         return true;
     }},
    {"{COPYRECNUM}",
     [](CommandTargets& t) {
         t.Server.CopyItem(RecordNumberItem, t.Clip);
         return true;
     }},
};

bool Push(CommandTargets& t, const std::string& caption) {
    const bool vi = VirtualInstrument(t);
    if (caption == "DTR~") {
        if (vi) return false;
        t.Host.PulseDTR();
        return true;
    }
    if (caption == "BREAK") {
        if (vi) return false;
        t.Host.SendBreak();
        return true;
    }
    Configuration& config = t.Host.Config();
    for (int n = 1; n <= Configuration::MaxStrings; ++n) {
        if (UpperText(config.StringCaption[static_cast<std::size_t>(n)]) == caption) {
            return t.Host.QueueOutput(config.StringText[static_cast<std::size_t>(n)]);
        }
    }
    return false;
}

bool Config(CommandTargets& t, const std::string& path) {
    if (VirtualInstrument(t)) return false;
    const int port = t.Host.CheckConfigFile(path);
    if (port < 0 || port != t.Host.Config().ComPort) return false;
    t.Host.ReloadConfiguration(path);
    return true;
}

bool TimerInterval(CommandTargets& t, const std::string& argument) {
    CommandHost& host = t.Host;
    const std::optional<int32_t> ms = WholeMilliseconds(argument);
    if (!ms) return false;
    Configuration& config = host.Config();
    if (*ms > 0) {
        config.TimerInterval = static_cast<int32_t>(*ms);
        host.ResetTimedOutputDue();
        const int16_t flags = host.TimedOutputFlags();
        const bool transmitsString = !(flags & TimedToggleDtr) && !(flags & TimedBreak);
        host.SetTimedOutputMenu(TimedOutputCaption(flags), !(config.TimerString.empty() && transmitsString));
    } else {
        config.TimerInterval = 0;
        if (host.TimedOutputFlags() & TimedOutputOn) host.ToggleTimedOutput();
        host.SetTimedOutputMenu(TimedOutputCaption(host.TimedOutputFlags()), false);
    }
    return true;
}

// The prefixed command with its argument; false: refused.
bool RunPrefixed(CommandTargets& t, const PrefixCommand& p, const std::string& argument) {
    CommandHost& host = t.Host;
    switch (p.Kind) {
        case Prefix::Send:
            return host.QueueOutput(argument);
        case Prefix::SendOut:
            return host.QueueOutput(ParseOutputString(argument));
        case Prefix::TimerString:
            host.Config().TimerString = ParseOutputString(argument);
            return true;
        case Prefix::SendCode: {
            const double n = LeadingNumberValue(argument);
            if (!(n >= 0 && n < 256)) return false;
            // 255.5 rounds to 256, which is no character.
            const auto code = RoundedNumber(argument, 0, 255);
            if (!code) return false;
            return host.QueueOutput(std::string(1, static_cast<char>(*code)));
        }
        case Prefix::SendDate:
            return host.QueueOutput(host.FormatNow(argument));
        case Prefix::SendFile: {
            HostQueue queue(host);
            return SendFile(argument, host.OutputQueueLength(), queue);
        }
        case Prefix::Push:
            return Push(t, argument);
        case Prefix::Config:
            return Config(t, argument);
        case Prefix::CopyField: {
            const auto n = RoundedNumber(argument, std::numeric_limits<int16_t>::min(),
                                         std::numeric_limits<int16_t>::max());
            if (!n || *n < 1 || *n > host.Config().NumFields) return false;
            t.Server.CopyItem(FieldItemName(static_cast<int>(*n)), t.Clip);
            return true;
        }
        case Prefix::TimerInterval:
            return TimerInterval(t, argument);
    }
    return false;
}

}  // namespace

std::vector<std::string> CommandNames() {
    std::vector<std::string> names;
    const auto add = [&names](std::string_view text) {
        text.remove_prefix(1);  // "{"
        const std::string name(text.substr(0, text.find_first_of("(=}")));
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const ExactCommand& exact : ExactCommands) add(exact.Text);
    for (const PrefixCommand& p : PrefixCommands) add(p.Text);
    return names;
}

CommandLanguage::CommandLanguage(CommandHost& host, DdeServer& server, DdeLinks& links, Clipboard& clipboard)
    : targets_{host, server, links, clipboard} {}

ExecuteOutcome CommandLanguage::Run(const std::string& executeString) {
    const NormalisedCommand normalised = NormaliseExecuteString(executeString);
    const std::string& c = normalised.Command;
    if (c.empty()) return ExecuteOutcome::Acknowledged;
    for (const ExactCommand& exact : ExactCommands)
        if (c == exact.Text)
            return exact.Run(targets_) ? ExecuteOutcome::Acknowledged : ExecuteOutcome::Refused;
    for (const PrefixCommand& p : PrefixCommands) {
        const std::string_view prefix = p.Text;
        if (!c.starts_with(prefix) || c.size() < prefix.size() + p.SuffixLength + 1) continue;
        const std::size_t length = c.size() - prefix.size() - p.SuffixLength;
        const std::string argument = (p.KeepsCase ? normalised.Original : c).substr(prefix.size(), length);
        return RunPrefixed(targets_, p, argument) ? ExecuteOutcome::Acknowledged : ExecuteOutcome::Refused;
    }
    return ExecuteOutcome::Refused;
}

}  // namespace tessaron
