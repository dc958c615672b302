#include "app/cli/load_problem.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "config/config_reader.h"

namespace tessaron {

namespace {
std::string SystemProblem(int error) {
    if (error == ENOENT) return "no such file";
    if (error == EACCES) return "permission denied";
    std::string text = std::strerror(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}
}  // namespace

std::string ConfigLoadProblem(const std::string& fileName) {
    if (fileName.empty()) return "no file name";
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0) return SystemProblem(errno);
    if (!S_ISREG(info.st_mode)) return "not a regular file";
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return SystemProblem(errno);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) return "cannot be read";
    const std::string firstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
    if (!IsKnownHeader(firstLine)) return "not a configuration file";
    Configuration scratch;
    const ParsedConfigFile parsed = ParseConfigFile(bytes, scratch);
    if (!parsed.Complete) return "damaged: " + parsed.Problem;
    return {};
}

}  // namespace tessaron
