// Normalising an execute string before it is matched against the commands.
#pragma once

#include <string>
#include <string_view>

namespace tessaron {

// Upper case of 8-bit text (ASCII and the Western code page letters).
std::string UpperText(std::string_view text);

// Spaces (only) removed at both ends.
std::string_view TrimSpaces(std::string_view text);

struct NormalisedCommand {
    std::string Command;   // trimmed, upper case, cut after the last "}" or "]", brackets as braces
    std::string Original;  // the string with only its leading spaces removed (keeps case)
};

NormalisedCommand NormaliseExecuteString(std::string_view executeString);

}  // namespace tessaron
