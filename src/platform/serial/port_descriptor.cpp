#include "platform/serial/port_descriptor.h"

#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tessaron {

namespace {

constexpr const char* GoneReason = "the device went away";

SerialError Gone() { return {SerialErrorKind::DeviceLost, GoneReason}; }

bool NothingNow(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

}  // namespace

SerialErrorKind ErrorKindOf(int error) {
    switch (error) {
        case 0:
            return SerialErrorKind::None;
        case ENOENT:
        case ENOTDIR:
            return SerialErrorKind::NotFound;
        case EACCES:
        case EPERM:
            return SerialErrorKind::PermissionDenied;
        case EBUSY:
        case EWOULDBLOCK:
            return SerialErrorKind::Busy;
        case EIO:
        case ENXIO:
        case ENODEV:
        case EBADF:
        case EPIPE:
            return SerialErrorKind::DeviceLost;
        default:
            return SerialErrorKind::Other;
    }
}

SerialError SystemError(int error) { return {ErrorKindOf(error), std::strerror(error)}; }

// Whatever stands in the way of finding it, the device is not there for us.
SerialError MissingDevice(const std::string& path) {
    if (::access(path.c_str(), F_OK) == 0) return {};
    return {SerialErrorKind::NotFound, std::strerror(errno)};
}

SerialError AccessProblem(const std::string& path) {
    if (::access(path.c_str(), R_OK | W_OK) == 0) return {};
    return SystemError(errno);
}

DescriptorTransfer ReadAvailable(int fd, char* buffer, size_t max) {
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, 0);
    if (ready <= 0) return {};
    if (p.revents & POLLNVAL) return {-1, Gone()};
    if (p.revents & POLLIN) {
        const ssize_t got = ::read(fd, buffer, max);
        if (got > 0) return {static_cast<long>(got), {}};
        if (got < 0) {
            const int error = errno;
            if (NothingNow(error)) return {};
            if (ErrorKindOf(error) != SerialErrorKind::DeviceLost) return {-1, SystemError(error)};
        }
        if (got == 0 && !(p.revents & POLLHUP)) return {};
    }
    // Hung up: readable with nothing to read, or an I/O error.
    return {-1, Gone()};
}

DescriptorTransfer WriteSome(int fd, const char* data, size_t size) {
    if (size == 0) return {};
    const ssize_t written = ::write(fd, data, size);
    if (written >= 0) return {static_cast<long>(written), {}};
    const int error = errno;
    if (NothingNow(error)) return {};
    if (ErrorKindOf(error) == SerialErrorKind::DeviceLost) return {-1, Gone()};
    return {-1, SystemError(error)};
}

bool HungUp(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) >= 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

SerialError LockExclusive(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {};
    const int error = errno;
    if (error == EWOULDBLOCK) return SystemError(EBUSY);
    return {};
}

bool IsPseudoTerminal(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    const unsigned int m = major(st.st_rdev);
    return m >= 136 && m <= 143;
}

}  // namespace tessaron
