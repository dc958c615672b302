#include "platform/serial/serial_lock_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tessaron {

namespace {

constexpr const char* LockFolders[] = {"/var/lock", "/etc/locks", "/var/spool/locks",  "/var/spool/uucp",
                                       "/tmp",      "/var/tmp",   "/var/lock/lockdev", "/run/lock"};

// The PID in a lock file's bytes; 0 when they hold none.
pid_t PidOf(const char* bytes, ssize_t size) {
    if (size == static_cast<ssize_t>(sizeof(int32_t))) {
        int32_t binary = 0;
        std::memcpy(&binary, bytes, sizeof binary);
        // Four digits are also four bytes: take the binary form only when it is no text.
        bool text = true;
        for (ssize_t i = 0; i < size; ++i)
            text = text && ((bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == ' ');
        if (!text) return binary > 0 ? static_cast<pid_t>(binary) : 0;
    }
    long long pid = 0;
    ssize_t i = 0;
    while (i < size && (bytes[i] == ' ' || bytes[i] == '\t')) ++i;
    const ssize_t digits = i;
    while (i < size && bytes[i] >= '0' && bytes[i] <= '9' && pid < 0x7FFFFFFF)
        pid = pid * 10 + (bytes[i++] - '0');
    if (i == digits || pid <= 0 || pid > 0x7FFFFFFF) return 0;
    return static_cast<pid_t>(pid);
}

bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

std::string SerialLockFilePath(const std::string& device) {
    std::string name = device.rfind("/dev/", 0) == 0 ? device.substr(5) : device;
    for (char& c : name)
        if (c == '/') c = '_';
    for (const char* folder : LockFolders) {
        const std::string path = std::string(folder) + "/LCK.." + name;
        if (::access(folder, R_OK) == 0 && (::access(path.c_str(), F_OK) == 0 || ::access(folder, W_OK) == 0))
            return path;
    }
    return {};
}

pid_t LiveSerialLockHolder(const std::string& device) {
    const std::string path = SerialLockFilePath(device);
    if (path.empty()) return 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return 0;
    char bytes[64];
    const ssize_t size = ::read(fd, bytes, sizeof bytes);
    ::close(fd);
    // Qt's own lock names the program on a second line and is locked while in use; Qt judges
    // it (a PID taken over by another program included).
    const char* newline =
        size > 0 ? static_cast<const char*>(std::memchr(bytes, '\n', static_cast<size_t>(size))) : nullptr;
    if (newline && newline + 1 < bytes + size) return 0;
    const pid_t pid = size > 0 ? PidOf(bytes, size) : 0;
    if (pid == 0 || pid == ::getpid()) return 0;  // unreadable: left to Qt's own check
    if (Running(pid)) return pid;
    ::unlink(path.c_str());
    return 0;
}

}  // namespace tessaron
