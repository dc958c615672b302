#include "transfer/publish/broker_commands.h"

#include <algorithm>

#include "transfer/dde/command_language.h"
#include "transfer/dde/execute_string.h"

namespace tessaron {

namespace {

constexpr size_t MaxNameLength = 40;

bool Known(const std::string& name) {
    static const std::set<std::string> known = [] {
        const std::vector<std::string> names = CommandNames();
        return std::set<std::string>(names.begin(), names.end());
    }();
    return known.count(name) != 0;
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
