#include "platform/serial/serial_lock_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace tessaron {
namespace {

std::string Binary(int32_t pid) {
    std::string bytes(sizeof pid, '\0');
    std::memcpy(bytes.data(), &pid, sizeof pid);
    return bytes;
}

struct LockCase {
    const char* what;
    std::string bytes;
    pid_t pid;
    bool qtOwn;
};

TEST(SerialLockContent, ReadsEachFormOfTheConvention) {
    const LockCase cases[] = {
        {"ASCII, padded to ten", "      2570\n", 2570, false},
        {"ASCII without a newline", "417", 417, false},
        {"four digits are text, not binary", "1234", 1234, false},
        {"binary", Binary(4242), 4242, false},
        // A binary PID holding the byte of a newline is no Qt lock (PIDs 10, 2570, 2608).
        {"binary 0A 00 00 00", Binary(10), 10, false},
        {"binary 0A 0A 00 00", Binary(2570), 2570, false},
        {"binary 30 0A 00 00", Binary(2608), 2608, false},
        {"binary below one", Binary(-5), 0, false},
        {"Qt's own form", "2570\ntessaron\nhost\n", 0, true},
        {"empty", "", 0, false},
        {"no digits", "none\n", 0, false},
        {"zero", "0\n", 0, false},
        {"beyond any PID", "99999999999\n", 0, false},
    };
    for (const LockCase& c : cases) {
        const SerialLockContent content = ReadSerialLockContent(c.bytes);
        EXPECT_EQ(content.Pid, c.pid) << c.what;
        EXPECT_EQ(content.QtOwn, c.qtOwn) << c.what;
    }
}

}  // namespace
}  // namespace tessaron
