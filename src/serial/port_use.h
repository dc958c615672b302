// Whether a serial device can be opened now, as a listing of the ports tells it: free, held by
// another program (its lock file), refused for want of permission (and what would grant it),
// or listed by the kernel without a node under /dev.
#pragma once

#include <string>

namespace tessaron {

enum class PortUseState { Free, InUse, NoAccess, NoNode };

struct PortUse {
    PortUseState State = PortUseState::Free;
    int HolderPid = 0;       // InUse
    std::string HolderName;  // InUse: the holder's program, when known
    // NoAccess: the group that may read and write the device ("dialout"); empty when its
    // group may not (then only its owner may).
    std::string Group;
    std::string Owner;  // NoAccess: the device's owner
    // NoAccess: the user is a member of Group, but not yet in this login.
    bool GroupAfterLogin = false;
};

}  // namespace tessaron
