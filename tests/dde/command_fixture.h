// The command language wired to fakes of everything it drives.
#pragma once

#include <string>

#include "fakes/fake_clipboard.h"
#include "fakes/fake_command_host.h"
#include "fakes/fake_data_exchange.h"
#include "fakes/fake_user_prompts.h"
#include "transfer/dde/command_language.h"

namespace tessaron {

struct CommandFixture {
    FakeCommandHost host;
    FakeDataExchangeServer transport;
    FakeDataExchangeClient client;
    FakeUserPrompts prompts;
    FakeClipboard clipboard;
    DdeServer server{&transport};
    std::vector<std::string> linkCommands;
    DdeLinks links{host.Config(), &client, prompts,
                   [this](const std::string& c) { linkCommands.push_back(c); },
                   [this](std::string_view t) { host.QueueOutput(t); }};
    CommandLanguage language{host, server, links, clipboard};

    CommandFixture() {
        host.Config().NumFields = 2;
        server.SetFieldCount(2);
        server.Start("COM1");
    }
    bool Acknowledged(const std::string& command) {
        return language.Run(command) == ExecuteOutcome::Acknowledged;
    }
    std::string Calls() const {
        std::string joined;
        for (const auto& c : host.Calls) joined += (joined.empty() ? "" : ";") + c;
        return joined;
    }
};

}  // namespace tessaron
