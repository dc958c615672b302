#include "platform/serial/device_access.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/serial/serial_lock_file.h"

namespace tessaron {

namespace {

// Whether this login's groups hold gid.
bool InGroupNow(gid_t gid) {
    if (::getegid() == gid) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// Whether the group database lists the user as a member of group.
bool ListedMember(const group& entry) {
    const passwd* user = ::getpwuid(::geteuid());
    if (!user || !entry.gr_mem) return false;
    for (char** member = entry.gr_mem; *member; ++member)
        if (std::string(*member) == user->pw_name) return true;
    return false;
}

}  // namespace

PortUse DeviceUse(const std::string& path) {
    PortUse use;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        use.State = PortUseState::NoNode;
        return use;
    }
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) != 0 && errno == EACCES) {
        use.State = PortUseState::NoAccess;
        if (const passwd* owner = ::getpwuid(info.st_uid)) use.Owner = owner->pw_name;
        const bool groupMay = (info.st_mode & S_IRGRP) && (info.st_mode & S_IWGRP);
        if (const group* entry = groupMay ? ::getgrgid(info.st_gid) : nullptr) {
            use.Group = entry->gr_name;
            use.GroupAfterLogin = !InGroupNow(info.st_gid) && ListedMember(*entry);
        }
        return use;
    }
    const SerialLockHolder holder = ReadSerialLockHolder(path);
    if (holder.Pid != 0) {
        use.State = PortUseState::InUse;
        use.HolderPid = holder.Pid;
        use.HolderName = holder.Name;
    }
    return use;
}

}  // namespace tessaron
