// The serial lock-file convention: a program using /dev/NAME writes its PID into
// LCK..NAME ("/" as "_") in the system's lock folder. Qt writes and removes our own lock; this
// reads the locks other programs leave, so that a live holder is respected and the lock of a
// process that has ended does not stand in the way.
#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>

namespace tessaron {

// What a lock file's bytes say: the PID in the ASCII form (digits, blanks around them) or the
// binary form (a 4-byte integer that is not four digits), 0 when they hold none; or that the
// file is in Qt's own form (the program's name on a second line).
struct SerialLockContent {
    pid_t Pid = 0;
    bool QtOwn = false;
};
SerialLockContent ReadSerialLockContent(std::string_view bytes);

// The lock file of device in the first lock folder that is readable and either holds it or is
// writable (the folders and order Qt's serial port uses); empty when there is none.
std::string SerialLockFilePath(const std::string& device);

// Who holds device's lock file, in either form, for a listing: nothing is removed. Pid 0
// when nobody running does (a lock of Qt's form counts only while its PID runs the program
// it names). Name: the holder's program name.
struct SerialLockHolder {
    pid_t Pid = 0;
    std::string Name;
};
SerialLockHolder ReadSerialLockHolder(const std::string& device);

// The PID of a running process (not this one) that holds device's lock file; 0 when none
// does. A lock file whose PID has ended is removed; Qt's own form is left to Qt.
pid_t LiveSerialLockHolder(const std::string& device);

}  // namespace tessaron
