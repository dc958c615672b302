#include "pty_port.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace instrument {

PtyPort::~PtyPort() {
    for (int fd : {watch_, slave_, master_})
        if (fd >= 0) ::close(fd);
}

bool PtyPort::Open(std::string& error) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        error = std::string("cannot create a pseudo terminal: ") + std::strerror(errno);
        return false;
    }
    const char* name = ::ptsname(master_);
    if (!name) {
        error = std::string("cannot name the pseudo terminal: ") + std::strerror(errno);
        return false;
    }
    path_ = name;
    slave_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave_ < 0 || ::tcgetattr(slave_, &raw_) != 0) {
        error = "cannot open " + path_ + ": " + std::strerror(errno);
        return false;
    }
    ::cfmakeraw(&raw_);
    raw_.c_cflag |= CLOCAL | CREAD;
    raw_.c_cc[VMIN] = 0;
    raw_.c_cc[VTIME] = 0;
    ::cfsetspeed(&raw_, B9600);
    ::tcsetattr(slave_, TCSANOW, &raw_);

    // Watched only after our own open, so the count is of other programs.
    watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_ >= 0 && ::inotify_add_watch(watch_, path_.c_str(), IN_OPEN | IN_CLOSE) < 0) {
        ::close(watch_);
        watch_ = -1;
    }
    return true;
}

void PtyPort::HandleWatchEvents() {
    if (watch_ < 0) return;
    alignas(inotify_event) char buffer[4096];
    ssize_t got;
    while ((got = ::read(watch_, buffer, sizeof buffer)) > 0) {
        for (char* p = buffer; p < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            if (event->mask & IN_OPEN) ++openers_;
            if (event->mask & IN_CLOSE) {
                if (openers_ > 0) --openers_;
                if (openers_ == 0) Reset();
            }
            p += sizeof(inotify_event) + event->len;
        }
    }
}

void PtyPort::Reset() {
#ifdef TIOCNXCL
    ::ioctl(slave_, TIOCNXCL);
#endif
    ::tcsetattr(slave_, TCSANOW, &raw_);
    ::tcflush(slave_, TCIFLUSH);
}

int PtyPort::Unread() const {
    int queued = 0;
    if (::ioctl(slave_, FIONREAD, &queued) != 0) return 0;
    return queued;
}

}  // namespace instrument
