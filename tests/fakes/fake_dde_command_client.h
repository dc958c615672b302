// DdeCommandClient that connects when the target is "running" and records the commands.
#pragma once

#include <string>
#include <vector>

#include "transfer/delivery_ports.h"

namespace tessaron {

class FakeDdeCommandClient : public DdeCommandClient {
public:
    bool TargetRunning = true;
    bool Connected = false;
    std::vector<std::string> Connects;  // "app|topic" per attempt
    std::vector<std::string> Executed;

    bool IsConnected() override { return Connected; }
    bool Connect(const std::string& application, const std::string& topic) override {
        Connects.push_back(application + "|" + topic);
        Connected = TargetRunning;
        return Connected;
    }
    void Execute(const std::string& command) override {
        if (Connected && !command.empty()) Executed.push_back(command);
    }
};

}  // namespace tessaron
