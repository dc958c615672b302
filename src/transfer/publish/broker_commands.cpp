#include "transfer/publish/broker_commands.h"

#include <algorithm>
#include <iterator>

#include "transfer/dde/execute_string.h"

namespace tessaron {

namespace {

constexpr size_t MaxNameLength = 40;

// Every command of the command language, by name.
constexpr std::string_view KnownCommands[] = {
    "BEEP",
    "TIMER-OFF",
    "TIMER-ON",
    "RESUME1",
    "SUSPEND",
    "RESUME",
    "BREAK",
    "TOGGLEDTR",
    "DTR",
    "RTS",
    "RESET",
    "CLEAR",
    "APPNORMAL",
    "APPMINIMIZE",
    "APPEXIT",
    "PASTE-COMMAND",
    "REFRESH-COMMAND",
    "TERMINATE-COMMAND",
    "PASTE-BUFFER",
    "REFRESH-BUFFER",
    "TERMINATE-BUFFER",
    "STRIPCRLF-ON",
    "STRIPCRLF-OFF",
    "COPYDATE",
    "COPYRECNUM",
    "SEND",
    "SENDOUT",
    "TIMERSTRING",
    "SENDCODE",
    "SENDDATE",
    "SENDFILE",
    "PUSH",
    "CONFIG",
    "COPYFIELD",
    "TIMERINTERVAL",
};

bool Known(std::string_view name) {
    return std::find(std::begin(KnownCommands), std::end(KnownCommands), name) != std::end(KnownCommands);
}

// The name between "{" and the first "(", "=" or "}".
std::string NameIn(std::string_view command) {
    if (!command.empty() && command.front() == '{') command.remove_prefix(1);
    const size_t end = command.find_first_of("(=}");
    return std::string(command.substr(0, std::min({end, command.size(), MaxNameLength})));
}

}  // namespace

BrokerCommandList ParseBrokerCommands(std::string_view text, std::vector<std::string>* unknown) {
    BrokerCommandList names;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(" ,\t", at);
        if (start == std::string_view::npos) break;
        const size_t end = std::min(text.find_first_of(" ,\t", start), text.size());
        const std::string name = NameIn(UpperText(text.substr(start, end - start)));
        if (Known(name)) {
            names.insert(name);
        } else if (unknown && !name.empty()) {
            unknown->push_back(name);
        }
        at = end;
    }
    return names;
}

std::string BrokerCommandName(std::string_view executeString) {
    return NameIn(NormaliseExecuteString(executeString.substr(0, MaxNameLength * 4)).Command);
}

bool BrokerCommandAllowed(const BrokerCommandList& allowed, std::string_view executeString) {
    const std::string command = NormaliseExecuteString(executeString).Command;
    if (command.empty()) return true;
    return command.front() == '{' && allowed.count(NameIn(command)) != 0;
}

}  // namespace tessaron
