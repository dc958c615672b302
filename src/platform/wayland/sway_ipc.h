// A connection to sway's IPC socket (SWAYSOCK): "i3-ipc", the payload's length and type
// (native byte order), then the JSON payload. Commands wait for their reply (a local socket,
// answered at once); events of a subscription arrive on a connection of their own and are
// read when it has data.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QSocketNotifier;

namespace tessaron {

class SwayIpc {
public:
    enum Type : uint32_t { RunCommand = 0, Subscribe = 2, GetVersion = 7, GetConfig = 9 };
    static constexpr uint32_t EventBit = 0x80000000u;

    // nullptr with `error` set when SWAYSOCK is not set or cannot be connected to.
    static std::unique_ptr<SwayIpc> Connect(std::string& error);
    ~SwayIpc();
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

    // Sends one message and returns the reply's payload; nullopt when the connection failed.
    std::optional<std::string> Ask(Type type, const std::string& payload);
    // Subscribes this connection to `eventsJson` (["binding"]); from then on `onEvent` gets
    // every event's type and payload. Needs a running QCoreApplication.
    bool Listen(const std::string& eventsJson, std::function<void(uint32_t, const std::string&)> onEvent);

private:
    explicit SwayIpc(int fd);
    bool Send(uint32_t type, const std::string& payload);
    bool Receive(uint32_t& type, std::string& payload, int waitMs);
    void ReadEvents();

    int fd_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void(uint32_t, const std::string&)> onEvent_;
};

}  // namespace tessaron
