// The execute client: after every record in DDE Server mode it sends the configured command
// to a target application, keeping one conversation open and reconnecting when the target
// closes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "transfer/dde/data_exchange.h"
#include "transfer/delivery_ports.h"

namespace tessaron {

inline constexpr uint32_t DdeExecuteTimeoutMs = 1000;

class DdeExecuteClient : public DdeCommandClient {
public:
    // client may be null (no bus): nothing ever connects.
    explicit DdeExecuteClient(DataExchangeClient* client);
    ~DdeExecuteClient() override;

    void DdeInit();
    // Connects when not connected; true when a conversation is open afterwards.
    bool DdeConnectTarget(const std::string& application, const std::string& topic);
    // Nothing without a conversation or with an empty command.
    void DdeExecuteCommand(const std::string& command);
    void DdeDisconnectTarget();
    void DdeUninit();

    bool Connected() const { return conversation_ != nullptr && !*disconnected_; }

    // What record delivery uses.
    bool IsConnected() override { return Connected(); }
    bool Connect(const std::string& application, const std::string& topic) override {
        return DdeConnectTarget(application, topic);
    }
    void Execute(const std::string& command) override { DdeExecuteCommand(command); }

private:
    void ReleaseClosed();

    DataExchangeClient* client_;
    bool initialised_ = false;
    // Shared so that an execute in progress keeps its conversation while events that run
    // during the wait disconnect or reinitialise the client.
    std::shared_ptr<DataExchangeConversation> conversation_;
    std::shared_ptr<bool> disconnected_ = std::make_shared<bool>(false);
};

}  // namespace tessaron
