#include <cstdio>

#include "app/commands.h"

namespace tessaron {

int DesktopCommand(int, char**) {
    std::fprintf(stderr, "tessaron: the desktop program is not available yet\n");
    return 1;
}

}  // namespace tessaron
