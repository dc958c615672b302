#include <cstdio>

#include "app/commands.h"

namespace tessaron {

int PrintConfigCommand(const Arguments&) {
    std::fprintf(stderr, "tessaron: this command is not available yet\n");
    return 1;
}
int ConvertCommand(const Arguments&) {
    std::fprintf(stderr, "tessaron: this command is not available yet\n");
    return 1;
}
}  // namespace tessaron
