// The output-string argument syntax of {SENDOUT( and {TIMERSTRING=: quoted text and decimal
// codes, so 'ABC',13,10 is ABC followed by CR LF.
#pragma once

#include <string>
#include <string_view>

namespace tessaron {

std::string ParseOutputString(std::string_view args);

}  // namespace tessaron
