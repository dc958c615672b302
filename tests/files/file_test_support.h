// A temporary folder for the file tests, removed with everything in it.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_folder.h"

namespace tessaron {

class TempFolder : public test_support::TempFolder {
public:
    TempFolder() : test_support::TempFolder("tessaron-files") {}
    // A FIFO nobody has open.
    std::string Fifo(const std::string& name) const {
        std::string path = File(name);
        ::mkfifo(path.c_str(), 0600);
        return path;
    }
};

inline void WriteText(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace tessaron
