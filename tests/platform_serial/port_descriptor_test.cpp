// The one mapping from the system's errno to the kind of a serial error.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "platform/serial/port_descriptor.h"

namespace tessaron {
namespace {

TEST(SerialErrno, EachErrnoHasTheKindTheDriverTellsTheUser) {
    struct Case {
        int error;
        SerialErrorKind kind;
    };
    const Case cases[] = {
        {0, SerialErrorKind::None},
        {ENOENT, SerialErrorKind::NotFound},
        {ENOTDIR, SerialErrorKind::NotFound},
        {EACCES, SerialErrorKind::PermissionDenied},
        {EPERM, SerialErrorKind::PermissionDenied},
        {EBUSY, SerialErrorKind::Busy},
        {EWOULDBLOCK, SerialErrorKind::Busy},
        // An unplugged adapter, as reads and writes meet it.
        {EIO, SerialErrorKind::DeviceLost},
        {ENXIO, SerialErrorKind::DeviceLost},
        {ENODEV, SerialErrorKind::DeviceLost},
        {EBADF, SerialErrorKind::DeviceLost},
        {EPIPE, SerialErrorKind::DeviceLost},
        {EINVAL, SerialErrorKind::Other},
        {ENOSPC, SerialErrorKind::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorKindOf(c.error), c.kind) << std::strerror(c.error);
        EXPECT_EQ(SystemError(c.error).Reason, std::strerror(c.error));
    }
}

TEST(SerialErrno, AMissingPathIsNotFoundWithTheSystemsWords) {
    const SerialError missing = MissingDevice("/dev/tessaron-no-such-device");
    EXPECT_EQ(missing.Kind, SerialErrorKind::NotFound);
    EXPECT_EQ(missing.Reason, std::strerror(ENOENT));
    EXPECT_EQ(MissingDevice("/dev/null").Kind, SerialErrorKind::None);
    EXPECT_EQ(AccessProblem("/dev/null").Kind, SerialErrorKind::None);
}

}  // namespace
}  // namespace tessaron
