#include <cstdio>

#include "app/commands.h"

namespace tessaron {

int ReplayCommand(const Arguments&) {
    std::fprintf(stderr, "tessaron: this command is not available yet\n");
    return 1;
}

}  // namespace tessaron
