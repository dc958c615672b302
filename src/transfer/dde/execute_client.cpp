#include "transfer/dde/execute_client.h"

namespace tessaron {

DdeExecuteClient::DdeExecuteClient(DataExchangeClient* client) : client_(client) {}

DdeExecuteClient::~DdeExecuteClient() { DdeUninit(); }

void DdeExecuteClient::DdeInit() {
    DdeDisconnectTarget();
    initialised_ = true;
}

bool DdeExecuteClient::DdeConnectTarget(const std::string& application, const std::string& topic) {
    ReleaseClosed();
    if (conversation_) return true;
    if (!initialised_ || !client_) return false;
    auto closed = std::make_shared<bool>(false);
    std::weak_ptr<bool> flag = closed;
    conversation_ = client_->Connect(application, topic, [flag] {
        if (auto f = flag.lock()) *f = true;
    });
    disconnected_ = closed;
    return conversation_ != nullptr;
}

void DdeExecuteClient::DdeExecuteCommand(const std::string& command) {
    ReleaseClosed();
    if (command.empty() || !conversation_) return;
    const std::shared_ptr<DataExchangeConversation> conversation = conversation_;
    conversation->Execute(command, DdeExecuteTimeoutMs);
}

void DdeExecuteClient::DdeDisconnectTarget() {
    conversation_.reset();
    disconnected_ = std::make_shared<bool>(false);
}

void DdeExecuteClient::DdeUninit() {
    DdeDisconnectTarget();
    initialised_ = false;
}

// The target closed the conversation: the handle is 0 from now on.
void DdeExecuteClient::ReleaseClosed() {
    if (conversation_ && *disconnected_) DdeDisconnectTarget();
}

}  // namespace tessaron
