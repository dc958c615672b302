#include "setup/help_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tessaron {
namespace {

constexpr const char* HelpName = "README.md";
constexpr const char* CompressedSuffix = ".gz";
constexpr const char* DefaultDataDirs = "/usr/local/share:/usr/share";

std::vector<std::string> SplitPathList(const std::string& list) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find(':', start), list.size());
        if (end > start) parts.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::vector<std::string> HelpFileCandidates(const HelpFileSearch& search) {
    std::vector<std::string> folders;
    if (!search.ProgramDir.empty()) {
        const std::string dir = search.ProgramDir;
        folders = {dir + "/../share/doc/tessaron", dir, dir + "/..", dir + "/../.."};
    }
    if (!search.InstalledDocDir.empty()) folders.push_back(search.InstalledDocDir);
    const std::string dataDirs = search.DataDirsVariable.empty() ? DefaultDataDirs : search.DataDirsVariable;
    for (const std::string& dataDir : SplitPathList(dataDirs)) folders.push_back(dataDir + "/doc/tessaron");

    std::vector<std::string> candidates;
    for (const std::string& folder : folders) {
        candidates.push_back(folder + "/" + HelpName);
        candidates.push_back(folder + "/" + HelpName + CompressedSuffix);
    }
    return candidates;
}

std::string FindHelpFile(const HelpFileSearch& search) {
    for (const std::string& candidate : HelpFileCandidates(search)) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error)) continue;
        const std::filesystem::path found = std::filesystem::weakly_canonical(candidate, error);
        return error ? candidate : found.string();
    }
    return {};
}

bool IsCompressedHelpFile(const std::string& path) {
    const std::string suffix = CompressedSuffix;
    return path.size() > suffix.size() &&
           path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace tessaron
