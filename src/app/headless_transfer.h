// Which transfer modes run without a display, and what each needs besides the log file.
// Each mode's implementation plugs in here, in PrepareHeadlessTransfer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/application.h"
#include "runtime/record_observer.h"
#include "runtime/runtime_session.h"

namespace tessaron {

struct HeadlessTransfer {
    TransferPorts Ports;
    // Joined to the session before activation (the data-exchange server, for example).
    std::vector<SessionParticipant*> Participants;
    std::vector<RecordObserver*> Observers;
    // The bus name the items are served under (empty when not on the bus).
    std::function<std::string()> BusName;
    // Objects the ports and participants point into; they live as long as the run.
    std::vector<std::shared_ptr<void>> Owned;
    // The command language of the run (the one the bus serves).
    std::function<bool(const std::string&)> Execute;
};

// A reload that names another TransferMode than the one prepared: the run has neither the
// new mode's parts nor a way to build them while it runs, so it keeps the prepared mode (its
// records still go where the start line says) and tells, through `tell`, how to change it.
class KeepPreparedTransferMode : public SessionParticipant {
public:
    KeepPreparedTransferMode(int16_t prepared, std::function<void(const std::string&)> tell)
        : prepared_(prepared), tell_(std::move(tell)) {}
    void ConfigurationRead(RuntimeSession& session) override;

private:
    int16_t prepared_;
    std::function<void(const std::string&)> tell_;
};

// Prepares the configured TransferMode. Returns an empty text when the mode can run,
// otherwise the reason it cannot (printed by the caller, which then ends with status 1).
std::string PrepareHeadlessTransfer(Application& app, HeadlessTransfer& transfer);

}  // namespace tessaron
