// DDE Server mode for runs without a display: the items, commands, links and the execute
// client on the session bus. What the run must plug into its session comes back here.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/application.h"
#include "runtime/runtime_session.h"

namespace tessaron {

struct HeadlessDataExchange {
    std::shared_ptr<void> Owner;                // keeps everything below alive
    DdeCommandClient* ExecuteClient = nullptr;  // TransferPorts::Dde
    SessionParticipant* Participant = nullptr;  // added to the session before activation
    RecordOutlet* Outlet = nullptr;             // likewise: the items follow the boxes
    std::function<std::string()> BusName;       // the name owned on the bus; empty when none
    // The command language of the session (what the bus's Execute runs).
    std::function<bool(const std::string&)> Execute;
};

// notice: told once when nobody else can reach the items (no session bus, name taken).
HeadlessDataExchange MakeHeadlessDataExchange(Application& app,
                                              std::function<void(const std::string&)> notice);

}  // namespace tessaron
