#include "setup/device_path_check.h"

#include <filesystem>
#include <system_error>

namespace tessaron {

std::string DevicePathProblem(const std::string& path) {
    if (path.empty() || path.front() != '/')
        return "Type the full path of the device, for example /dev/ttyUSB0.";
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);  // follows links
    if (status.type() == std::filesystem::file_type::not_found) return path + " does not exist.";
    if (error) return path + " cannot be looked at: " + error.message() + ".";
    if (status.type() != std::filesystem::file_type::character)
        return path + " is not a character device. Choose a serial port, a pseudo terminal or a link to one.";
    return {};
}

}  // namespace tessaron
