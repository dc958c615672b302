#include "setup/device_path_check.h"

#include <filesystem>
#include <system_error>

#include "config/fill_in.h"
#include "ports/text_translator.h"

namespace tessaron {

std::string DevicePathProblem(const std::string& path) {
    if (path.empty() || path.front() != '/')
        return TranslateText("Setup", "Type the full path of the device, for example /dev/ttyUSB0.");
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);  // follows links
    if (status.type() == std::filesystem::file_type::not_found)
        return FillIn(TranslateText("Setup", "%1 does not exist."), {path});
    if (error) return FillIn(TranslateText("Setup", "%1 cannot be looked at: %2."), {path, error.message()});
    if (status.type() != std::filesystem::file_type::character)
        return FillIn(TranslateText("Setup",
                                    "%1 is not a character device. Choose a serial port, a pseudo "
                                    "terminal or a link to one."),
                      {path});
    return {};
}

}  // namespace tessaron
