// Ports of data exchange with other programs: serving named text items under an application
// and topic (requests, hot links, executes), and the client side (hot links to another
// program's item, execute conversations with another program).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaron {

// What a server serves. Implemented by the core's DdeServer; the transport calls it.
class DataExchangeProvider {
public:
    virtual ~DataExchangeProvider() = default;
    // The current text of an item; nullopt for an unknown item.
    virtual std::optional<std::string> RequestItem(const std::string& item) = 0;
    virtual std::vector<std::string> ItemNames() = 0;
    // True when acknowledged, false for the negative acknowledgement (refused).
    virtual bool ExecuteCommand(const std::string& command) = 0;
};

struct ExchangeOpenResult {
    bool Ok = false;
    std::string Error;  // why serving is not possible (no bus, name already taken)
};

// Transport of a server: one application/topic pair at a time.
class DataExchangeServer {
public:
    virtual ~DataExchangeServer() = default;
    virtual ExchangeOpenResult Open(const std::string& application, const std::string& topic,
                                    DataExchangeProvider& provider) = 0;
    virtual void Close() = 0;
    // Tells every hot link of `item` its new text. Called for every update, changed or not.
    virtual void NotifyItemChanged(const std::string& item, const std::string& value) = 0;
};

// One hot link to another program's item; destroying it ends the link.
class DataExchangeLink {
public:
    virtual ~DataExchangeLink() = default;
};

struct LinkCallbacks {
    std::function<void(const std::string& value)> Data;  // every later change of the item
    std::function<void()> Error;                         // the link broke (the server went away)
};

struct EstablishedLink {
    std::unique_ptr<DataExchangeLink> Link;
    std::string CurrentValue;  // the item's text at the moment the link was made
};

// One open execute conversation; destroying it disconnects.
class DataExchangeConversation {
public:
    virtual ~DataExchangeConversation() = default;
    // Sends an execute and waits at most timeoutMs for the answer; true when acknowledged.
    virtual bool Execute(const std::string& command, uint32_t timeoutMs) = 0;
};

class DataExchangeClient {
public:
    virtual ~DataExchangeClient() = default;
    // nullopt when the application/topic does not answer or the item is unknown. Callbacks
    // arrive later from the event loop, never from inside this call.
    virtual std::optional<EstablishedLink> Link(const std::string& application, const std::string& topic,
                                                const std::string& item, LinkCallbacks callbacks) = 0;
    // nullptr when nobody serves the application/topic. onDisconnect runs (from the event
    // loop) when the server closes the conversation; the conversation must not be destroyed
    // from inside that callback.
    virtual std::unique_ptr<DataExchangeConversation> Connect(const std::string& application,
                                                              const std::string& topic,
                                                              std::function<void()> onDisconnect) = 0;
};

}  // namespace tessaron
