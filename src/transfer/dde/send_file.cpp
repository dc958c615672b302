#include "transfer/dde/send_file.h"

#include <cstdio>

#include "files/open_file.h"

namespace tessaron {

bool SendFile(const std::string& path, std::size_t queuedLength, OutputQueue& queue) {
    // Only regular files, opened without blocking: a FIFO or a device would block or never end.
    std::string error;
    std::FILE* file = OpenFile(path, FileUse::Read, FileKinds::RegularOnly, error);
    if (!file) return false;
    std::string bytes;
    const bool read = [&] {
        if (std::fseek(file, 0, SEEK_END) != 0) return false;
        const long length = std::ftell(file);
        if (length < 0 || queuedLength > SendFileLimit) return false;
        if (static_cast<std::size_t>(length) > SendFileLimit - queuedLength) return false;
        if (std::fseek(file, 0, SEEK_SET) != 0) return false;
        bytes.resize(static_cast<std::size_t>(length));
        return std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }();
    std::fclose(file);
    if (!read) return false;
    return queue.QueueOutput(bytes);
}

}  // namespace tessaron
