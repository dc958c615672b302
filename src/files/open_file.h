// Opening a file whose name comes from a caller or from a file (a configuration, a log, a file
// to send, a save target) without ever blocking: a FIFO, a terminal or a device that never
// answers is refused at once instead of freezing the program. This module is the core's one
// seam to the operating system's file calls.
#pragma once

#include <cstdio>
#include <string>

namespace tessaron {

enum class FileUse {
    Read,     // existing file, read only
    Append,   // created when missing, written at the end
    Replace,  // created when missing, emptied
};

enum class FileKinds {
    RegularOnly,
    // Also character devices (/dev/null, /dev/full); they stay non-blocking, so a terminal
    // that cannot take the bytes gives an error instead of a wait.
    RegularOrCharacterDevice,
};

// Opens path with O_NONBLOCK and O_NOCTTY, then checks with fstat what it is. A regular file
// is switched back to blocking I/O. Null with error set ("not a regular file", or the
// system's text such as "No such file or directory") otherwise. Replace empties only what is
// accepted: the check comes before the truncation.
std::FILE* OpenFile(const std::string& path, FileUse use, FileKinds kinds, std::string& error);

// The system's text for an errno value ("Permission denied").
std::string SystemErrorText(int error);

inline constexpr const char* NotRegularFileText = "not a regular file";

}  // namespace tessaron
