// In-memory data exchange: a server transport that records every notification and a client
// that links to and executes on named application/topic pairs the test offers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "transfer/dde/data_exchange.h"

namespace tessaron {

class FakeDataExchangeServer : public DataExchangeServer {
public:
    bool Refuse = false;
    std::string Application, Topic;
    DataExchangeProvider* Provider = nullptr;
    std::vector<std::pair<std::string, std::string>> Notifications;

    ExchangeOpenResult Open(const std::string& application, const std::string& topic,
                            DataExchangeProvider& provider) override {
        if (Refuse) return {false, "no bus"};
        Application = application;
        Topic = topic;
        Provider = &provider;
        return {true, {}};
    }
    void Close() override { Provider = nullptr; }
    void NotifyItemChanged(const std::string& item, const std::string& value) override {
        Notifications.emplace_back(item, value);
    }
};

class FakeDataExchangeClient : public DataExchangeClient {
public:
    // "App|Topic" -> item -> current value. Present key: the server runs.
    std::map<std::string, std::map<std::string, std::string>> Servers;
    int LinkAttempts = 0, ConnectAttempts = 0;
    std::vector<std::string> Executed;  // "App|Topic:command"
    // Runs inside every execute, as events do while a real execute waits for its answer.
    std::function<void()> DuringExecute;

    struct LiveLink {
        std::string Key, Item;
        LinkCallbacks Callbacks;
        bool Alive = true;
    };
    std::vector<std::shared_ptr<LiveLink>> Links;
    struct LiveConversation {
        std::string Key;
        std::function<void()> OnDisconnect;
        bool Alive = true;
    };
    std::vector<std::shared_ptr<LiveConversation>> Conversations;

    static std::string Key(const std::string& a, const std::string& t) { return a + "|" + t; }

    std::optional<EstablishedLink> Link(const std::string& application, const std::string& topic,
                                        const std::string& item, LinkCallbacks callbacks) override {
        ++LinkAttempts;
        auto server = Servers.find(Key(application, topic));
        if (server == Servers.end()) return std::nullopt;
        auto value = server->second.find(item);
        if (value == server->second.end()) return std::nullopt;
        auto live = std::make_shared<LiveLink>(LiveLink{server->first, item, std::move(callbacks)});
        Links.push_back(live);
        return EstablishedLink{std::make_unique<Handle>(live), value->second};
    }

    std::unique_ptr<DataExchangeConversation> Connect(const std::string& application,
                                                      const std::string& topic,
                                                      std::function<void()> onDisconnect) override {
        ++ConnectAttempts;
        const std::string key = Key(application, topic);
        if (!Servers.count(key)) return nullptr;
        auto live = std::make_shared<LiveConversation>(LiveConversation{key, std::move(onDisconnect)});
        Conversations.push_back(live);
        return std::make_unique<Conversation>(live, Executed, DuringExecute);
    }

    // The server's item changes: every live link to it hears.
    void Change(const std::string& key, const std::string& item, const std::string& value) {
        Servers[key][item] = value;
        for (auto& link : Links)
            if (link->Alive && link->Key == key && link->Item == item) link->Callbacks.Data(value);
    }
    // The server goes away: its links break and its conversations close.
    void Vanish(const std::string& key) {
        Servers.erase(key);
        for (auto& link : Links)
            if (link->Alive && link->Key == key) link->Callbacks.Error();
        for (auto& c : Conversations)
            if (c->Alive && c->Key == key) c->OnDisconnect();
    }
    int LiveLinks() const {
        int n = 0;
        for (auto& link : Links) n += link->Alive ? 1 : 0;
        return n;
    }

private:
    struct Handle : DataExchangeLink {
        explicit Handle(std::shared_ptr<LiveLink> l) : live(std::move(l)) {}
        ~Handle() override { live->Alive = false; }
        std::shared_ptr<LiveLink> live;
    };
    struct Conversation : DataExchangeConversation {
        Conversation(std::shared_ptr<LiveConversation> c, std::vector<std::string>& log,
                     std::function<void()>& during)
            : live(std::move(c)), executed(log), duringExecute(during) {}
        ~Conversation() override { live->Alive = false; }
        bool Execute(const std::string& command, uint32_t) override {
            if (duringExecute) duringExecute();
            executed.push_back(live->Key + ":" + command);
            return true;
        }
        std::shared_ptr<LiveConversation> live;
        std::vector<std::string>& executed;
        std::function<void()>& duringExecute;
    };
};

}  // namespace tessaron
