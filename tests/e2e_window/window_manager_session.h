// Set by main(): why the tests cannot run under a window manager; empty when they can.
#pragma once

#include <string>

namespace tessaron::e2e_window {
extern std::string NoWindowManager;
}
