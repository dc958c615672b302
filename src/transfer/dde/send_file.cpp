#include "transfer/dde/send_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace tessaron {

bool SendFile(const std::string& path, std::size_t queuedLength, OutputQueue& queue) {
    std::error_code error;
    // Only regular files: a FIFO or a device would block or never end.
    if (!std::filesystem::is_regular_file(path, error) || error) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    file.seekg(0, std::ios::end);
    const std::streamoff length = file.tellg();
    if (length < 0) return false;
    if (queuedLength > SendFileLimit) return false;
    if (static_cast<std::size_t>(length) > SendFileLimit - queuedLength) return false;
    file.seekg(0, std::ios::beg);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (length > 0 && !file.read(bytes.data(), length)) return false;
    queue.QueueOutput(bytes);
    return true;
}

}  // namespace tessaron
