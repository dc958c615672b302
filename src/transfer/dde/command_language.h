// The command language that other programs use to drive an activated configuration: one
// command per execute string, from the server's execute and from the command source link.
#pragma once

#include <string>
#include <vector>

#include "ports/clipboard.h"
#include "transfer/dde/command_host.h"
#include "transfer/dde/dde_links.h"
#include "transfer/dde/dde_server.h"

namespace tessaron {

enum class ExecuteOutcome { Acknowledged, Refused };

// What a command acts on: the session, the items, the client links and the clipboard.
struct CommandTargets {
    CommandHost& Host;
    DdeServer& Server;
    DdeLinks& Links;
    Clipboard& Clip;
};

// The name of every command, each once: "SEND" for {SEND(...)}, "DTR" for {DTR=ON} and
// {DTR=OFF}, "PASTE-COMMAND" for {PASTE-COMMAND}.
std::vector<std::string> CommandNames();

class CommandLanguage {
public:
    CommandLanguage(CommandHost& host, DdeServer& server, DdeLinks& links, Clipboard& clipboard);

    // Carries out one execute string: the exact commands first, then the prefixed ones.
    ExecuteOutcome Run(const std::string& executeString);

private:
    CommandTargets targets_;
};

}  // namespace tessaron
