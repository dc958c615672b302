#include "files/password_file.h"

#include <cstdio>

#include "files/open_file.h"

namespace tessaron {

bool ReadPasswordFile(const std::string& path, std::string& password, std::string& error) {
    std::FILE* file = OpenFile(path, FileUse::Read, FileKinds::RegularOnly, error);
    if (!file) {
        error = "cannot read the password file " + path + ": " + error;
        return false;
    }
    password.clear();
    for (int c; (c = std::fgetc(file)) != EOF && c != '\n';) password.push_back(static_cast<char>(c));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        password.clear();
        error = "cannot read the password file " + path;
        return false;
    }
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return true;
}

}  // namespace tessaron
