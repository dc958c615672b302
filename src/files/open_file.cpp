#include "files/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tessaron {

std::string SystemErrorText(int error) { return error ? std::strerror(error) : "unknown error"; }

std::FILE* OpenFile(const std::string& path, FileUse use, FileKinds kinds, std::string& error) {
    int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const char* mode = "rb";
    switch (use) {
        case FileUse::Read:
            flags |= O_RDONLY;
            break;
        case FileUse::Append:
            flags |= O_WRONLY | O_APPEND | O_CREAT;
            mode = "ab";
            break;
        case FileUse::Replace:
            flags |= O_WRONLY | O_CREAT;
            mode = "wb";
            break;
    }
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A FIFO without a reader refuses a non-blocking open for writing with ENXIO.
        error = errno == ENXIO ? NotRegularFileText : SystemErrorText(errno);
        return nullptr;
    }
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    const bool regular = statted && S_ISREG(st.st_mode);
    const bool device = statted && S_ISCHR(st.st_mode) && kinds == FileKinds::RegularOrCharacterDevice;
    if (!regular && !device) {
        error = statted ? NotRegularFileText : SystemErrorText(errno);
        ::close(fd);
        return nullptr;
    }
    if (regular) {
        if (use == FileUse::Replace && ::ftruncate(fd, 0) != 0) {
            error = SystemErrorText(errno);
            ::close(fd);
            return nullptr;
        }
        const int current = ::fcntl(fd, F_GETFL);
        if (current >= 0) ::fcntl(fd, F_SETFL, current & ~O_NONBLOCK);
    }
    std::FILE* file = ::fdopen(fd, mode);
    if (!file) {
        error = SystemErrorText(errno);
        ::close(fd);
    }
    return file;
}

}  // namespace tessaron
