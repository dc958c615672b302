// Why a configuration file does not load, in a few words for a one-line message: "no such
// file", "permission denied", "not a regular file", "not a configuration file" or
// "damaged: line N (Name) ...". Empty when it loads.
#pragma once

#include <string>

namespace tessaron {

std::string ConfigLoadProblem(const std::string& fileName);

}  // namespace tessaron
