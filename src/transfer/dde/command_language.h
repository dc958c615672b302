// The command language that other programs use to drive an activated configuration: one
// command per execute string, from the server's execute and from the command source link.
#pragma once

#include <string>

#include "ports/clipboard.h"
#include "transfer/dde/command_host.h"
#include "transfer/dde/dde_links.h"
#include "transfer/dde/dde_server.h"

namespace tessaron {

enum class ExecuteOutcome { Acknowledged, Refused };

class CommandLanguage {
public:
    CommandLanguage(CommandHost& host, DdeServer& server, DdeLinks& links, Clipboard& clipboard);

    ExecuteOutcome Form_LinkExecute(const std::string& executeString);

private:
    bool RunExact(const std::string& command);
    bool RunPrefixed(const std::string& command, const std::string& original);
    bool LinkMenuCommand(LinkKind kind, int action);
    bool TimerInterval(const std::string& argument);
    bool Push(const std::string& caption);
    bool Config(const std::string& path);

    CommandHost& host_;
    DdeServer& server_;
    DdeLinks& links_;
    Clipboard& clipboard_;
};

}  // namespace tessaron
