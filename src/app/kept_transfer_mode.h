// A headless run keeps the transfer mode it started with: the parts of that mode are built
// at the start (the keystroke target, the data exchange on the bus) and no others.
#pragma once

#include <functional>
#include <string>

#include "runtime/runtime_session.h"

namespace tessaron {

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

}  // namespace tessaron
