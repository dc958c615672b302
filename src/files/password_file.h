// A password kept in a file of its own (never in the settings): the file's first line.
#pragma once

#include <string>

namespace tessaron {

// The first line of a regular file, without its line end; a FIFO, a folder or a device is
// refused at once rather than waited on or taken for an empty password. False with error
// set ("cannot read the password file PATH: REASON"); the error never holds the password.
bool ReadPasswordFile(const std::string& path, std::string& password, std::string& error);

}  // namespace tessaron
