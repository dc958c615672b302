// Which commands of the command language a message broker may run. Anyone who may publish to
// the execute topic would otherwise have the whole language: send any readable file to the
// instrument, end the program, or load a configuration that starts a program. The per-user
// setting AllowedCommands names them, by default only those that act on the port and the
// session.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

inline constexpr const char* DefaultBrokerCommands =
    "SEND SENDOUT SUSPEND RESUME RESET PUSH TOGGLEDTR DTR RTS BREAK";

using BrokerCommandList = std::set<std::string>;

// Names separated by blanks or commas, in any case, with or without braces ("{SEND(" is SEND).
// Names the command language does not have go to `unknown` (upper case) and are left out.
BrokerCommandList ParseBrokerCommands(std::string_view text, std::vector<std::string>* unknown = nullptr);

// The name of the command an execute string carries, as the command language reads it: "DTR"
// for "{DTR=ON}", "PUSH" for "[push(Tare)]"; empty for an empty string. At most 40 characters
// (what is told about a refused command never repeats a caller's whole text).
std::string BrokerCommandName(std::string_view executeString);

// True when the command may run: its name is on the list (an empty command does nothing and is
// always allowed).
bool BrokerCommandAllowed(const BrokerCommandList& allowed, std::string_view executeString);

}  // namespace tessaron
