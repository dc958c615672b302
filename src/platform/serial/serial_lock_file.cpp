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

bool AllText(std::string_view bytes) {
    for (const char c : bytes)
        if (!((c >= '0' && c <= '9') || c == ' ')) return false;
    return true;
}

bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// The first bytes of a lock file; empty when it cannot be read.
std::string LockBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {};
    char bytes[256];
    const ssize_t size = ::read(fd, bytes, sizeof bytes);
    ::close(fd);
    return size > 0 ? std::string(bytes, static_cast<size_t>(size)) : std::string();
}

// The program name of a process (at most 15 characters, as the kernel keeps it).
std::string ProgramOf(pid_t pid) {
    std::string name = LockBytes("/proc/" + std::to_string(pid) + "/comm");
    while (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

}  // namespace

SerialLockContent ReadSerialLockContent(std::string_view bytes) {
    // Four digits are also four bytes: the binary form is taken only when they are no text. It
    // comes first, for a binary PID may well hold the byte of a newline.
    if (bytes.size() == sizeof(int32_t) && !AllText(bytes)) {
        int32_t binary = 0;
        std::memcpy(&binary, bytes.data(), sizeof binary);
        return {binary > 0 ? static_cast<pid_t>(binary) : 0, false};
    }
    // Qt's own lock names the program on a second line.
    const size_t newline = bytes.find('\n');
    if (newline != std::string_view::npos && newline + 1 < bytes.size()) return {0, true};
    long long pid = 0;
    size_t i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t')) ++i;
    const size_t digits = i;
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && pid <= 0x7FFFFFFF)
        pid = pid * 10 + (bytes[i++] - '0');
    if (i == digits || pid <= 0 || pid > 0x7FFFFFFF) return {0, false};
    return {static_cast<pid_t>(pid), false};
}

std::string SerialLockFilePath(const std::string& device) {
    std::string name = device.rfind("/dev/", 0) == 0 ? device.substr(5) : device;
    for (char& c : name)
        if (c == '/') c = '_';
    for (const char* folder : LockFolders) {
        std::string path = std::string(folder) + "/LCK.." + name;
        if (::access(folder, R_OK) == 0 && (::access(path.c_str(), F_OK) == 0 || ::access(folder, W_OK) == 0))
            return path;
    }
    return {};
}

SerialLockHolder ReadSerialLockHolder(const std::string& device) {
    const std::string path = SerialLockFilePath(device);
    if (path.empty()) return {};
    const std::string bytes = LockBytes(path);
    SerialLockContent content = ReadSerialLockContent(bytes);
    std::string named;
    if (content.QtOwn) {
        // Qt's form: the PID, then the program's name, each on a line of its own.
        const size_t first = bytes.find('\n');
        content = ReadSerialLockContent(std::string_view(bytes).substr(0, first));
        const size_t second = bytes.find('\n', first + 1);
        named = bytes.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    if (content.Pid == 0 || !Running(content.Pid)) return {};
    const std::string running = ProgramOf(content.Pid);
    // A PID taken over by another program since (the kernel cuts names at 15 characters).
    if (!named.empty() && !running.empty() && named.substr(0, running.size()) != running) return {};
    return {content.Pid, running.empty() ? named : running};
}

pid_t LiveSerialLockHolder(const std::string& device) {
    const std::string path = SerialLockFilePath(device);
    if (path.empty()) return 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return 0;
    char bytes[64];
    const ssize_t size = ::read(fd, bytes, sizeof bytes);
    ::close(fd);
    if (size <= 0) return 0;
    const SerialLockContent content = ReadSerialLockContent({bytes, static_cast<size_t>(size)});
    // Qt locks its own file while in use and judges it (a PID taken over by another program
    // included); an unreadable one is left to Qt's check too.
    if (content.QtOwn) return 0;
    const pid_t pid = content.Pid;
    if (pid == 0 || pid == ::getpid()) return 0;
    if (Running(pid)) return pid;
    ::unlink(path.c_str());
    return 0;
}

}  // namespace tessaron
