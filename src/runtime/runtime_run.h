// One run of an activated configuration as the view that shows it sees it: the session and
// its data exchange. The program's composition root builds and keeps it (app/station), and
// decides what it is made of (backends, outlets); a runtime window only shows it.
#pragma once

#include <string>

#include "runtime/data_exchange_session.h"
#include "runtime/runtime_session.h"

namespace tessaron {

class RuntimeRun {
public:
    virtual ~RuntimeRun() = default;
    virtual RuntimeSession& Session() = 0;
    virtual DataExchangeSession& DataExchange() = 0;
    // Before the first activation: opens what the configured transfer mode needs that may be
    // missing here (the keystroke target). The reason when it cannot be, and the activation
    // must not run; empty otherwise.
    virtual std::string Prepare() = 0;
    // The first activation: the outlets start, then the session activates.
    virtual void Activate() = 0;
};

}  // namespace tessaron
