// A fresh folder of its own under the system's temporary folder, removed with everything in
// it when the object goes: the one temporary folder of every test.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace tessaron::test_support {

class TempFolder {
public:
    // The folder is named prefix plus six random characters.
    explicit TempFolder(const std::string& prefix = "tessaron") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // False when the system gave no folder (every path then names nothing that exists).
    bool Made() const { return !path_.empty(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }
    std::string Name() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace tessaron::test_support
