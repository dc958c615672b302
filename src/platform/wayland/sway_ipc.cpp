#include "platform/wayland/sway_ipc.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tessaron {

namespace {
constexpr char Magic[] = "i3-ipc";
constexpr size_t MagicSize = 6;
constexpr size_t HeaderSize = MagicSize + 8;
// sway answers at once; a reply slower than this means it is stuck.
constexpr int ReplyWaitMs = 2000;
// A reply larger than this is not sway's (a whole configuration is far smaller).
constexpr uint32_t LargestPayload = 16u << 20;

bool ReadAll(int fd, char* data, size_t size, int waitMs) {
    while (size > 0) {
        pollfd readable{fd, POLLIN, 0};
        if (::poll(&readable, 1, waitMs) <= 0) return false;
        const ssize_t got = ::read(fd, data, size);
        if (got <= 0) {
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            return false;
        }
        data += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}
}  // namespace

std::unique_ptr<SwayIpc> SwayIpc::Connect(std::string& error) {
    const char* path = std::getenv("SWAYSOCK");
    if (!path || !*path) {
        error = "SWAYSOCK is not set (not a sway session)";
        return nullptr;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof address.sun_path) {
        error = "SWAYSOCK names a path too long for a socket";
        return nullptr;
    }
    std::strcpy(address.sun_path, path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        error = std::string("cannot connect to sway at ") + path + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<SwayIpc>(new SwayIpc(fd));
}

SwayIpc::SwayIpc(int fd) : fd_(fd) {}

SwayIpc::~SwayIpc() {
    notifier_.reset();
    ::close(fd_);
}

bool SwayIpc::Send(uint32_t type, const std::string& payload) {
    std::string message(Magic, MagicSize);
    const auto length = static_cast<uint32_t>(payload.size());
    message.append(reinterpret_cast<const char*>(&length), 4);
    message.append(reinterpret_cast<const char*>(&type), 4);
    message += payload;
    for (size_t sent = 0; sent < message.size();) {
        const ssize_t n = ::send(fd_, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

bool SwayIpc::Receive(uint32_t& type, std::string& payload, int waitMs) {
    char header[HeaderSize];
    if (!ReadAll(fd_, header, HeaderSize, waitMs) || std::memcmp(header, Magic, MagicSize) != 0) return false;
    uint32_t length = 0;
    std::memcpy(&length, header + MagicSize, 4);
    std::memcpy(&type, header + MagicSize + 4, 4);
    if (length > LargestPayload) return false;
    payload.assign(length, '\0');
    return ReadAll(fd_, payload.data(), length, ReplyWaitMs);
}

std::optional<std::string> SwayIpc::Ask(Type type, const std::string& payload) {
    if (!Send(type, payload)) return std::nullopt;
    uint32_t replyType = 0;
    std::string reply;
    // Events of a subscription on this connection are handed on, not taken for the reply.
    while (Receive(replyType, reply, ReplyWaitMs)) {
        if (replyType == type) return reply;
        if ((replyType & EventBit) && onEvent_) onEvent_(replyType, reply);
    }
    return std::nullopt;
}

bool SwayIpc::Listen(const std::string& eventsJson,
                     std::function<void(uint32_t, const std::string&)> onEvent) {
    const std::optional<std::string> reply = Ask(Subscribe, eventsJson);
    if (!reply || reply->find("true") == std::string::npos) return false;
    onEvent_ = std::move(onEvent);
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { ReadEvents(); });
    return true;
}

void SwayIpc::ReadEvents() {
    for (;;) {
        pollfd readable{fd_, POLLIN, 0};
        if (::poll(&readable, 1, 0) <= 0) return;
        uint32_t type = 0;
        std::string payload;
        if (!Receive(type, payload, ReplyWaitMs)) {
            // sway is gone: no more events.
            notifier_->setEnabled(false);
            return;
        }
        if (onEvent_) onEvent_(type, payload);
    }
}

}  // namespace tessaron
